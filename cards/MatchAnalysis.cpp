/*
 * Plays a layout through in advance and swaps values between cards, so that pairs come free or a
 * third equal card makes the choice harder. run() seeds the draws and starts one pass; play() then
 * repeats a cycle of listing the free cards, doing one pairing or confusing step and counting it.
 * Cards leave only the simulation's list, m_inPlay, while exchange() changes the real cards. The
 * input must run from the lowest card to the highest, with the pile's cards at the end, because
 * cover and pile membership are read from list positions.
 */
#include "cards/MatchAnalysis.h"

#include "cards/Card.h"
#include "cards/CardPile.h"
#include "cards/DealRandom.h"

#include <algorithm>

namespace quillory {

namespace {

    // Pile cards lie in one of the pile's stacks; their rectangles are the stack's and
    // nothing on the board covers them.
    bool liesInPile(const Card& card)
    {
        const Element* parent = card.parent();
        if (!parent)
            return false;
        if (parent->isKindOf(CardPile::Kind))
            return true;
        return parent->parent() && parent->parent()->isKindOf(CardPile::Kind);
    }

    // The draws that pick a free card stop after this many tries; the choice only starts
    // when some card qualifies, so this is a guard, never the normal way out.
    constexpr int MaxDraws = 1 << 20;

}

void MatchAnalysis::run(const std::vector<Card*>& cards, uint32_t seed, int difficulty, int pileCardCount)
{
    DealRandom::seed(seed + static_cast<uint32_t>(difficulty));
    // Fewer than four cards leave nothing to arrange. The seeding above happens even then, so
    // later draws start from a known point.
    if (cards.size() / 2 <= 1)
        return;
    MatchAnalysis pass(cards, difficulty, pileCardCount);
    pass.play();
}

MatchAnalysis::MatchAnalysis(const std::vector<Card*>& cards, int difficulty, int pileCardCount)
{
    const int halves = static_cast<int>(cards.size() / 2) - 1;
    m_stepsLeft = halves;
    // 20 cards give 9 halves; at difficulty 30 that makes 9 * 30 / 100 = 2 confusing steps and 7
    // pairing steps.
    m_confusingSteps = halves * std::clamp(difficulty, 0, 100) / 100;
    m_pairingSteps = halves - m_confusingSteps;
    m_pairingMode = m_pairingSteps > 0;
    m_pileLeft = std::clamp(pileCardCount, 0, static_cast<int>(cards.size()));

    // A card's stacking level is one above the highest earlier card it overlaps.
    m_inPlay.reserve(cards.size());
    for (Card* card : cards) {
        Entry entry { card, card->rect(), 0, liesInPile(*card) };
        for (const Entry& below : m_inPlay) {
            if (below.rect.intersects(entry.rect))
                entry.level = std::max(entry.level, below.level + 1);
        }
        m_inPlay.push_back(entry);
    }
}

void MatchAnalysis::play()
{
    while (m_pileLeft < static_cast<int>(m_inPlay.size())) {
        buildFreeCards();
        if (m_free.empty())
            return;
        const bool pairing = m_pairingMode;
        Outcome outcome = pairing ? pairingStep() : confusingStep();
        if (outcome == Outcome::Stop)
            return;
        countStep(pairing);
        // Only a step that exchanges cards lowers m_stepsLeft, so this limits the exchanges and
        // not the pairs taken.
        if (m_stepsLeft < 1)
            return;
    }
}

int MatchAnalysis::coverCount(size_t position) const
{
    const Entry& entry = m_inPlay[position];
    if (entry.inPile)
        return 0;
    int count = 0;
    // Later entries lie above earlier ones. Taken cards have been erased from the list, so they no
    // longer cover anything.
    for (size_t i = position + 1; i < m_inPlay.size(); ++i) {
        if (m_inPlay[i].rect.intersects(entry.rect))
            ++count;
    }
    return count;
}

void MatchAnalysis::buildFreeCards()
{
    m_free.clear();
    // The last m_pileLeft entries are the pile's and stay out of m_free. The size is read anew
    // each round because the erase below shrinks the list.
    for (size_t i = 0; i + static_cast<size_t>(m_pileLeft) < m_inPlay.size(); ++i) {
        if (coverCount(i) > 0)
            continue;
        Card& card = *m_inPlay[i].card;
        if (!isPlayingCard(card.category())) {
            // A free special card leaves the simulation; the card that moves into its
            // place is looked at in the next cycle.
            m_inPlay.erase(m_inPlay.begin() + static_cast<std::ptrdiff_t>(i));
            // The positions already in m_free are lower than i, so the erase does not shift them.
            continue;
        }
        if (card.category() == CardCategory::Fixed)
            m_fixedFree.push_back(&card);
        m_free.push_back(static_cast<int>(i));
    }
}

void MatchAnalysis::countStep(bool pairing)
{
    // The modes alternate while both have steps left, then the remaining one carries on: 7 pairing
    // and 2 confusing steps run as P C P C P P P P P if the pass lasts that long.
    if (pairing) {
        --m_pairingSteps;
        if (m_confusingSteps > 0)
            m_pairingMode = false;
    } else {
        --m_confusingSteps;
        if (m_pairingSteps > 0)
            m_pairingMode = true;
    }
}

int MatchAnalysis::freeValue(int index) const
{
    return freeCard(index).value();
}

int MatchAnalysis::highestFree() const
{
    // Among equal levels the earliest card wins. play() has already returned if m_free is empty,
    // so index 0 exists.
    int best = 0;
    for (size_t i = 1; i < m_free.size(); ++i) {
        if (m_inPlay[static_cast<size_t>(m_free[i])].level > m_inPlay[static_cast<size_t>(m_free[static_cast<size_t>(best)])].level)
            best = static_cast<int>(i);
    }
    return best;
}

// Takes and returns an index into m_free, with -1 for no partner. take() wants positions in
// m_inPlay, so callers translate through m_free first.
int MatchAnalysis::freePartner(int k) const
{
    const int value = freeValue(k);
    for (int i = 0; i < static_cast<int>(m_free.size()); ++i) {
        if (i != k && freeValue(i) == value)
            return i;
    }
    return -1;
}

bool MatchAnalysis::isFixedFree(const Card* card) const
{
    return std::find(m_fixedFree.begin(), m_fixedFree.end(), card) != m_fixedFree.end();
}

int MatchAnalysis::openCount() const
{
    return static_cast<int>(m_free.size()) - static_cast<int>(m_fixedFree.size());
}

// Finds a free card whose value may be replaced: it must differ from `value` and not be listed in
// m_fixedFree. A qualifying `start` is used without a draw; otherwise random draws repeat until
// one qualifies.
int MatchAnalysis::chooseDonor(int start, int value)
{
    const int count = static_cast<int>(m_free.size());
    auto qualifies = [&](int i) { return freeValue(i) != value && !isFixedFree(&freeCard(i)); };
    bool any = false;
    for (int i = 0; i < count && !any; ++i)
        any = qualifies(i);
    if (!any)
        return -1;
    int e = std::clamp(start, 0, count - 1);
    for (int draws = 0; !qualifies(e); ++draws) {
        if (draws == MaxDraws)
            return -1;
        e = DealRandom::below(count);
    }
    return e;
}

int MatchAnalysis::find(int from, int value) const
{
    for (int i = std::max(from, 0); i < static_cast<int>(m_inPlay.size()); ++i) {
        if (m_inPlay[static_cast<size_t>(i)].card->value() == value)
            return i;
    }
    return -1;
}

// Returns the first match in list order, as a position in m_inPlay. Random is the card's category
// here; nothing is drawn.
int MatchAnalysis::findRandom(int value, int skipA, int skipB, int skipC) const
{
    for (int m = find(0, value); m != -1; m = find(m + 1, value)) {
        if (m == skipA || m == skipB || m == skipC)
            continue;
        if (m_inPlay[static_cast<size_t>(m)].card->category() == CardCategory::Random)
            return m;
    }
    return -1;
}

void MatchAnalysis::take(int i, int j)
{
    for (int position : { i, j }) {
        auto found = std::find(m_fixedFree.begin(), m_fixedFree.end(), m_inPlay[static_cast<size_t>(position)].card);
        if (found != m_fixedFree.end())
            m_fixedFree.erase(found);
    }
    // The higher position goes first: with 3 and 7, erasing 3 would move the other card to 6.
    // Afterwards the positions in m_free are out of date until buildFreeCards() runs again.
    m_inPlay.erase(m_inPlay.begin() + std::max(i, j));
    m_inPlay.erase(m_inPlay.begin() + std::min(i, j));
}

// Swaps instead of overwriting, so the layout as a whole keeps the same values and suits. Each
// card keeps its category and its place.
void MatchAnalysis::exchange(Card& a, Card& b)
{
    const int value = a.value();
    const int suit = a.suit();
    a.setValue(b.value());
    a.setSuit(b.suit());
    b.setValue(value);
    b.setSuit(suit);
}

MatchAnalysis::Outcome MatchAnalysis::pairingStep()
{
    const int k = highestFree();
    const int p = freePartner(k);
    if (p != -1) {
        take(m_free[static_cast<size_t>(k)], m_free[static_cast<size_t>(p)]);
        return Outcome::Continue;
    }
    if (openCount() < 2)
        return pairWithPile();

    // Give a free card the highest card's value, taking it from a Random card elsewhere.
    const int h = k;
    const int e = plantPartner(h);
    if (e == -1)
        return Outcome::Stop;
    take(m_free[static_cast<size_t>(h)], m_free[static_cast<size_t>(e)]);
    return Outcome::Continue;
}

int MatchAnalysis::plantPartner(int h)
{
    const int value = freeValue(h);
    const int count = static_cast<int>(m_free.size());
    int start = 0;
    if (count >= 2) {
        // Keeps the start off h itself: with 5 free cards h = 1 starts at 3, and h = 3 would reach
        // 5 and wraps to 0; with 2 free cards h = 0 starts at 1.
        start = h + 2;
        if (start >= count)
            start = h == 0 ? 1 : 0;
    }
    const int e = chooseDonor(start, value);
    if (e == -1)
        return -1;
    const int m = findRandom(value, m_free[static_cast<size_t>(h)], m_free[static_cast<size_t>(e)]);
    // No other Random card holds the value: nothing may be exchanged with a card that
    // failed the test, so the pass ends here.
    if (m == -1)
        return -1;
    // Card e now matches card h, and the card at m carries e's former value.
    exchange(*m_inPlay[static_cast<size_t>(m)].card, freeCard(e));
    --m_stepsLeft;
    return e;
}

// Pairs a free board card with one from the pile, planting the value in a drawn pile card if none
// holds it. Each successful way lowers m_pileLeft, since the list has lost an entry from its pile
// part.
MatchAnalysis::Outcome MatchAnalysis::pairWithPile()
{
    const int h = m_free.size() > 1 ? highestFree() : 0;
    const int value = freeValue(h);
    const int hAt = m_free[static_cast<size_t>(h)];
    // With 40 entries and 12 pile cards left, the pile fills positions 28 to 39.
    const int pileStart = static_cast<int>(m_inPlay.size()) - m_pileLeft;
    const int m = find(pileStart, value);
    if (m != -1) {
        take(hAt, m);
        --m_pileLeft;
        return Outcome::Continue;
    }
    if (m_pileLeft <= 0)
        return Outcome::Stop;
    const int n = pileStart + DealRandom::below(m_pileLeft);
    // The search above found no pile card of this value, so a match here lies on the board.
    const int q = findRandom(value, n, hAt);
    if (q == -1 || m_inPlay[static_cast<size_t>(n)].card->category() != CardCategory::Random)
        return Outcome::Stop;
    exchange(*m_inPlay[static_cast<size_t>(q)].card, *m_inPlay[static_cast<size_t>(n)].card);
    --m_stepsLeft;
    take(hAt, n);
    --m_pileLeft;
    return Outcome::Continue;
}

// Takes a free pair but tries to leave a third card of its value behind. With 5, 5, 8 and 9 free,
// the 8 or the 9 may become a 5 by exchange with a Random 5 elsewhere; the first two 5s then go
// and the planted one stays.
MatchAnalysis::Outcome MatchAnalysis::confusingStep()
{
    const int k = highestFree();
    const int p = freePartner(k);
    const int count = static_cast<int>(m_free.size());
    if (p == -1) {
        if (openCount() < 2)
            return Outcome::Stop;
        // Plant a free partner for the highest card and leave the pair for the next cycle.
        const int h = count > 1 ? k : 0;
        return plantPartner(h) == -1 ? Outcome::Stop : Outcome::Continue;
    }

    const int value = freeValue(k);
    const int kAt = m_free[static_cast<size_t>(k)];
    const int pAt = m_free[static_cast<size_t>(p)];
    bool third = false;
    for (int i = 0; i < count && !third; ++i)
        third = i != k && i != p && freeValue(i) == value;
    // An equal third card already gives the player a choice, and with only two free cards there is
    // none left to change.
    if (third || count <= 2 || openCount() < 2) {
        take(kAt, pAt);
        return Outcome::Continue;
    }
    bool fixedHoldsValue = std::any_of(m_fixedFree.begin(), m_fixedFree.end(),
        [value](const Card* card) { return card->value() == value; });
    if (openCount() == 2 && !fixedHoldsValue) {
        take(kAt, pAt);
        return Outcome::Continue;
    }
    // Make a third free card of the pair's value, so the player has to choose.
    const int q = chooseDonor(highestFree(), value);
    const int m = q == -1 ? -1 : findRandom(value, kAt, pAt, m_free[static_cast<size_t>(q)]);
    if (m != -1) {
        Card& planted = freeCard(q);
        exchange(*m_inPlay[static_cast<size_t>(m)].card, planted);
        // Listed here, the planted card is passed over by chooseDonor() and keeps its new value
        // while it stays listed.
        m_fixedFree.push_back(&planted);
        --m_stepsLeft;
    }
    // The pair leaves even when no third card could be planted.
    take(kAt, pAt);
    return Outcome::Continue;
}

}
