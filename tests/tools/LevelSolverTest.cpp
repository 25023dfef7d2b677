// The level solver's model of what the pointer can reach: a key opens a covered lock and
// a magnet pulls a covered card only where some part of that card still shows.

#include "DealtStock.h"
#include "LevelModel.h"
#include "LevelReplay.h"
#include "LevelSolver.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/PlainCardDesign.h"
#include "cards/UndoBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;

namespace {

using Kind = LevelSolver::SolutionMove::Kind;

struct Placed {
    int cx;
    int cy;
    CardCategory category;
    int value;
};

class LevelSolverTest : public ::testing::Test {
protected:
    void SetUp() override { LevelReplay::makeOpaque(m_design.set()); }

    // Lays `cards` out on the replay's board (first = bottom) under an undo box, with a
    // stock of `stock` values (bottom first) whose first three cards are dealt, and solves.
    LevelSolver::Result solve(const std::vector<Placed>& cards, const std::vector<int>& stock = {},
        LevelSolver::Goal goal = LevelSolver::Goal::ClearBoard)
    {
        CardBoard& board = m_replay.board();
        for (const Placed& placed : cards) {
            auto* card = new Card;
            card->setRect(placed.cx, placed.cy, 0, 0, Notify::No);
            card->setCategory(placed.category);
            card->setValue(placed.value);
            card->setSuit(placed.value > 0 ? 1 : -1);
            card->setOrientation(Orientation::FaceUp);
            card->setCardSet(&m_design.set());
            board.add(card);
        }
        quillory::testing::addDealtStock(board, m_design.set(), stock);
        auto* box = new UndoBox;
        box->setRect(720, 540, 0, 0, Notify::No);
        box->setCardSet(&m_design.set());
        board.add(box);
        board.setUndoBox(box);
        std::string problem;
        EXPECT_TRUE(LevelModel::fromBoard(board, m_model, problem)) << problem;
        return LevelSolver(m_model, 400'000, goal).solve();
    }

    PlainCardDesign m_design;
    LevelReplay m_replay;
    LevelModel m_model;
};

TEST_F(LevelSolverTest, ALockHiddenWholeOpensOnlyOnceTheCardOverItHasGone)
{
    // Card 0, a three, lies under the free key; the lock (card 2) lies exactly under the
    // three of card 3. Threes 4 and 5 are free. No value can be paired off safely at first,
    // and opening the lock at once would free card 0, but the pointer cannot reach it yet.
    LevelSolver::Result result = solve({ { 600, 300, CardCategory::Fixed, 3 }, { 600, 300, CardCategory::Key, 0 },
        { 400, 300, CardCategory::Lock, 0 }, { 400, 300, CardCategory::Fixed, 3 },
        { 200, 300, CardCategory::Fixed, 3 }, { 200, 450, CardCategory::Fixed, 3 } });
    ASSERT_TRUE(result.cleared);
    ASSERT_FALSE(m_model.sightings[2].empty());
    for (const std::vector<int>& over : m_model.sightings[2])
        EXPECT_EQ(over, std::vector<int> { 3 });
    ASSERT_GE(result.moves.size(), 3u);
    EXPECT_EQ(result.moves[0].kind, Kind::Pair);
    ASSERT_TRUE(m_replay.settleOpening());
    const std::vector<Card*> cards = m_replay.board().allCards();
    LevelReplay::Outcome outcome = m_replay.play(result.moves, cards, LevelSolver::Goal::ClearBoard);
    EXPECT_TRUE(outcome.ok) << outcome.problem;
}

TEST_F(LevelSolverTest, TheBoardRefusesAKeyForALockItCannotReach)
{
    solve({ { 600, 300, CardCategory::Fixed, 3 }, { 600, 300, CardCategory::Key, 0 },
        { 400, 300, CardCategory::Lock, 0 }, { 400, 300, CardCategory::Fixed, 3 } });
    ASSERT_TRUE(m_replay.settleOpening());
    LevelReplay::Outcome outcome
        = m_replay.play({ { Kind::KeyAndLock, 1, 2 } }, m_replay.board().allCards(), LevelSolver::Goal::ClearBoard);
    EXPECT_FALSE(outcome.ok);
    EXPECT_EQ(outcome.problem, "move 1: card 2 cannot be pressed: no part of it shows under the pointer");
}

TEST_F(LevelSolverTest, ACardShowingAStripCanBeReachedWhereItShows)
{
    // Card 0 shows 20 pixels beside card 1; card 2 lies under card 3 in exactly its place.
    solve({ { 330, 300, CardCategory::Fixed, 9 }, { 350, 300, CardCategory::Fixed, 4 },
        { 550, 300, CardCategory::Fixed, 9 }, { 550, 300, CardCategory::Fixed, 4 } });
    auto inSight = [&](size_t place) {
        for (const std::vector<int>& over : m_model.sightings[place]) {
            if (over.empty())
                return true;
        }
        return false;
    };
    EXPECT_TRUE(inSight(0));
    EXPECT_FALSE(inSight(2));
    EXPECT_TRUE(inSight(1));
    EXPECT_TRUE(inSight(3));
}

TEST_F(LevelSolverTest, TheSweepNeverTakesTheBoardsLastCardWhileThePileStillHoldsCards)
{
    // Four aces: one on the board, three on the reserves. Pairing the board's ace first
    // would end the level with two aces left in the pile, though they could pair.
    LevelSolver::Result result
        = solve({ { 400, 300, CardCategory::Fixed, 1 } }, { 1, 1, 1 }, LevelSolver::Goal::ClearBoardAndPile);
    ASSERT_TRUE(result.cleared);
    ASSERT_EQ(result.moves.size(), 2u);
    EXPECT_NE(result.moves[0].first, 0);
    EXPECT_NE(result.moves[0].second, 0);
    ASSERT_TRUE(m_replay.settleOpening());
    LevelReplay::Outcome outcome
        = m_replay.play(result.moves, m_replay.board().allCards(), LevelSolver::Goal::ClearBoardAndPile);
    EXPECT_TRUE(outcome.ok) << outcome.problem;
}

TEST_F(LevelSolverTest, AMagnetMayPullTheBoardsLastPlayingCardFromUnderAFreeSpecial)
{
    // The nine (card 0) shows beside the key on it; the magnet lies free; a nine waits on
    // reserve 3. While the pulled nine flies, only the free key is left on the board; play
    // stays open, the nine lands in the magnet's place and pairs with the reserve's nine.
    const std::vector<Placed> layout { { 400, 300, CardCategory::Fixed, 9 }, { 420, 300, CardCategory::Key, 0 },
        { 150, 300, CardCategory::Magnet, 0 } };
    LevelSolver::Result result = solve(layout, { 9, 2, 2 });
    EXPECT_TRUE(result.cleared);
    ASSERT_TRUE(m_replay.settleOpening());
    const std::vector<Card*> cards = m_replay.board().allCards();
    ASSERT_EQ(cards.size(), 6u);
    LevelReplay::Outcome outcome = m_replay.play(
        { { Kind::Magnet, 2, 0 }, { Kind::Pair, 0, 5 } }, cards, LevelSolver::Goal::ClearBoard);
    EXPECT_TRUE(outcome.ok) << outcome.problem;
}

}
