#pragma once

#include "BotSession.h"
#include "LevelSolver.h"

#include <string>
#include <vector>

namespace quillory {
class Card;
class CardBoard;
}

namespace quillory::routebot {

// The result of a card level as its level completed dialog showed it.
struct CardLevelResult {
    int score { 0 };
    // The whole seconds of the dialog's time line.
    int seconds { 0 };
};

// Plays the card board of the current stage: waits for the opening, answers the first
// board's dialog and the tutorials, finds the clearing line with the level checker's solver
// on the board as dealt, and presses the cards of each move where the pointer reaches them.
class CardLevelPlayer {
public:
    explicit CardLevelPlayer(BotSession& session);

    // No dialog is to come up when the board is handed over.
    static constexpr int NoDialog = -1;

    // From the map: the map's play button, the opening and the first-visit or tutorial
    // dialog `dialog` that must come up then, until the board takes the player's moves.
    void enterFromMap(int dialog);
    // Waits for the opening and answers `dialog`; the board then takes moves.
    void waitUntilPlayable(int dialog);
    // Finds the clearing line on the board as it lies now.
    void solve();
    size_t moveCount() const { return m_solution.moves.size(); }
    // Plays moves from the next one up to (not including) `end`.
    void playMoves(size_t end);
    // The rest of the line, then the level completed dialog: its result is read and the
    // dialog closed with its button, on to the map.
    CardLevelResult finish();

private:
    void playMove(size_t index);
    void pressCard(Card& card, bool anywhere, const std::string& step);
    void pressStock(bool recycle, const std::string& step);
    void waitForBoardToSettle(const std::string& step);
    bool settled() const;
    // Closes the board's message dialogs that may come up during a line.
    void answerMessages();
    CardLevelResult readAndCloseCompleted();

    BotSession& m_session;
    CardBoard* m_board { nullptr };
    LevelSolver::Result m_solution;
    std::vector<Card*> m_cards;
    size_t m_next { 0 };
};

}
