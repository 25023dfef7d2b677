/*
 * Puts a dialog's content in front of the element it covers and swaps which of the two takes
 * input. The attribute reader fills both pointers, and derived dialogs call the show and restore
 * helpers from their own handlers.
 */
#include "adventure/GameDialog.h"

#include "adventure/Visibility.h"
#include "xui/ApplicationLink.h"
#include "xui/AttributeContext.h"

namespace quillory {

GameDialog::GameDialog(ElementKind kind)
    : Dialog(kind)
{
}

void GameDialog::applyDialogAttributes(AttributeContext& a)
{
    auto& dialog = static_cast<GameDialog&>(a.element);
    dialog.setUnderlying(a.reference<Widget>("underlay"));
    dialog.setContent(a.reference<Widget>("overlay"));
}

void GameDialog::showOverUnderlying()
{
    freezeElement(m_underlying);
    showElement(m_content);
    // A dialog without content still freezes what it covers.
    if (m_content)
        refreshHover(m_content);
}

void GameDialog::restoreUnderlying()
{
    showElement(m_underlying);
    hideElement(m_content);
}

void GameDialog::refreshHover(Widget* container)
{
    // Without an Application the buttons simply keep the state they have.
    if (m_application && container)
        m_application->refreshHover(container);
}

}
