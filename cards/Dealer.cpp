/*
 * Hands values and suits to the Random cards of a level, and later moves them around for a
 * shuffle. A deal seeds the shared generator, builds a pool sized to the open cards, shuffles it,
 * hands it out in list order, runs the match analysis and last repairs the stock at the end of the
 * list. The result depends on the order and number of draws as well as on the seed, so an added or
 * dropped draw changes what existing seeds deal. Cards keep their places in the list; only values
 * and suits move.
 */
#include "cards/Dealer.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/DealRandom.h"
#include "cards/MatchAnalysis.h"
#include "platform/Ticks.h"

#include <algorithm>
#include <array>

namespace quillory {

namespace {

    // The thirteen values of one suit. 11 is not among them, so a value is no index into this
    // table.
    constexpr std::array<int, 13> Values { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14 };

    // Rounds of repair one stock triple may take before the fix gives up. Two equal cards
    // in a stock of three can only trade places with the third, forever; the fix then
    // leaves the rest of the stock as it is.
    constexpr int MaxRepairRounds = 64;

    void swapValues(Card& a, Card& b)
    {
        const int value = a.value();
        const int suit = a.suit();
        a.setValue(b.value());
        a.setSuit(b.suit());
        b.setValue(value);
        b.setSuit(suit);
    }

    void appendSuit(std::deque<PoolEntry>& pool, int suit)
    {
        for (int value : Values)
            pool.push_back({ value, suit });
    }

    // A suit drawn until it differs from every suit in `avoid`.
    int drawSuitOtherThan(std::initializer_list<int> avoid)
    {
        // Ends only while `avoid` leaves one of the four suits free; the calls below name three at
        // most.
        int suit = DealRandom::below(4);
        while (std::find(avoid.begin(), avoid.end(), suit) != avoid.end())
            suit = DealRandom::below(4);
        return suit;
    }

    int pileCount(const CardBoard& board)
    {
        return board.pile() ? board.pile()->cardCount() : 0;
    }

}

void Dealer::deal(CardBoard& board)
{
    DealRequest request { board.seed(), board.difficulty(), pileCount(board) };
    deal(board.allCards(), request);
}

void Dealer::deal(const std::vector<Card*>& cards, const DealRequest& request)
{
    const uint32_t seed = request.seed != 0 ? static_cast<uint32_t>(request.seed) : millisecondTicks();
    DealRandom::seed(seed);

    int open = 0;
    for (const Card* card : cards) {
        // The same test as in the loop that hands out the pool, so cards that already hold a value
        // neither count nor change.
        if (card->category() == CardCategory::Random && card->value() == 0)
            ++open;
    }
    std::deque<PoolEntry> pool = fillPool(open);
    shufflePool(pool);
    // No open card, or a single one, gives an empty pool; the analysis and the stock repair are
    // then skipped too.
    if (pool.empty())
        return;
    for (Card* card : cards) {
        if (pool.empty())
            break;
        if (card->category() != CardCategory::Random || card->value() != 0)
            continue;
        card->setValue(pool.front().value);
        card->setSuit(pool.front().suit);
        pool.pop_front();
    }
    const int pileCards = std::clamp(request.pileCardCount, 0, static_cast<int>(cards.size()));
    MatchAnalysis::run(cards, seed, request.difficulty, pileCards);
    fixStockOrder(cards, pileCards);
}

// For 90 cards this gives one deck (52), one half deck (26) and six pairs (12). Decks add four
// cards of each value, half decks and pairs two, so each value occurs an even number of times. An
// odd count leaves the pool one entry short.
std::deque<PoolEntry> Dealer::fillPool(int count)
{
    std::deque<PoolEntry> pool;
    if (count <= 0)
        return pool;
    const int decks = count / 52;
    for (int deck = 0; deck < decks; ++deck) {
        for (int suit = 0; suit < 4; ++suit)
            appendSuit(pool, suit);
    }
    const int halves = (count - 52 * decks) / 26;
    // Without a half deck both "last" suits count as spades, so the pairs never are.
    int lastA = 0;
    int lastB = 0;
    for (int half = 0; half < halves; ++half) {
        lastA = DealRandom::below(4);
        lastB = drawSuitOtherThan({ lastA });
        appendSuit(pool, lastA);
        appendSuit(pool, lastB);
    }
    const int rest = count - 26 * halves - 52 * decks;
    if (rest > 0) {
        const int c = drawSuitOtherThan({ lastA, lastB });
        const int d = drawSuitOtherThan({ lastA, lastB, c });
        std::vector<int> values(Values.begin(), Values.end());
        // Fewer than 26 cards are left here, so at most 12 pairs are drawn. Each drawn value is
        // erased, so the thirteen values suffice and no two of these pairs share one.
        for (int pair = 0; pair < rest / 2; ++pair) {
            const int index = DealRandom::below(static_cast<int>(values.size()));
            const int value = values[static_cast<size_t>(index)];
            values.erase(values.begin() + index);
            pool.push_back({ value, c });
            pool.push_back({ value, d });
        }
    }
    return pool;
}

void Dealer::shufflePool(std::deque<PoolEntry>& pool)
{
    const int size = static_cast<int>(pool.size());
    if (size <= 1)
        return;
    auto value = [&pool](int i) { return pool[static_cast<size_t>(i)].value; };
    // Position i takes a random entry from i to the end, which leaves the earlier ones settled.
    // The last position gets whatever remains, unchecked.
    for (int i = 0; i <= size - 2; ++i) {
        const int remaining = size - i;
        int c = i + DealRandom::below(remaining);
        if (i > 0) {
            const int p1 = i - 1;
            // Pools of five or fewer, and position 1, compare with one predecessor only.
            // Otherwise, after 7 and 9, both a 7 and a 9 are drawn again.
            const int p2 = (size > 5 && i > 1) ? i - 2 : p1;
            auto differs = [&](int at) { return value(at) != value(p1) && value(at) != value(p2); };
            // Redrawing ends only if some later entry differs, so this is established first.
            // Otherwise the first draw stands, even if it repeats a value.
            bool possible = false;
            for (int at = size - 1; at >= i + 1 && !possible; --at)
                possible = differs(at);
            if (possible) {
                for (;;) {
                    if (differs(c))
                        break;
                    if (c != i && i == size - 2)
                        break;
                    c = i + DealRandom::below(remaining);
                }
            }
        }
        if (c != i)
            std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(c)]);
    }
}

void Dealer::fixStockOrder(const std::vector<Card*>& cards, int pileCardCount)
{
    const int size = static_cast<int>(cards.size());
    if (pileCardCount < 3 || pileCardCount > size)
        return;
    const int base = size - pileCardCount;
    auto at = [&cards](int i) -> Card& { return *cards[static_cast<size_t>(i)]; };

    // Swaps `card` with a random stock card whose value differs from `avoid`; false when
    // every stock card holds that value.
    auto replace = [&](Card& card, int avoid) {
        // Without this scan the redraw loop below would never end in a stock of one single value.
        bool any = false;
        for (int i = base; i < size && !any; ++i)
            any = at(i).value() != avoid;
        if (!any)
            return false;
        int index = base + DealRandom::below(pileCardCount);
        while (at(index).value() == avoid)
            index = base + DealRandom::below(pileCardCount);
        swapValues(at(index), card);
        return true;
    };

    // The lowest card of each three, a, is the reference for b and c. With 4, 4, 7, 9, b may trade
    // with the 9, giving 4, 9, 7, 4. The replacement never has a's value, so a itself is not
    // moved.
    for (int i = base + 2; i < size; ++i) {
        Card& a = at(i - 2);
        Card& b = at(i - 1);
        Card& c = at(i);
        int rounds = 0;
        while (b.value() == a.value() || c.value() == a.value()) {
            if (++rounds > MaxRepairRounds)
                return;
            if (b.value() == a.value() && !replace(b, a.value()))
                return;
            // Tested again after b's swap, which may have changed c.
            if (c.value() == a.value() && !replace(c, a.value()))
                return;
        }
    }
}

void Dealer::shuffleValues(CardBoard& board)
{
    shuffleValues(board.allCards(), pileCount(board), millisecondTicks());
}

void Dealer::shuffleValues(const std::vector<Card*>& cards, int pileCardCount, uint32_t seed)
{
    DealRandom::seed(seed);
    const int size = static_cast<int>(cards.size());
    int left = size;
    int fixed = 0;
    for (const Card* card : cards) {
        if (card->category() != CardCategory::Random)
            ++fixed;
    }
    // `left` is the number of cards from j on and `fixed` the non-Random ones among them. Once the
    // two are equal, no Random card remains to be moved.
    for (int j = 0; j < size - 1 && left > fixed; ++j, --left) {
        Card& card = *cards[static_cast<size_t>(j)];
        if (card.category() != CardCategory::Random) {
            --fixed;
            continue;
        }
        // Draws that hit a non-Random card are repeated. Offset 0 is this Random card itself, so a
        // valid draw always exists.
        int r = DealRandom::below(left);
        while (cards[static_cast<size_t>(j + r)]->category() != CardCategory::Random)
            r = DealRandom::below(left);
        if (r > 0)
            swapValues(card, *cards[static_cast<size_t>(j + r)]);
    }
    MatchAnalysis::run(cards, seed, 0, std::clamp(pileCardCount, 0, size));
}

}
