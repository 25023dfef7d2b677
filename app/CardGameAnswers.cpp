#include "app/CardGameAnswers.h"

#include "adventure/LevelArea.h"
#include "app/Application.h"
#include "app/TutorialCommands.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/HintButton.h"
#include "cards/ShuffleButton.h"
#include "cards/UndoBox.h"
#include "cards/UndoButton.h"
#include "xui/Button.h"
#include "xui/Clock.h"
#include "xui/Dialog.h"

#include <initializer_list>

namespace quillory {

namespace {

    // The card game's messages, by dialog number, and the level's end.
    constexpr int DialogNoMoreMatches = 16;
    constexpr int DialogSingleCard = 17;
    constexpr int DialogUseSpecialCard = 18;
    constexpr float LevelEndFadeSeconds = 0.6f;
    constexpr float LevelEndPauseSeconds = 1.5f;
    // The state a card-game button shows while play is locked.
    constexpr int ButtonStateLocked = 4;

}

void CardGameAnswers::disablePlay()
{
    const EnvironmentElements& e = m_application.elements();
    for (Element* control : std::initializer_list<Element*> { e.hintButton, e.undoButton, e.shuffleButton,
             e.menuButton, e.pauseButtons[0] }) {
        // The board asks on every update while play stays locked; a button is only
        // redrawn when its state changes.
        auto* button = kindCast<Button>(control);
        if (button && button->state() != ButtonStateLocked)
            button->setState(ButtonStateLocked);
    }
    CardBoard* board = e.cardBoard;
    if (!board)
        return;
    board->clearFlags(FlagEvents);
    if (CardPile* pile = board->pile())
        pile->clearFlags(FlagEvents);
    if (UndoBox* box = board->undoBox())
        box->clearFlags(FlagEvents);
}

void CardGameAnswers::completeLevel()
{
    const EnvironmentElements& e = m_application.elements();
    CardBoard* board = e.cardBoard;
    if (!board)
        return;
    m_application.autoHint().disarm();
    // The recorded time is the time it took to clear the board: the end messages and the
    // fade do not count.
    if (e.clock)
        e.clock->clearFlags(FlagUpdate);
    board->playCompletedSound();
    UndoBox* box = board->undoBox();
    if (box)
        box->fadeTo(0.0f, LevelEndFadeSeconds);
    if (CardPile* pile = board->pile())
        pile->fadeTo(0.0f, LevelEndFadeSeconds);
    for (Card* card : board->allCards())
        card->fadeTo(0.0f, LevelEndFadeSeconds);
    if (e.hintButton)
        e.hintButton->clearShown();
    m_application.saveProfile();
    m_endOfLevel = true;
    if (box)
        box->startEndCountdown(LevelEndPauseSeconds);
}

void CardGameAnswers::showUseSpecialCardMessage()
{
    if (!m_useSpecialCardMessageArmed)
        return;
    m_useSpecialCardMessageArmed = false;
    showMessage(DialogUseSpecialCard);
}

void CardGameAnswers::showNoMoreMatchesMessage()
{
    showMessage(DialogNoMoreMatches);
}

void CardGameAnswers::showSingleCardMessage()
{
    showMessage(DialogSingleCard);
}

void CardGameAnswers::startShuffleSequence()
{
    if (LevelArea* area = m_application.elements().levelArea)
        area->startShuffle();
}

void CardGameAnswers::showMessage(int number)
{
    // A document without the message dialog lets the board play on without the message.
    m_application.showDialog(m_application.elements().dialogs[size_t(number)], 0, nullptr, nullptr);
}

void CardGameAnswers::onLevelStarted()
{
    m_application.autoHint().arm();
    m_useSpecialCardMessageArmed = true;
    m_endOfLevel = false;
    TutorialCommands::onLevelStarted(m_application);
}

void CardGameAnswers::runEndPause()
{
    CardBoard* board = m_application.elements().cardBoard;
    if (!board || !m_endOfLevel)
        return;
    UndoBox* box = board->undoBox();
    // A level without an undo box has no pause to wait for.
    if (!box || box->endCountdownDone()) {
        board->hideEndMessages();
        m_endOfLevel = false;
        m_waitingForEndMessages = true;
    }
}

void CardGameAnswers::runEndMessagesWait()
{
    CardBoard* board = m_application.elements().cardBoard;
    if (board && m_waitingForEndMessages && board->endMessagesDone()) {
        m_waitingForEndMessages = false;
        m_application.showStageComplete();
    }
}

void CardGameAnswers::forgetLevelEnd()
{
    m_endOfLevel = false;
    m_waitingForEndMessages = false;
    // The new level's clock runs from its opening on.
    if (Clock* clock = m_application.elements().clock)
        clock->setFlags(FlagUpdate, true);
}

}
