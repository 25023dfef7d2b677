// What a player sees of a dealt level: cards inside the table's frame, special cards in
// full view, and a move on offer at once.

#include "DealtStock.h"
#include "LevelReplay.h"
#include "OpeningCheck.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/PlainCardDesign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;

namespace {

struct Laid {
    // Centre and counter-clockwise turn, as the level descriptions give them.
    int cx;
    int cy;
    float rotate;
    CardCategory category;
    int value;
};

class OpeningCheckTest : public ::testing::Test {
protected:
    void SetUp() override { LevelReplay::makeOpaque(m_design.set()); }

    // Lays `cards` out on the board of `replay` (first = bottom) with a stock of `stock`
    // values whose first three cards go onto the reserves, as the level checker deals them.
    CardBoard& lay(LevelReplay& replay, const std::vector<Laid>& cards, const std::vector<int>& stock = {})
    {
        CardBoard& board = replay.board();
        for (const Laid& laid : cards) {
            auto* card = new Card;
            card->setRect(laid.cx - 26, laid.cy - 40, 52, 80, Notify::No);
            card->setRotation(laid.rotate);
            card->setCategory(laid.category);
            card->setValue(laid.value);
            card->setSuit(laid.value > 0 ? 1 : -1);
            card->setCardSet(&m_design.set());
            board.add(card);
        }
        quillory::testing::addDealtStock(board, m_design.set(), stock);
        return board;
    }

    PlainCardDesign m_design;
};

constexpr CardCategory Random = CardCategory::Random;

struct FrameCase {
    const char* name;
    Laid card;
    bool inside;
};

TEST_F(OpeningCheckTest, ACardMayTouchTheFrameButNotReachOverIt)
{
    // The frame's inside runs from x 34 to 766 and y 20 to 448; a card is 52 x 80.
    const FrameCase cases[] = {
        { "flush left", { 60, 300, 0, Random, 3 }, true },
        { "flush right", { 740, 300, 0, Random, 3 }, true },
        { "flush bottom", { 400, 408, 0, Random, 3 }, true },
        { "two pixels over the left", { 58, 300, 0, Random, 3 }, false },
        { "over the right", { 745, 300, 0, Random, 3 }, false },
        { "over the bottom", { 200, 420, 0, Random, 3 }, false },
        // Upright it would fit; turned, its corners reach out by about 15 pixels.
        { "turned corner over the left", { 62, 300, 45, Random, 3 }, false },
        { "turned and clear", { 84, 300, 45, Random, 3 }, true },
        { "a special card too", { 30, 300, 0, CardCategory::Joker, 0 }, false },
    };
    for (const FrameCase& c : cases) {
        LevelReplay replay;
        CardBoard& board = lay(replay, { c.card });
        const std::vector<std::string> problems = OpeningCheck::cardsOverFrame(board);
        EXPECT_EQ(problems.empty(), c.inside) << c.name << (problems.empty() ? "" : ": " + problems.front());
    }
}

TEST_F(OpeningCheckTest, ASpecialCardUnderAnyCornerOfAnotherIsReported)
{
    LevelReplay replay;
    CardBoard& board = lay(replay, {
        { 200, 200, 0, CardCategory::Magnet, 0 },
        // A corner of a turned card just reaches over the magnet's edge.
        { 262, 200, 30, Random, 4 },
        // A lock laid over an ordinary card is in full view.
        { 500, 200, 0, Random, 5 },
        { 510, 210, 0, CardCategory::Lock, 0 },
        { 650, 300, 0, CardCategory::Key, 0 },
    });
    const std::vector<std::string> problems = OpeningCheck::coveredSpecials(board);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("card 0 "), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("under card 1"), std::string::npos) << problems[0];
}

struct MoveCase {
    const char* name;
    std::vector<Laid> cards;
    std::vector<int> stock;
    int matches;
    bool visible;
};

TEST_F(OpeningCheckTest, TheOpeningOffersAPairOrAFreeJoker)
{
    const MoveCase cases[] = {
        { "a free pair", { { 100, 200, 0, Random, 7 }, { 300, 200, 0, Random, 7 } }, {}, 1, true },
        { "the partner lies covered",
            { { 100, 200, 0, Random, 7 }, { 110, 210, 0, Random, 2 }, { 300, 200, 0, Random, 7 } }, {}, 0, false },
        // The reserves' top cards count, as the matches display counts them.
        { "a reserve's card pairs a free card", { { 300, 200, 0, Random, 9 } }, { 1, 2, 9 }, 1, true },
        { "only the stock to press", { { 300, 200, 0, Random, 9 } }, { 1, 2, 3, 4 }, 0, false },
        { "a free joker", { { 100, 200, 0, Random, 7 }, { 300, 200, 0, CardCategory::Joker, 0 } }, {}, 0, true },
        { "a covered joker",
            { { 300, 200, 0, CardCategory::Joker, 0 }, { 310, 210, 0, Random, 7 }, { 500, 200, 0, Random, 4 } }, {},
            0, false },
        // A key and its lock are a move the player has to find: they do not count.
        { "a free key and lock",
            { { 100, 200, 0, CardCategory::Key, 0 }, { 300, 200, 0, CardCategory::Lock, 0 },
                { 500, 200, 0, Random, 4 } },
            {}, 0, false },
        { "three of a kind are one pair",
            { { 100, 200, 0, Random, 5 }, { 300, 200, 0, Random, 5 }, { 500, 200, 0, Random, 5 } }, {}, 1, true },
    };
    for (const MoveCase& c : cases) {
        LevelReplay replay;
        CardBoard& board = lay(replay, c.cards, c.stock);
        EXPECT_EQ(OpeningCheck::openingMatches(board), c.matches) << c.name;
        EXPECT_EQ(OpeningCheck::opensWithVisibleMove(board), c.visible) << c.name;
    }
}

}
