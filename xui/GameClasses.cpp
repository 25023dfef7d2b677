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
#include "adventure/LevelNoLabel.h"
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

    // "kx:container" makes a plain container.
    const ElementClass kGameContainerClass { "kx", "container", Container::Kind, createElement<Container> };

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

        // End of adventure.

        // Faders and transitions: imagefader, screenfader, scroll ...
        &ImageFader::elementClass,
        &ScreenFader::elementClass,

        // End of faders and transitions.
    };
    return classes;
}

}
