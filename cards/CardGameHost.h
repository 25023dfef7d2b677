#pragma once

namespace quillory {

// What the card board asks of the Application that runs the card screen. The Application
// implements it and links itself to the board; a board without a host plays on and simply
// leaves these steps out.
class CardGameHost {
public:
    virtual ~CardGameHost() = default;

    // A press on a card: the automatic hint waits its full 30 seconds again.
    virtual void resetAutoHintCountdown() = 0;
    // No move can be made with the board's own cards any more: the card-game buttons are
    // disabled and the board, the pile and the undo box stop taking input.
    virtual void disablePlay() = 0;
    // No playing card is left on the board: the level-complete sequence runs and the
    // profile is saved.
    virtual void completeLevel() = 0;
    // The end-of-level messages. The Application shows the use-a-special-card message at
    // most once per level start.
    virtual void showUseSpecialCardMessage() = 0;
    virtual void showNoMoreMatchesMessage() = 0;
    virtual void showSingleCardMessage() = 0;
    // The shuffle button was pressed and allowed: the level area runs the shuffle
    // sequence (cards turned down, values redistributed, cards turned up again).
    virtual void startShuffleSequence() = 0;
    // The level area's opening has finished and the player has the board: the automatic
    // hint is armed and the first-visit and tutorial dialogs of their stages show.
    virtual void onLevelStarted() = 0;
};

// The matches-available display: told to count again after every change of the layout.
class MatchesDisplay {
public:
    virtual ~MatchesDisplay() = default;

    virtual void recount() = 0;
};

}
