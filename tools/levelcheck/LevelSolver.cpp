/*
 * Searches depth first for a sequence of moves that reaches the goal, within a budget of
 * positions. A position holds the card in each board place, -1 where it is gone, and the four
 * stacks with their tops at the back. At each step takeSafeMoves() pairs what it can, dead ends
 * and positions seen before are dropped, and the other moves are tried in order on copies. The
 * line is kept as text and as card numbers, and is cut back when a branch fails. Nothing resets
 * the counters or the seen positions, so one object serves one solve().
 */
#include "LevelSolver.h"

#include <algorithm>
#include <map>

namespace quillory {

namespace {

    // Values run 0..14; index by value.
    constexpr int ValueSlots = 16;

}

LevelSolver::LevelSolver(const LevelModel& model, uint64_t budget, Goal goal)
    : m_model(model)
    , m_budget(budget)
    , m_goal(goal)
{
}

LevelSolver::Result LevelSolver::solve()
{
    Position start;
    for (int card : m_model.placeCards)
        start.places.push_back(static_cast<int16_t>(card));
    for (size_t s = 0; s < 4; ++s) {
        for (int card : m_model.pile[s])
            start.pile[s].push_back(static_cast<int16_t>(card));
    }
    Result result;
    result.cleared = search(start, 0);
    result.positions = m_positions;
    // Without a cleared result this tells a spent budget from a search that ran out of moves; the
    // two flags are never set together.
    result.exhausted = m_exhausted;
    if (result.cleared) {
        result.line = m_line;
        result.moves = m_moves;
    }
    return result;
}

bool LevelSolver::boardCleared(const Position& position) const
{
    return std::none_of(position.places.begin(), position.places.end(),
        [this](int16_t card) { return card >= 0 && isPlaying(card); });
}

bool LevelSolver::cleared(const Position& position) const
{
    if (!boardCleared(position))
        return false;
    return m_goal == Goal::ClearBoard
        || std::all_of(position.pile.begin(), position.pile.end(), [](const auto& stack) { return stack.empty(); });
}

// True only for the goal that includes the pile, for example when the last board pair is gone and
// a card is left in the stock. With ClearBoard an empty board is the goal itself.
bool LevelSolver::endsTooEarly(const Position& position) const
{
    return boardCleared(position) && !cleared(position);
}

// Only direct covers count, and a card that is gone covers nothing. The place itself is not tested
// for holding a card, so callers check that first.
bool LevelSolver::isFree(const Position& position, int place) const
{
    for (int above : m_model.coveredBy[static_cast<size_t>(place)]) {
        if (position.places[static_cast<size_t>(above)] >= 0)
            return false;
    }
    return true;
}

// This asks less than isFree(): one point with nothing left over it is enough, so a half-covered
// card passes. A card too small to have sight points is never in sight.
bool LevelSolver::isInSight(const Position& position, int place) const
{
    for (const std::vector<int>& over : m_model.sightings[static_cast<size_t>(place)]) {
        if (std::all_of(over.begin(), over.end(),
                [&](int above) { return position.places[static_cast<size_t>(above)] < 0; }))
            return true;
    }
    return false;
}

bool LevelSolver::hopeless(const Position& position) const
{
    // Without a joker a board card whose value has no second card anywhere stays forever.
    std::array<int, ValueSlots> board {};
    std::array<int, ValueSlots> all {};
    bool joker = false;
    for (int16_t card : position.places) {
        if (card < 0)
            continue;
        if (categoryOf(card) == CardCategory::Joker)
            joker = true;
        if (isPlaying(card)) {
            ++board[static_cast<size_t>(valueOf(card))];
            ++all[static_cast<size_t>(valueOf(card))];
        }
    }
    if (joker)
        return false;
    for (const auto& stack : position.pile) {
        for (int16_t card : stack)
            ++all[static_cast<size_t>(valueOf(card))];
    }
    // One 7 on the board and none in the pile gives the counts 1 and 1, which is hopeless. With
    // another 7 in the stock the second count is 2 and the search goes on.
    for (int v = 0; v < ValueSlots; ++v) {
        if (board[static_cast<size_t>(v)] > 0 && all[static_cast<size_t>(v)] < 2)
            return true;
    }
    return false;
}

// Board items have reserve 0 and reserve items have place -1, which is how removeItem() tells them
// apart. Stock cards are left out, as they cannot be matched before they are dealt.
std::vector<LevelSolver::Item> LevelSolver::freeItems(const Position& position) const
{
    std::vector<Item> items;
    for (size_t p = 0; p < position.places.size(); ++p) {
        if (position.places[p] >= 0 && isFree(position, static_cast<int>(p)))
            items.push_back({ static_cast<int>(p), 0, position.places[p] });
    }
    for (int r = 1; r <= 3; ++r) {
        const auto& stack = position.pile[static_cast<size_t>(r)];
        if (!stack.empty())
            items.push_back({ -1, r, stack.back() });
    }
    return items;
}

int LevelSolver::uncovering(const Position& position, int place) const
{
    // The cards lying under `place` that nothing else still covers.
    if (place < 0)
        return 0;
    int gain = 0;
    for (size_t below = 0; below < static_cast<size_t>(place); ++below) {
        if (position.places[below] < 0)
            continue;
        const auto& over = m_model.coveredBy[below];
        if (std::find(over.begin(), over.end(), place) == over.end())
            continue;
        bool only = true;
        for (int other : over)
            only = only && (other == place || position.places[static_cast<size_t>(other)] < 0);
        // A card that this removal frees counts 2 and one that keeps another cover counts 1, so a
        // place lying on one of each scores 3.
        gain += only ? 2 : 1;
    }
    return gain;
}

// Changes the position and adds to the line, so a caller that gives up has to cut the line back.
// One pair is taken per round, because each may free further cards and outdates the lists.
bool LevelSolver::takeSafeMoves(Position& position)
{
    // A value whose remaining cards all lie free can be paired off without losing anything.
    bool any = false;
    for (bool progress = true; progress && !cleared(position);) {
        progress = false;
        std::array<int, ValueSlots> remaining {};
        for (int16_t card : position.places) {
            if (card >= 0 && isPlaying(card))
                ++remaining[static_cast<size_t>(valueOf(card))];
        }
        // Stock cards and buried reserve cards count too. Four free 5s give 4 against 4 and go in
        // two rounds; with a fifth in the stock it is 4 against 5 and none is paired here.
        for (const auto& stack : position.pile) {
            for (int16_t card : stack)
                ++remaining[static_cast<size_t>(valueOf(card))];
        }
        std::map<int, std::vector<Item>> freeByValue;
        for (const Item& item : freeItems(position)) {
            if (isPlaying(item.card))
                freeByValue[valueOf(item.card)].push_back(item);
        }
        for (const auto& [value, items] : freeByValue) {
            if (items.size() >= 2 && static_cast<int>(items.size()) == remaining[static_cast<size_t>(value)]) {
                Move move { MoveKind::Pair, items[0], items[1] };
                Position next = position;
                apply(next, move);
                // Ending the level before the goal is reached loses everything.
                if (endsTooEarly(next))
                    continue;
                record(move);
                position = std::move(next);
                progress = any = true;
                break;
            }
        }
    }
    return any;
}

// Scores rank moves only within their own group. The groups are joined in a fixed order of keys,
// pairs, the stock, then jokers and magnets, so those two are spent only after the others have
// failed.
std::vector<LevelSolver::Move> LevelSolver::moves(const Position& position) const
{
    std::vector<Move> pairs;
    std::vector<Move> specials;
    const std::vector<Item> items = freeItems(position);
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& a = items[i];
        if (isPlaying(a.card)) {
            for (size_t j = i + 1; j < items.size(); ++j) {
                const Item& b = items[j];
                if (isPlaying(b.card) && valueOf(a.card) == valueOf(b.card))
                    pairs.push_back({ MoveKind::Pair, a, b, uncovering(position, a.place) + uncovering(position, b.place) });
            }
            continue;
        }
        if (a.place < 0)
            continue;
        switch (categoryOf(a.card)) {
        case CardCategory::Key:
            for (size_t p = 0; p < position.places.size(); ++p) {
                int16_t card = position.places[p];
                if (card >= 0 && categoryOf(card) == CardCategory::Lock && isInSight(position, static_cast<int>(p)))
                    specials.push_back({ MoveKind::KeyAndLock, a, { static_cast<int>(p), 0, card },
                        1000 + uncovering(position, static_cast<int>(p)) });
            }
            break;
        case CardCategory::Joker: {
            std::vector<int> values;
            for (const Item& b : items) {
                // One move per value is enough, since a joker sweeps the whole value whichever of
                // its cards it is used on.
                if (!isPlaying(b.card) || std::find(values.begin(), values.end(), valueOf(b.card)) != values.end())
                    continue;
                values.push_back(valueOf(b.card));
                int swept = 0;
                for (int16_t card : position.places)
                    swept += card >= 0 && isPlaying(card) && valueOf(card) == valueOf(b.card);
                specials.push_back({ MoveKind::Joker, a, b, swept });
            }
            break;
        }
        case CardCategory::Magnet:
            for (size_t p = 0; p < position.places.size(); ++p) {
                int16_t card = position.places[p];
                if (card < 0 || !isPlaying(card) || isFree(position, static_cast<int>(p))
                    || !isInSight(position, static_cast<int>(p)))
                    continue;
                int partners = 0;
                for (const Item& b : items)
                    partners += isPlaying(b.card) && valueOf(b.card) == valueOf(card);
                // Two free partners and three covers score 23. The covers are counted as they were
                // at the start, whether or not they are gone by now.
                specials.push_back({ MoveKind::Magnet, a, { static_cast<int>(p), 0, card },
                    partners * 10 + static_cast<int>(m_model.coveredBy[p].size()) });
            }
            break;
        default:
            break;
        }
    }
    auto byScore = [](const Move& x, const Move& y) { return x.score > y.score; };
    std::stable_sort(pairs.begin(), pairs.end(), byScore);
    std::stable_sort(specials.begin(), specials.end(), byScore);

    std::vector<Move> all;
    for (const Move& move : specials) {
        if (move.kind == MoveKind::KeyAndLock)
            all.push_back(move);
    }
    all.insert(all.end(), pairs.begin(), pairs.end());
    // Reserves can be turned back only once the stock is empty, so at most one of these two moves
    // is offered.
    if (!position.pile[0].empty()) {
        all.push_back({ MoveKind::Deal, {}, {} });
    } else if (!position.pile[1].empty() || !position.pile[2].empty() || !position.pile[3].empty()) {
        all.push_back({ MoveKind::Recycle, {}, {} });
    }
    for (const Move& move : specials) {
        if (move.kind != MoveKind::KeyAndLock)
            all.push_back(move);
    }
    return all;
}

void LevelSolver::removeItem(Position& position, const Item& item) const
{
    if (item.place >= 0) {
        position.places[static_cast<size_t>(item.place)] = -1;
    } else if (item.reserve > 0) {
        auto& stack = position.pile[static_cast<size_t>(item.reserve)];
        if (!stack.empty())
            stack.pop_back();
    }
}

void LevelSolver::apply(Position& position, const Move& move) const
{
    switch (move.kind) {
    case MoveKind::Pair:
    case MoveKind::KeyAndLock:
        // Remove the reserve card first when both lie on the same reserve (never the case
        // for two top cards, but harmless).
        removeItem(position, move.a);
        removeItem(position, move.b);
        break;
    case MoveKind::Joker: {
        const int value = valueOf(move.b.card);
        removeItem(position, move.a);
        for (int16_t& card : position.places) {
            if (card >= 0 && isPlaying(card) && valueOf(card) == value)
                card = -1;
        }
        // The sweep reaches cards buried in the stock and reserves as well, and it also takes the
        // card the joker was used on.
        for (auto& stack : position.pile)
            stack.erase(std::remove_if(stack.begin(), stack.end(), [&](int16_t card) { return valueOf(card) == value; }),
                stack.end());
        break;
    }
    // The magnet was free, so the pulled card is free too once it lies in that place.
    case MoveKind::Magnet:
        // The pulled card takes the magnet's place, its turn and its depth.
        position.places[static_cast<size_t>(move.a.place)] = static_cast<int16_t>(move.b.card);
        position.places[static_cast<size_t>(move.b.place)] = -1;
        break;
    case MoveKind::Deal:
        for (size_t r = 1; r <= 3 && !position.pile[0].empty(); ++r) {
            position.pile[r].push_back(position.pile[0].back());
            position.pile[0].pop_back();
        }
        break;
    case MoveKind::Recycle:
        // Going from the third reserve to the first undoes full deals. A stock of a b c d e f,
        // bottom first, deals f e d and then c b a, and is rebuilt here as a b c d e f. Cards
        // matched in between or an uneven last deal change the order.
        while (!position.pile[1].empty() || !position.pile[2].empty() || !position.pile[3].empty()) {
            for (size_t r = 3; r >= 1; --r) {
                if (!position.pile[r].empty()) {
                    position.pile[0].push_back(position.pile[r].back());
                    position.pile[r].pop_back();
                }
            }
        }
        break;
    }
}

// This number alone stands for the position in m_seen. The -2 before each stack is neither a card
// nor the -1 of an empty place, and it keeps a card on one reserve distinct from the same card on
// the next.
uint64_t LevelSolver::hashOf(const Position& position) const
{
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](int v) {
        hash ^= static_cast<uint64_t>(static_cast<uint16_t>(v));
        hash *= 1099511628211ull;
    };
    for (int16_t card : position.places)
        mix(card);
    for (const auto& stack : position.pile) {
        mix(-2);
        for (int16_t card : stack)
            mix(card);
    }
    return hash;
}

// A 7 on board place 12 reads "#12(7)" and a 7 on the second reserve reads "reserve 2(7)".
std::string LevelSolver::describe(const Move& move) const
{
    auto item = [this](const Item& i) {
        std::string where = i.place >= 0 ? "#" + std::to_string(i.place) : "reserve " + std::to_string(i.reserve);
        return where + "(" + std::to_string(valueOf(i.card)) + ")";
    };
    switch (move.kind) {
    case MoveKind::Pair:
        return "pair " + item(move.a) + " " + item(move.b);
    case MoveKind::KeyAndLock:
        return "key " + item(move.a) + " lock " + item(move.b);
    case MoveKind::Joker:
        return "joker " + item(move.a) + " on " + item(move.b);
    case MoveKind::Magnet:
        return "magnet " + item(move.a) + " pulls " + item(move.b);
    case MoveKind::Deal:
        return "deal";
    case MoveKind::Recycle:
        return "recycle";
    }
    return {};
}

// Both lists grow together here and shrink together in truncate(), so one length describes both.
void LevelSolver::record(const Move& move)
{
    m_line.push_back(describe(move));
    m_moves.push_back(structured(move));
}

void LevelSolver::truncate(size_t length)
{
    m_line.resize(length);
    m_moves.resize(length);
}

// Cards are named by number and not by place, because a magnet changes a card's place but not its
// number. LevelReplay uses the numbers as indices into its card list.
LevelSolver::SolutionMove LevelSolver::structured(const Move& move)
{
    using Kind = SolutionMove::Kind;
    switch (move.kind) {
    case MoveKind::Pair:
        return { Kind::Pair, move.a.card, move.b.card };
    case MoveKind::KeyAndLock:
        return { Kind::KeyAndLock, move.a.card, move.b.card };
    case MoveKind::Joker:
        return { Kind::Joker, move.a.card, move.b.card };
    case MoveKind::Magnet:
        return { Kind::Magnet, move.a.card, move.b.card };
    case MoveKind::Deal:
        return { Kind::DealStock, -1, -1 };
    case MoveKind::Recycle:
        return { Kind::RecycleStock, -1, -1 };
    }
    return {};
}

// On success the line is left complete for solve(); on failure it is back at the length it had on
// entry. The position passed in may be changed either way.
bool LevelSolver::search(Position& position, int depth)
{
    if (m_positions >= m_budget) {
        m_exhausted = true;
        return false;
    }
    ++m_positions;
    // The board ends the level the moment its last playing card is gone, so a move that
    // gets there before the goal is a dead end even if the pile's cards could still pair.
    if (endsTooEarly(position))
        return false;
    const size_t lineBefore = m_line.size();
    takeSafeMoves(position);
    if (cleared(position))
        return true;
    // The lookup follows takeSafeMoves(), so positions that differ only in pairs it would take
    // meet as one. It also ends the round of dealing and recycling, which could otherwise repeat
    // without a match.
    if (endsTooEarly(position) || hopeless(position) || !m_seen.insert(hashOf(position)).second) {
        truncate(lineBefore);
        return false;
    }
    for (const Move& move : moves(position)) {
        Position next = position;
        apply(next, move);
        record(move);
        if (search(next, depth + 1))
            return true;
        // The failed call has already removed what it added, so only the move recorded above is
        // left to drop.
        truncate(m_line.size() - 1);
        if (m_exhausted)
            break;
    }
    truncate(lineBefore);
    return false;
}

}
