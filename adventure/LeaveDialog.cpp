#include "adventure/LeaveDialog.h"

#include "adventure/Visibility.h"

namespace quillory {

const ElementClass LeaveDialog::elementClass { "kx", "leavedialog", LeaveDialog::Kind, createElement<LeaveDialog>,
    GameDialog::applyDialogAttributes };

LeaveDialog::LeaveDialog()
    : GameDialog(Kind)
{
}

bool LeaveDialog::isKindOf(ElementKind kind) const
{
    return kind == Kind || GameDialog::isKindOf(kind);
}

void LeaveDialog::onShow(int)
{
    showOverUnderlying();
}

void LeaveDialog::onHide(int)
{
    Widget* covered = underlying();
    showElement(covered);
    // The buttons that come back into view under the pointer are hovered at once.
    if (content())
        refreshHover(covered);
    hideElement(content());
}

}
