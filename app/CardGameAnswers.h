#pragma once

namespace quillory {

class Application;

// What the Application answers when the card board asks: locking play, the level-complete
// sequence, the three end-of-level messages and the shuffle. It also keeps the end of a
// level in step with the frames: the undo box's pause, then the end messages' fade, then
// the stage-complete dialog.
class CardGameAnswers {
public:
    explicit CardGameAnswers(Application& application)
        : m_application(application)
    {
    }

    // The card-game buttons show their locked state; the board, the pile and the undo box
    // stop taking input.
    void disablePlay();
    // The clock stops, the cards, the pile and the undo box with the pair on its plates
    // fade away, the profile is saved and the undo box's pause begins.
    void completeLevel();
    // Shown at most once per level start.
    void showUseSpecialCardMessage();
    void showNoMoreMatchesMessage();
    void showSingleCardMessage();
    void startShuffleSequence();
    // A card board level begins or starts again: the automatic hint is armed and the
    // use-a-special-card message may be shown once more.
    void onLevelStarted();

    // The two end-of-level hooks of a frame, run before and after the automatic hint's
    // clock. The first starts the end messages' fade once the undo box's pause has run
    // out; the second shows the stage-complete dialog once that fade has finished.
    void runEndPause();
    void runEndMessagesWait();
    // A new level is installed: it has no end messages of its own to wait for, and its
    // clock runs again.
    void forgetLevelEnd();

    // Set by the level-complete sequence until the undo box's pause has run out.
    bool endOfLevel() const { return m_endOfLevel; }
    bool waitingForEndMessages() const { return m_waitingForEndMessages; }
    bool useSpecialCardMessageArmed() const { return m_useSpecialCardMessageArmed; }

private:
    // Shows dialog `number` over the card screen without darkening, when the document has it.
    void showMessage(int number);

    Application& m_application;
    bool m_endOfLevel { false };
    // Set at the start, so the first frame with a board finds no messages to wait for.
    bool m_waitingForEndMessages { true };
    bool m_useSpecialCardMessageArmed { true };
};

}
