#pragma once

#include "LevelSolver.h"
#include "cards/CardGameHost.h"
#include "platform/Surface.h"
#include "xui/Document.h"

#include <string>
#include <vector>

namespace quillory {

class Card;
class CardBoard;
class CardSet;
class Container;
class Image;
class Label;

// A minimal card screen on which a clearing line is played the way a player plays it: the
// pointer moves to each card, presses and lets go, and the frames run (update, invalidation,
// render, 33 ms each) until the board has settled before the next move. The board sits in
// an 800 x 600 container followed by the elements it drives (score label, bonus label, key
// image, the two end messages), and a recording host stands in for the Application.
class LevelReplay {
public:
    struct Outcome {
        bool ok { false };
        // Frames run from the first move to the end of the level.
        int frames { 0 };
        // What went wrong, with the move number, when not ok.
        std::string problem;
        // The use-a-special-card message may come up on a clearing line; it is only counted.
        int useSpecialMessages { 0 };
    };

    LevelReplay();
    ~LevelReplay();
    LevelReplay(const LevelReplay&) = delete;
    LevelReplay& operator=(const LevelReplay&) = delete;

    CardBoard& board() const { return *m_board; }

    // Fills the design's textures with opaque pictures with slightly rounded corners, so that
    // the board's pixel-exact hit test finds its cards as it finds the game's own designs.
    static void makeOpaque(CardSet& design);

    // The board after the deal, as the opening leaves it: cards watch the pointer again and
    // the frames run until every free card has turned face up. False when it does not settle.
    bool settleOpening();

    // Plays `moves` (card numbers are places in `cards`, the board's card list as play
    // begins) and checks that the level ends as `goal` says: no Fixed or Random card left on
    // the board and the end-of-level check completing the level through the host.
    Outcome play(const std::vector<LevelSolver::SolutionMove>& moves, const std::vector<Card*>& cards,
        LevelSolver::Goal goal);

private:
    struct Host : CardGameHost {
        int completed { 0 };
        int playDisabled { 0 };
        int useSpecial { 0 };
        int noMoreMatches { 0 };
        int singleCard { 0 };

        void resetAutoHintCountdown() override { }
        void disablePlay() override { ++playDisabled; }
        void completeLevel() override { ++completed; }
        void showUseSpecialCardMessage() override { ++useSpecial; }
        void showNoMoreMatchesMessage() override { ++noMoreMatches; }
        void showSingleCardMessage() override { ++singleCard; }
        void startShuffleSequence() override { }
        void onLevelStarted() override { }
    };

    enum class Reach { FreeOnly, Anywhere };

    void frame();
    void send(int32_t kind, int x, int y);
    // The pointer moves to (x, y), presses and lets go there.
    void click(int x, int y);
    // A point in the board's parent's coordinates where a press reaches `card`, preferring
    // its centre; false when no part of it can be reached.
    bool pressPoint(Card& card, int& x, int& y);
    // Frames until nothing moves on the board any more; false when the cap is reached.
    bool settle(int cap);
    bool settled() const;
    // Checks that `card` can be pressed now as the move expects and presses it; the
    // problem is set when it cannot.
    bool pressCard(Card& card, Reach reach, std::string& problem);
    bool playMove(const LevelSolver::SolutionMove& move, const std::vector<Card*>& cards, std::string& problem);
    bool pressStock(bool recycle, std::string& problem);
    bool inLayout(const Card& card) const;

    Document m_document;
    Container* m_layout { nullptr };
    CardBoard* m_board { nullptr };
    Host m_host;
    Surface m_canvas;
    int m_frames { 0 };
};

}
