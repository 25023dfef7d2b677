#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace quillory {

class Card;
class CardBoard;

// What one deal works with.
struct DealRequest {
    int seed { 0 };
    int difficulty { 0 };
    int pileCardCount { 0 };
};

// One (value, suit) waiting to be handed to a Random card.
struct PoolEntry {
    int value { 0 };
    int suit { -1 };
    bool operator==(const PoolEntry& other) const { return value == other.value && suit == other.suit; }
};

// Gives the Random cards of a level their values and suits: whole decks, then half decks of
// two suits, then pairs in two further suits, shuffled so that neighbours rarely repeat a
// value; then the playability pass and the fix that keeps equal values apart in the stock.
// Also redistributes the values of the cards in play for a shuffle.
class Dealer {
public:
    // Deals the board's Random cards that hold no value yet.
    static void deal(CardBoard& board);
    // The same over a card list whose last `request.pileCardCount` entries are the
    // pile's. Seed 0 takes the millisecond tick count.
    static void deal(const std::vector<Card*>& cards, const DealRequest& request);

    // Redistributes the values among the Random cards still in play, seeded by the tick
    // count, then runs the playability pass.
    static void shuffleValues(CardBoard& board);
    static void shuffleValues(const std::vector<Card*>& cards, int pileCardCount, uint32_t seed);

    // The pool for `count` cards, drawing suits from the shared generator.
    static std::deque<PoolEntry> fillPool(int count);
    // Shuffles so that no entry repeats the value of the one or two entries before it
    // where that can be avoided.
    static void shufflePool(std::deque<PoolEntry>& pool);
    // Keeps every stock card's value different from the two cards below it.
    static void fixStockOrder(const std::vector<Card*>& cards, int pileCardCount);
};

}
