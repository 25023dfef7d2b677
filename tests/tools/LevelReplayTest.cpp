// The level checker's replay: a clearing line is played on the board with the pointer and
// the frame cycle, and a line the board does not follow fails at the move where it parts.

#include "LevelReplay.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/PlainCardDesign.h"
#include "cards/UndoBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace quillory;

namespace {

using Move = LevelSolver::SolutionMove;
using Kind = Move::Kind;

class LevelReplayTest : public ::testing::Test {
protected:
    void SetUp() override { LevelReplay::makeOpaque(m_design.set()); }

    // A card centred on (cx, cy), face up until the board's first refresh says otherwise.
    void place(int cx, int cy, CardCategory category, int value = 0)
    {
        auto* card = new Card;
        card->setRect(cx, cy, 0, 0, Notify::No);
        card->setCategory(category);
        card->setValue(value);
        card->setSuit(value > 0 ? 2 : -1);
        card->setOrientation(Orientation::FaceUp);
        card->setCardSet(&m_design.set());
        m_replay->board().add(card);
    }

    // The undo box goes above the cards, as the level installer puts it.
    std::vector<Card*> finish()
    {
        auto* box = new UndoBox;
        box->setRect(720, 540, 0, 0, Notify::No);
        box->setCardSet(&m_design.set());
        m_replay->board().add(box);
        m_replay->board().setUndoBox(box);
        EXPECT_TRUE(m_replay->settleOpening());
        return m_replay->board().allCards();
    }

    // Card 0 (a five) lies under card 1 (a seven); card 2 is a seven, card 3 a five.
    std::vector<Card*> twoPairs()
    {
        place(200, 300, CardCategory::Fixed, 5);
        place(220, 320, CardCategory::Fixed, 7);
        place(400, 300, CardCategory::Fixed, 7);
        place(600, 300, CardCategory::Fixed, 5);
        return finish();
    }

    PlainCardDesign m_design;
    std::unique_ptr<LevelReplay> m_replay { std::make_unique<LevelReplay>() };
};

TEST_F(LevelReplayTest, AClearingLineEndsTheLevelThroughTheBoard)
{
    const std::vector<Card*> cards = twoPairs();
    ASSERT_EQ(cards.size(), 4u);
    EXPECT_EQ(cards[0]->orientation(), Orientation::FaceDown);
    LevelReplay::Outcome outcome
        = m_replay->play({ { Kind::Pair, 1, 2 }, { Kind::Pair, 0, 3 } }, cards, LevelSolver::Goal::ClearBoard);
    EXPECT_TRUE(outcome.ok) << outcome.problem;
    // Ten frames for each fly-in; the last score text fades for a second (30 frames) from
    // its press before the board settles and completes the level.
    EXPECT_GT(outcome.frames, 10 + 30);
    EXPECT_LT(outcome.frames, 150);
}

TEST_F(LevelReplayTest, ALineTheBoardDoesNotFollowFailsAtItsMove)
{
    struct Case {
        const char* what;
        std::vector<Move> line;
        std::string problem;
    };
    const std::vector<Case> cases {
        { "covered card", { { Kind::Pair, 0, 3 } }, "move 1: card 0 cannot be pressed: it is covered" },
        { "values differ", { { Kind::Pair, 1, 3 } }, "move 1: the board refused to match card 1 with card 3" },
        { "card gone", { { Kind::Pair, 1, 2 }, { Kind::Pair, 2, 1 } },
            "move 2: card 2 cannot be pressed: it has already left the layout" },
        { "line stops short", { { Kind::Pair, 1, 2 } },
            "move 1: a playing card is left on the board after the last move" },
        { "no stock", { { Kind::Pair, 1, 2 }, { Kind::DealStock, -1, -1 } }, "move 2: the level has no stock" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_replay = std::make_unique<LevelReplay>();
        const std::vector<Card*> cards = twoPairs();
        LevelReplay::Outcome outcome = m_replay->play(c.line, cards, LevelSolver::Goal::ClearBoard);
        EXPECT_FALSE(outcome.ok);
        EXPECT_EQ(outcome.problem, c.problem);
    }
}

TEST_F(LevelReplayTest, AMagnetPullsACoveredCardWhereItShowsButNotOneHiddenWhole)
{
    // Card 1 (a nine) shows a strip beside card 2 on top of it; card 4 hides card 3 whole.
    auto layout = [this] {
        m_replay = std::make_unique<LevelReplay>();
        place(150, 300, CardCategory::Magnet);
        place(330, 300, CardCategory::Fixed, 9);
        place(350, 300, CardCategory::Fixed, 4);
        place(550, 300, CardCategory::Fixed, 9);
        place(550, 300, CardCategory::Fixed, 4);
        return finish();
    };
    std::vector<Card*> cards = layout();
    LevelReplay::Outcome hidden = m_replay->play({ { Kind::Magnet, 0, 3 } }, cards, LevelSolver::Goal::ClearBoard);
    EXPECT_FALSE(hidden.ok);
    EXPECT_EQ(hidden.problem, "move 1: card 3 cannot be pressed: no part of it shows under the pointer");

    // The pulled nine takes the magnet's place and lies free there.
    cards = layout();
    LevelReplay::Outcome pulled = m_replay->play(
        { { Kind::Magnet, 0, 1 }, { Kind::Pair, 2, 4 }, { Kind::Pair, 1, 3 } }, cards, LevelSolver::Goal::ClearBoard);
    EXPECT_TRUE(pulled.ok) << pulled.problem;
}

}
