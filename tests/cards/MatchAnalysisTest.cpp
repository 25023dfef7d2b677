#include "cards/MatchAnalysis.h"

#include "CardFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace quillory;
using namespace quillory::testing;

namespace {

std::vector<std::pair<int, int>> valuesOf(const std::vector<Card*>& cards)
{
    std::vector<std::pair<int, int>> values;
    for (const Card* card : cards)
        values.emplace_back(card->value(), card->suit());
    return values;
}

// Four cards: `below` lies under `top`; `left` and `right` lie apart and are free.
struct SmallLayout {
    CardScreen screen { false };
    Card* below;
    Card* left;
    Card* right;
    Card* top;

    SmallLayout(int topValue, int leftValue, int rightValue, int belowValue,
        CardCategory belowCategory = CardCategory::Random)
    {
        below = screen.place(100, 100, belowCategory, belowValue, Suit::Clubs);
        left = screen.place(300, 100, CardCategory::Random, leftValue, Suit::Hearts);
        right = screen.place(400, 100, CardCategory::Random, rightValue, Suit::Spades);
        top = screen.place(105, 105, CardCategory::Random, topValue, Suit::Diamonds);
    }
    std::vector<Card*> cards() const { return screen.board->allCards(); }
};

}

TEST(MatchAnalysis, PairingStepGivesTheHighestFreeCardAFreePartner)
{
    // Difficulty 0 and 100 agree here: the top 5 has no free partner, so a free card
    // takes the 5 that lies under it.
    for (int difficulty : { 0, 100 }) {
        SmallLayout layout(5, 7, 9, 5);
        MatchAnalysis::run(layout.cards(), 3, difficulty, 0);
        EXPECT_EQ(layout.left->value(), 5) << difficulty;
        EXPECT_EQ(layout.left->suit(), Suit::Clubs) << difficulty;
        EXPECT_EQ(layout.below->value(), 7) << difficulty;
        EXPECT_EQ(layout.below->suit(), Suit::Hearts) << difficulty;
        EXPECT_EQ(layout.right->value(), 9) << difficulty;
        EXPECT_EQ(layout.top->value(), 5) << difficulty;
    }
}

TEST(MatchAnalysis, ConfusingStepPlantsAThirdFreeCardOfThePairsValue)
{
    SmallLayout hard(5, 5, 7, 5);
    MatchAnalysis::run(hard.cards(), 11, 100, 0);
    EXPECT_EQ(hard.right->value(), 5);
    EXPECT_EQ(hard.below->value(), 7);

    // At difficulty 0 the free pair is simply taken and nothing changes.
    SmallLayout easy(5, 5, 7, 5);
    auto before = valuesOf(easy.cards());
    MatchAnalysis::run(easy.cards(), 11, 0, 0);
    EXPECT_EQ(valuesOf(easy.cards()), before);
}

TEST(MatchAnalysis, NeverTradesWithAFixedCardOrACardThatFailedTheTest)
{
    // The only other 5 is a Fixed card: no Random card can give a free card the value, so
    // the pass stops and leaves every card as it was.
    SmallLayout layout(5, 7, 9, 5, CardCategory::Fixed);
    auto before = valuesOf(layout.cards());
    MatchAnalysis::run(layout.cards(), 3, 0, 0);
    EXPECT_EQ(valuesOf(layout.cards()), before);
}

TEST(MatchAnalysis, LeavesSmallLayoutsAndSpecialCardsAlone)
{
    CardScreen screen(false);
    Card* joker = screen.place(100, 100, CardCategory::Joker);
    Card* a = screen.place(104, 104, CardCategory::Random, 3, Suit::Hearts);
    Card* b = screen.place(300, 100, CardCategory::Random, 4, Suit::Clubs);
    auto three = valuesOf(screen.board->allCards());
    MatchAnalysis::run(screen.board->allCards(), 1, 0, 0);
    EXPECT_EQ(valuesOf(screen.board->allCards()), three);

    Card* key = screen.place(500, 100, CardCategory::Key);
    Card* c = screen.place(200, 300, CardCategory::Random, 3, Suit::Spades);
    MatchAnalysis::run(screen.board->allCards(), 1, 0, 0);
    for (Card* special : { joker, key }) {
        EXPECT_EQ(special->value(), 0);
        EXPECT_EQ(special->suit(), Suit::None);
    }
    std::vector<int> values { a->value(), b->value(), c->value() };
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (std::vector<int> { 3, 3, 4 }));
}

TEST(MatchAnalysis, SameSeedDifficultyAndLayoutGiveTheSameValues)
{
    auto build = [](CardScreen& screen) {
        // Three overlapping rows of twelve cards, values repeating in a fixed pattern.
        for (int row = 0; row < 3; ++row) {
            for (int i = 0; i < 12; ++i)
                screen.place(100 + i * 14 + row * 7, 100 + row * 12, CardCategory::Random, 1 + (i * 5 + row) % 10,
                    (i + row) % 4);
        }
        CardPile* pile = screen.addPile(6, 600, 400);
        int v = 2;
        for (Widget* child : pile->stack(0).children()) {
            static_cast<Card*>(child)->setValue(v);
            static_cast<Card*>(child)->setSuit(Suit::Hearts);
            v += 2;
        }
    };
    for (int difficulty : { 0, 50, 100 }) {
        CardScreen first(false);
        CardScreen second(false);
        build(first);
        build(second);
        auto original = valuesOf(first.board->allCards());
        MatchAnalysis::run(first.board->allCards(), 77, difficulty, 6);
        MatchAnalysis::run(second.board->allCards(), 77, difficulty, 6);
        auto result = valuesOf(first.board->allCards());
        EXPECT_EQ(result, valuesOf(second.board->allCards())) << difficulty;
        if (difficulty == 0) {
            EXPECT_NE(result, original) << "the layout needs exchanges";
        }
        std::sort(original.begin(), original.end());
        std::sort(result.begin(), result.end());
        EXPECT_EQ(result, original) << "the pass only exchanges, difficulty " << difficulty;
    }
}

TEST(MatchAnalysis, ALoneFreeCardIsPairedWithAStockCard)
{
    // A tower of three: only its top 5 is free. The other 5 lies at the bottom, so the pass
    // hands it to a stock card, which the player can then deal and match with the top.
    CardScreen screen(false);
    Card* bottom = screen.place(100, 200, CardCategory::Random, 5, Suit::Clubs);
    Card* middle = screen.place(100, 210, CardCategory::Random, 6, Suit::Clubs);
    Card* top = screen.place(100, 220, CardCategory::Random, 5, Suit::Hearts);
    CardPile* pile = screen.addPile(2, 600, 400);
    auto* stockA = static_cast<Card*>(pile->stack(0).childAt(0));
    auto* stockB = static_cast<Card*>(pile->stack(0).childAt(1));
    stockA->setValue(8);
    stockA->setSuit(Suit::Spades);
    stockB->setValue(9);
    stockB->setSuit(Suit::Spades);

    MatchAnalysis::run(screen.board->allCards(), 21, 0, 2);
    EXPECT_EQ(top->value(), 5);
    EXPECT_EQ(middle->value(), 6);
    Card* planted = stockA->value() == 5 ? stockA : stockB;
    Card* untouched = planted == stockA ? stockB : stockA;
    EXPECT_EQ(planted->value(), 5);
    EXPECT_EQ(planted->suit(), Suit::Clubs);
    EXPECT_EQ(bottom->value(), planted == stockA ? 8 : 9);
    EXPECT_EQ(bottom->suit(), Suit::Spades);
    EXPECT_EQ(untouched->value(), planted == stockA ? 9 : 8);
}
