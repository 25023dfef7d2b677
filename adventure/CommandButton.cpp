/*
 * Gives the derived buttons their shared behaviour: the hand cursor, centring, and passing a
 * command number to the Application.
 */
#include "adventure/CommandButton.h"

#include "xui/ApplicationLink.h"
#include "xui/Cursor.h"

namespace quillory {

namespace {

    // The centred button stands this far right of the exact middle.
    constexpr int32_t CentreOffset = 4;

}

CommandButton::CommandButton(ElementKind kind)
    : Button(kind)
{
}

bool CommandButton::isKindOf(ElementKind kind) const
{
    // This class has no kind number of its own, so it answers for Button's kinds alone.
    return Button::isKindOf(kind);
}

bool CommandButton::updateCursor(Cursor* cursor)
{
    if (cursor)
        cursor->setShape("hand");
    return true;
}

void CommandButton::centreInParent(Element* parent)
{
    const auto* parentWidget = kindCast<Widget>(parent);
    if (!parentWidget)
        return;
    const int32_t parentWidth = parentWidget->rect().w;
    // Each half is rounded down separately: a 101 wide button in an 800 wide parent lands at 400 -
    // 50 + 4 = 354.
    setPosition(parentWidth / 2 - rect().w / 2 + CentreOffset, rect().y);
}

void CommandButton::send(int command)
{
    if (m_application)
        m_application->executeCommand(command);
}

}
