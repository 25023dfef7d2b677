#pragma once

#include "platform/Rect.h"

#include <cstdint>
#include <vector>

namespace quillory {

class Card;

// The dealer's playability pass. It plays the freshly dealt layout in its head: it takes the
// free cards again and again, looks at the highest-lying one and exchanges values between
// Random cards so that this card can be paired. The difficulty (a percentage) decides how
// many of these steps instead plant a third free card of the same value, so that the player
// has to choose which two to take. Only value and suit of Random cards ever change.
//
// The pass looks at plain card rectangles, not at the rotated outlines the board uses.
class MatchAnalysis {
public:
    // `cards` is the board's card list: the board's cards in drawing order, then the last
    // `pileCardCount` entries, which are the pile's.
    static void run(const std::vector<Card*>& cards, uint32_t seed, int difficulty, int pileCardCount);

private:
    // One card still in play in the simulation.
    struct Entry {
        Card* card { nullptr };
        Rect rect;
        int level { 0 };
        bool inPile { false };
    };

    enum class Outcome { Continue, Stop };

    MatchAnalysis(const std::vector<Card*>& cards, int difficulty, int pileCardCount);

    void play();
    void buildFreeCards();
    Outcome pairingStep();
    Outcome pairWithPile();
    Outcome confusingStep();
    void countStep(bool pairing);

    Card& freeCard(int index) const { return *m_inPlay[static_cast<size_t>(m_free[static_cast<size_t>(index)])].card; }
    int freeValue(int index) const;
    int coverCount(size_t position) const;
    int highestFree() const;
    // Another free card with the value of free card `k`, or -1.
    int freePartner(int k) const;
    // A free card that may give up its value for `value`, starting the choice at `start`;
    // -1 when no free card qualifies.
    int chooseDonor(int start, int value);
    // Makes another free card the partner of free card h: it takes h's value from a Random
    // card elsewhere. Returns the partner's index among the free cards, or -1 when no card
    // may give or take the value (the pass then stops).
    int plantPartner(int h);
    bool isFixedFree(const Card* card) const;
    int openCount() const;
    // The first position in play from `from` whose card has `value`, or -1.
    int find(int from, int value) const;
    // The first Random card in play of `value`, skipping the given positions; -1 if none.
    int findRandom(int value, int skipA, int skipB, int skipC = -1) const;
    void take(int i, int j);
    static void exchange(Card& a, Card& b);

    std::vector<Entry> m_inPlay;
    // The free cards of the current cycle, as positions in play.
    std::vector<int> m_free;
    std::vector<Card*> m_fixedFree;
    int m_pileLeft { 0 };
    int m_stepsLeft { 0 };
    int m_pairingSteps { 0 };
    int m_confusingSteps { 0 };
    bool m_pairingMode { false };
};

}
