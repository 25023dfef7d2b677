/*
 * Brings the card screen to a known starting state and corrects button hover for a pointer that
 * has not moved. prepareCardScreen shows and resets the elements first and starts the level area's
 * opening last; refreshHoverAt works on a container whose bounds are already in place.
 */
#include "app/CardScreen.h"

#include "adventure/LevelArea.h"
#include "app/EnvironmentElements.h"
#include "cards/CardBoard.h"
#include "xui/Button.h"
#include "xui/Clock.h"

namespace quillory {

namespace {

    constexpr int ButtonStateNormal = 0;
    constexpr int ButtonStateHovered = 1;
    // The level area's items hidden on entering the card game.
    constexpr int32_t FirstHiddenPanel = 1;
    // Inclusive: the loop below visits items 1, 2, 3 and 4.
    constexpr int32_t LastHiddenPanel = 4;

    // Every button among the container's direct children goes back to its normal state.
    void resetButtons(Container* container)
    {
        if (!container)
            return;
        for (Widget* child : container->children()) {
            if (auto* button = kindCast<Button>(child))
                button->setState(ButtonStateNormal);
        }
    }

}

void prepareCardScreen(const EnvironmentElements& elements)
{
    // The opening hides the board again at once and gives it back step by step.
    if (elements.cardBoard)
        elements.cardBoard->setFlags(FlagsVisible, true);
    if (elements.clock)
        elements.clock->setFlags(FlagUpdate, true);
    if (elements.levelButtonBar) {
        elements.levelButtonBar->setFlags(FlagsVisible, true);
        resetButtons(elements.levelButtonBar);
    }
    // Without a level area the board, clock and bar are still readied, but no opening starts.
    LevelArea* area = elements.levelArea;
    if (!area)
        return;
    for (int32_t item = FirstHiddenPanel; item <= LastHiddenPanel; ++item) {
        Widget* panel = area->childAt(item);
        if (!panel)
            continue;
        panel->clearFlags(FlagsVisible);
        if (auto* panelContainer = kindCast<Container>(panel))
            resetButtons(panelContainer);
    }
    area->startOpening();
}

void refreshHoverAt(Container* container, int32_t x, int32_t y)
{
    if (!container)
        return;
    for (Widget* child : container->children()) {
        auto* button = kindCast<Button>(child);
        // Buttons lacking the default flags keep their state, and so do those the pointer misses:
        // this never sets one back to normal.
        if (!button || !child->hasFlags(FlagsDefault))
            continue;
        const Rect area = child->getBounds(Space::World);
        // With x = 10 and w = 20, pointer positions 10 to 30 all count, so two touching buttons
        // can both become hovered.
        if (x >= area.x && x <= area.x + area.w && y >= area.y && y <= area.y + area.h)
            button->setState(ButtonStateHovered);
    }
}

}
