#include "adventure/CollectedClueDialog.h"
#include "adventure/Environment.h"
#include "adventure/Environments.h"
#include "adventure/LevelArea.h"
#include "adventure/LevelCompletedDialog.h"
#include "adventure/LevelNoLabel.h"
#include "adventure/Map.h"
#include "adventure/SailAnim.h"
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

    // "kx:container" makes a plain container.
    const ElementClass GameContainerClass { "kx", "container", Container::Kind, createElement<Container> };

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
