#include "app/CommandButtonWiring.h"

#include "adventure/AllButton.h"
#include "adventure/CommandButton.h"
#include "adventure/MenuButton.h"
#include "adventure/PauseButton.h"
#include "adventure/ResumeGameButton.h"
#include "adventure/UnpauseHotSpot.h"
#include "app/EnvironmentElements.h"
#include "cards/CardBoard.h"

namespace quillory {

namespace {

    // The elements found by the kinds of the command button classes are command buttons;
    // anything else (a missing element, a wrong kind) is left alone.
    CommandButton* commandButtonOf(Element* element, ElementKind kind)
    {
        return element && element->isKindOf(kind) ? static_cast<CommandButton*>(element) : nullptr;
    }

}

void wireCommandButtons(const EnvironmentElements& elements, ApplicationLink& application)
{
    for (Element* element : elements.commandButtons) {
        // Each was found by its own command class's kind, which no other class answers.
        if (element && element->isKindOf(Button::Kind))
            static_cast<CommandButton*>(element)->setApplication(&application);
    }
    for (Element* element : elements.allButtons) {
        if (CommandButton* button = commandButtonOf(element, AllButton::Kind))
            button->setApplication(&application);
    }
    for (size_t i = 0; i < elements.pauseButtons.size(); ++i) {
        if (CommandButton* button = commandButtonOf(elements.pauseButtons[i], PauseButton::Kind)) {
            button->setApplication(&application);
            // Pause button #0 belongs to the card game and hides its board.
            if (i == 0)
                button->setBoard(elements.cardBoard);
        }
    }
    for (Element* element : elements.unpauseHotSpots) {
        if (auto* hotSpot = kindCast<UnpauseHotSpot>(element))
            hotSpot->setApplication(&application);
    }
    for (auto [element, kind] : { std::pair { elements.menuButton, MenuButton::Kind },
             std::pair { elements.resumeGameButton, ResumeGameButton::Kind } }) {
        if (CommandButton* button = commandButtonOf(element, kind)) {
            button->setApplication(&application);
            button->setBoard(elements.cardBoard);
        }
    }
}

}
