#include "adventure/CollectedClueDialog.h"
#include "adventure/Environment.h"
#include "adventure/Environments.h"
#include "adventure/EyeSpyAnimation.h"
#include "adventure/EyeSpyArea.h"
#include "adventure/EyeSpyClock.h"
#include "adventure/EyeSpyHint.h"
#include "adventure/EyeSpyImage.h"
#include "adventure/EyeSpyObjects.h"
#include "adventure/EyeSpyPlaylist.h"
#include "adventure/EyeSpySet.h"
#include "adventure/LeaveEyeSpy.h"
#include "adventure/LevelArea.h"
#include "adventure/LevelCompletedDialog.h"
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
#include "adventure/Map.h"
#include "adventure/MapMainMenuButton.h"
#include "adventure/MapPlayButton.h"
#include "adventure/MenuButton.h"
#include "adventure/OkButton.h"
#include "adventure/OptionsButton.h"
#include "adventure/PanelWiring.h"
#include "adventure/PauseButton.h"
#include "adventure/QuitButton.h"
#include "adventure/ResumeGameButton.h"
#include "adventure/SailAnim.h"
#include "adventure/UnpauseHotSpot.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/CardSet.h"
#include "cards/HintButton.h"
#include "cards/MatchesAvailableLabel.h"
#include "cards/ShuffleButton.h"
#include "cards/UndoBox.h"
#include "cards/UndoButton.h"
#include "player/CardRestore.h"
#include "player/PlayerOnList.h"
#include "player/PlayerProfile.h"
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
// xui/ElementClass.h); add one line in your section. The list names classes of every layer,
// so it lives here, with the game, and installs itself in the document loader before main.

namespace quillory {

namespace {

    // "kx:container" makes a plain container; one with a panel's id becomes the overlay of the button before it.
    const ElementClass GameContainerClass { "kx", "container", Container::Kind, createElement<Container>,
        wirePanelById };

}

static const std::vector<const ElementClass*>& gameClassList()
{
    static const std::vector<const ElementClass*> classes {
        &GameContainerClass,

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
        &Map::elementClass,
        &SailAnim::elementClass,
        &LevelCompletedDialog::elementClass,
        &CollectedClueDialog::elementClass,

        // Eye spy: the scene screen, its effects, sets and play list, the leave dialog.
        &EyeSpyArea::elementClass,
        &EyeSpyAnimation::elementClass,
        &EyeSpyClock::elementClass,
        &EyeSpyHint::elementClass,
        &EyeSpyImage::elementClass,
        &EyeSpyObjects::elementClass,
        &EyeSpyPlaylist::elementClass,
        &EyeSpySet::elementClass,
        &LeaveEyeSpy::elementClass,
        // End of eye spy.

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

        // Player data: the profile, the player list rows and the level records.
        &PlayerProfile::elementClass,
        &PlayerOnList::elementClass,
        &CardRestore::elementClass,

        // End of player data.

        // Faders and transitions: imagefader, screenfader, scroll ...
        &ImageFader::elementClass,
        &ScreenFader::elementClass,

        // End of faders and transitions.
    };
    return classes;
}

namespace {

    // Runs while the program starts, before anything loads a document. This file is linked
    // as an object of its own, never from an archive, so the linker cannot drop it.
    [[maybe_unused]] const bool GameClassesInstalled = (installGameElementClasses(gameClassList()), true);

}

}
