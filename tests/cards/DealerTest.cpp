/*
 * Checks how cards get their values, at two levels. Board tests lay out cards, set a seed and
 * difficulty, then read the values back from the board; pool tests seed DealRandom and call
 * Dealer's static functions directly. Both rest on one shared random sequence, so the pool tests
 * seed it before drawing. Results are compared in card order where the exact deal matters, and
 * sorted where just the set of cards handed out must match.
 */
#include "cards/Dealer.h"

#include "CardFixtures.h"
#include "cards/DealRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

using namespace quillory;
using namespace quillory::testing;

namespace {

using Pairs = std::vector<std::pair<int, int>>;

// Keeps the order of the cards passed in, so comparing two results also checks which card holds
// which value.
Pairs randomValues(const std::vector<Card*>& cards)
{
    Pairs values;
    for (const Card* card : cards) {
        if (card->category() == CardCategory::Random)
            values.emplace_back(card->value(), card->suit());
    }
    return values;
}

// Works on its own copy, so the caller's list keeps its order. Sorting both sides turns a
// comparison into one of contents, with duplicates still counted.
Pairs sorted(Pairs values)
{
    std::sort(values.begin(), values.end());
    return values;
}

// `count` Random cards in overlapping rows of ten.
void placeRows(CardScreen& screen, int count)
{
    // Each row starts 6 further right and 18 lower than the last: card 13 lands at x = 60 + 45 + 6
    // = 111, y = 78.
    for (int i = 0; i < count; ++i)
        screen.place(60 + (i % 10) * 15 + (i / 10) * 6, 60 + (i / 10) * 18, CardCategory::Random);
}

Pairs fullDeck()
{
    Pairs deck;
    for (int suit = 0; suit < 4; ++suit) {
        // The value 11 is skipped, which leaves 13 values per suit and 52 pairs in all.
        for (int value : { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14 })
            deck.emplace_back(value, suit);
    }
    return deck;
}

}

TEST(Dealer, SeedFiveDealsTheSameTwice)
{
    CardScreen first(false);
    CardScreen second(false);
    for (CardScreen* screen : { &first, &second }) {
        placeRows(*screen, 34);
        screen->addPile(10, 600, 400);
        // There is no deal() call before the values are read: the cards must already be placed
        // here, because they are expected to hold values once seed and difficulty are set.
        screen->board->setSeed(5);
        screen->board->setDifficulty(40);
    }
    Pairs dealt = randomValues(first.board->allCards());
    EXPECT_EQ(dealt, randomValues(second.board->allCards()));
    for (const auto& [value, suit] : dealt) {
        EXPECT_NE(value, 0);
        EXPECT_NE(value, 11);
        EXPECT_GE(suit, 0);
    }
    // Dealing again finds no card without a value and changes nothing.
    first.board->deal();
    EXPECT_EQ(randomValues(first.board->allCards()), dealt);
}

TEST(Dealer, FiftyTwoRandomCardsGetOneFullDeck)
{
    CardScreen screen(false);
    placeRows(screen, 52);
    screen.board->setSeed(9);
    screen.board->setDifficulty(30);
    // The order depends on the seed, so both sides are sorted; equality then means each of the 52
    // pairs was dealt exactly once.
    EXPECT_EQ(sorted(randomValues(screen.board->allCards())), sorted(fullDeck()));
}

TEST(Dealer, PoolsOfHalfDecksAndPairsUseTheRightSuits)
{
    for (uint32_t seed : { 1u, 2u, 3u, 4u, 5u, 99u, 12345u }) {
        DealRandom::seed(seed);
        std::deque<PoolEntry> half = Dealer::fillPool(26);
        ASSERT_EQ(half.size(), 26u);
        std::map<int, std::set<int>> valuesBySuit;
        for (const PoolEntry& entry : half)
            valuesBySuit[entry.suit].insert(entry.value);
        // Sets drop duplicates, so two suits with 13 distinct values each account for all 26
        // entries without a repeat.
        ASSERT_EQ(valuesBySuit.size(), 2u) << seed;
        for (const auto& [suit, values] : valuesBySuit)
            EXPECT_EQ(values.size(), 13u) << seed;

        // Seeding again makes this pool independent of how many draws the one above used.
        DealRandom::seed(seed);
        std::deque<PoolEntry> pairs = Dealer::fillPool(6);
        ASSERT_EQ(pairs.size(), 6u);
        std::map<int, std::set<int>> suitsByValue;
        for (const PoolEntry& entry : pairs) {
            EXPECT_NE(entry.suit, Suit::Spades) << seed;
            suitsByValue[entry.value].insert(entry.suit);
        }
        // Six entries make three pairs: three different values, each in the same two suits. This
        // assertion also guarantees that begin() below points at an element.
        ASSERT_EQ(suitsByValue.size(), 3u) << seed;
        std::set<int> suitPair = suitsByValue.begin()->second;
        for (const auto& [value, suits] : suitsByValue)
            EXPECT_EQ(suits, suitPair) << seed;
        EXPECT_EQ(suitPair.size(), 2u);

        // Past a half deck the pairs avoid both of its suits; an odd card stays undealt.
        DealRandom::seed(seed);
        std::deque<PoolEntry> mixed = Dealer::fillPool(52 + 26 + 5);
        // Of 83 cards asked for, 52 form a full deck, 26 a half deck and 4 two pairs, giving 82.
        ASSERT_EQ(mixed.size(), 52u + 26u + 4u);
        // The half deck fills 52 to 77. Reading one entry from each block of 13 relies on its
        // suits being stored one after the other.
        std::set<int> halfSuits { mixed[52].suit, mixed[65].suit };
        for (size_t i = 78; i < mixed.size(); ++i)
            EXPECT_EQ(halfSuits.count(mixed[i].suit), 0u) << seed;
    }
    // A single card cannot form a pair, so a request for one yields the same empty pool as a
    // request for none.
    EXPECT_TRUE(Dealer::fillPool(0).empty());
    EXPECT_TRUE(Dealer::fillPool(1).empty());
}

TEST(Dealer, PoolShuffleKeepsNeighboursApart)
{
    for (uint32_t seed : { 1u, 7u, 42u, 2024u }) {
        DealRandom::seed(seed);
        std::deque<PoolEntry> pool = Dealer::fillPool(52);
        Dealer::shufflePool(pool);
        Pairs shuffled;
        for (const PoolEntry& entry : pool)
            shuffled.emplace_back(entry.value, entry.suit);
        // The shuffle may reorder entries but must not lose, add or change one.
        EXPECT_EQ(sorted(shuffled), sorted(fullDeck()));
        // The last two entries may have no choice left; every earlier one avoids the two
        // before it.
        for (size_t i = 2; i + 2 < pool.size(); ++i) {
            // With 52 entries i runs from 2 to 49, which leaves out the last two.
            EXPECT_NE(pool[i].value, pool[i - 1].value) << seed << " at " << i;
            EXPECT_NE(pool[i].value, pool[i - 2].value) << seed << " at " << i;
        }
    }
}

TEST(Dealer, ShuffleKeepsTheRandomCardsValuesAndLeavesTheOthers)
{
    CardScreen screen(false);
    placeRows(screen, 20);
    Card* fixed = screen.place(500, 300, CardCategory::Fixed, 11 + 1, Suit::Hearts);
    Card* joker = screen.place(560, 300, CardCategory::Joker);
    // This Random card follows the Fixed and Joker cards, so the shuffle has to step over them
    // rather than treat the Random cards as one unbroken run.
    screen.place(620, 300, CardCategory::Random);
    screen.addPile(5, 600, 450);
    screen.board->setSeed(3);
    screen.board->setDifficulty(0);
    Pairs before = randomValues(screen.board->allCards());
    for (uint32_t seed : { 1u, 500u, 77777u }) {
        // The 5 equals the size of the pile added above. Each round shuffles what the previous one
        // left, so a lost value would still show up later.
        Dealer::shuffleValues(screen.board->allCards(), 5, seed);
        EXPECT_EQ(sorted(randomValues(screen.board->allCards())), sorted(before)) << seed;
        EXPECT_EQ(fixed->value(), 12);
        EXPECT_EQ(fixed->suit(), Suit::Hearts);
        EXPECT_EQ(joker->value(), 0);
    }
    // The sorted checks would also pass if nothing moved; this unsorted one proves that the cards
    // did change places.
    EXPECT_NE(randomValues(screen.board->allCards()), before);
    screen.board->shuffleValues();
    EXPECT_EQ(sorted(randomValues(screen.board->allCards())), sorted(before));
}

TEST(Dealer, AllFixedLayoutIsNotTouched)
{
    CardScreen screen(false);
    for (int i = 0; i < 8; ++i)
        screen.place(100 + i * 10, 100, CardCategory::Fixed, 1 + i % 4, i % 4);
    // The pairs are gathered by hand because randomValues skips Fixed cards and would compare two
    // empty lists.
    Pairs before;
    for (const Card* card : screen.board->allCards())
        before.emplace_back(card->value(), card->suit());
    screen.board->setSeed(5);
    screen.board->setDifficulty(100);
    Pairs after;
    for (const Card* card : screen.board->allCards())
        after.emplace_back(card->value(), card->suit());
    EXPECT_EQ(after, before);
}

TEST(Dealer, StockOrderFixKeepsEqualValuesApart)
{
    struct Case {
        std::vector<int> stock;
        bool cleanable;
    };
    // Three fives among eight cards can be spread out, for example 5 7 8 5 9 10 5 2.
    const std::vector<Case> cases {
        { { 5, 5, 5, 7, 8, 9, 10, 2 }, true },
        // Two equal cards among three can only trade places: the fix must give up.
        { { 5, 5, 7 }, false },
        // Every card holds the value to avoid.
        { { 4, 4, 4, 4 }, false },
    };
    for (const Case& test : cases) {
        CardScreen screen(false);
        screen.place(100, 100, CardCategory::Random, 1, Suit::Hearts);
        CardPile* pile = screen.addPile(static_cast<int>(test.stock.size()), 600, 450);
        for (size_t i = 0; i < test.stock.size(); ++i) {
            // The stock is written straight into stack 0, the cards not yet dealt, so each case
            // starts from a known order.
            auto* card = static_cast<Card*>(pile->stack(0).childAt(static_cast<int32_t>(i)));
            card->setValue(test.stock[i]);
            card->setSuit(Suit::Clubs);
        }
        DealRandom::seed(8);
        std::vector<Card*> cards = screen.board->allCards();
        // The list has one more card than the count passed: the placed card at index 0 is not part
        // of the stock and must keep its value of 1.
        Dealer::fixStockOrder(cards, static_cast<int>(test.stock.size()));
        std::vector<int> values;
        for (size_t i = 1; i < cards.size(); ++i)
            values.push_back(cards[i]->value());
        std::vector<int> expected = test.stock;
        std::vector<int> got = values;
        std::sort(expected.begin(), expected.end());
        std::sort(got.begin(), got.end());
        // Whether or not the fix succeeds, the stock must still hold the same values.
        EXPECT_EQ(got, expected);
        bool clean = true;
        for (size_t i = 2; i < values.size(); ++i)
            clean = clean && values[i] != values[i - 2] && values[i - 1] != values[i - 2];
        // Each step above compares a value with the two after it. For 5 5 7 the check fails at i =
        // 2, since the first two values are equal.
        EXPECT_EQ(clean, test.cleanable) << test.stock.size();
        EXPECT_EQ(cards[0]->value(), 1);
    }
}
