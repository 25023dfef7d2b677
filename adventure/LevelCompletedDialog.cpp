/*
 * Shows the result of a level over the screen behind it, with the attributes and show behaviour it
 * shares with the other game dialogs.
 */
#include "adventure/LevelCompletedDialog.h"

namespace quillory {

const ElementClass LevelCompletedDialog::elementClass { "kx", "levelcompleteddialog", LevelCompletedDialog::Kind,
    createElement<LevelCompletedDialog>, GameDialog::applyDialogAttributes };

LevelCompletedDialog::LevelCompletedDialog()
    : GameDialog(Kind)
{
}

bool LevelCompletedDialog::isKindOf(ElementKind kind) const
{
    return kind == Kind || GameDialog::isKindOf(kind);
}

void LevelCompletedDialog::onShow(int)
{
    showOverUnderlying();
}

// With nothing done here, the screen behind stays frozen and the content stays shown.
void LevelCompletedDialog::onHide(int)
{
}

}
