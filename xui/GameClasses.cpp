#include "adventure/Environment.h"
#include "adventure/Environments.h"
#include "adventure/LevelArea.h"
#include "adventure/LevelNoLabel.h"
#include "adventure/AllButton.h"
#include "adventure/CloudsAnimation.h"
#include "adventure/CloudsImage.h"
#include "adventure/DoneButton.h"
#include "adventure/EnterButton.h"
#include "adventure/EyeSpyMainMenuButton.h"
#include "adventure/EyeSpyOk.h"
#include "adventure/InstructionsButton.h"
#include "adventure/InstructionsDoneButton.h"
#include "adventure/LabelRollover.h"
#include "adventure/LeaveDialog.h"
#include "adventure/MainMenu.h"
#include "adventure/MainMenuButton.h"
#include "adventure/MapMainMenuButton.h"
#include "adventure/MapPlayButton.h"
#include "adventure/MenuButton.h"
#include "adventure/OkButton.h"
#include "adventure/OptionsButton.h"
#include "adventure/PauseButton.h"
#include "adventure/QuitButton.h"
#include "adventure/ResumeGameButton.h"
#include "adventure/UnpauseHotSpot.h"
#include "adventure/PanelWiring.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/CardSet.h"
#include "cards/HintButton.h"
#include "cards/MatchesAvailableLabel.h"
#include "cards/ShuffleButton.h"
#include "cards/UndoBox.h"
#include "cards/UndoButton.h"
#include "xui/Clock.h"
#include "xui/Container.h"
#include "xui/EditBox.h"
#include "xui/ImageFader.h"
#include "xui/ListBox.h"
#include "xui/RadioButton.h"
#include "xui/Score.h"
#include "xui/ScreenFader.h"
#include "xui/Scroll.h"
#include "xui/VolumeSlider.h"
#include "xui/ElementClass.h"

// The element classes of "kx:" tags. Each entry is defined next to its class (see
// xui/ElementClass.h); add one line in your section.

namespace quillory {

namespace {

    // "kx:container" makes a plain container; one with a panel's id becomes the overlay of the button before it.
    const ElementClass kGameContainerClass { "kx", "container", Container::Kind, createElement<Container>,
        wirePanelById };

}

const std::vector<const ElementClass*>& gameElementClasses()
{
    static const std::vector<const ElementClass*> classes {
        &kGameContainerClass,

        // Framework widgets with game tags: editbox, listbox, radiobutton, slider.
        &EditBox::elementClass,
        &ListBox::elementClass,
        &RadioButton::elementClass,
        &VolumeSlider::elementClass,
        &Scroll::elementClass,
        &Clock::elementClass,
        &Score::elementClass,

        // End of framework widgets with game tags.

        // Cards: card, cardset, cardboard, cardpile, cardrestore, undobox, score, clock ...
        &Card::elementClass,
        &CardSet::elementClass,
        &CardBoard::elementClass,
        &CardPile::elementClass,
        &UndoBox::elementClass,
        &HintButton::elementClass,
        &UndoButton::elementClass,
        &ShuffleButton::elementClass,
        &MatchesAvailableLabel::elementClass,

        // End of cards.

        // Adventure: map, environments, eye spy, menus, dialogs, command buttons ...
        &Environment::elementClass,
        &Environments::elementClass,
        &LevelArea::elementClass,
        &LevelNoLabel::elementClass,

        // Menus, dialogs and command buttons.
        &AllButton::elementClass,
        &CloudsAnimation::elementClass,
        &CloudsImage::elementClass,
        &DoneButton::elementClass,
        &EnterButton::elementClass,
        &EyeSpyMainMenuButton::elementClass,
        &EyeSpyOk::elementClass,
        &InstructionsButton::elementClass,
        &InstructionsDoneButton::elementClass,
        &LabelRollover::elementClass,
        &LeaveDialog::elementClass,
        &MainMenu::elementClass,
        &MainMenuButton::elementClass,
        &MapMainMenuButton::elementClass,
        &MapPlayButton::elementClass,
        &MenuButton::elementClass,
        &OkButton::elementClass,
        &OptionsButton::elementClass,
        &PauseButton::elementClass,
        &QuitButton::elementClass,
        &ResumeGameButton::elementClass,
        &UnpauseHotSpot::elementClass,
        // End of menus, dialogs and command buttons.

        // End of adventure.

        // Faders and transitions: imagefader, screenfader, scroll ...
        &ImageFader::elementClass,
        &ScreenFader::elementClass,

        // End of faders and transitions.
    };
    return classes;
}

}
