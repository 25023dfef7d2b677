#pragma once

#include "LevelModel.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

namespace quillory {

// Proves that a dealt level can be cleared: a depth-first search over the moves the game
// allows (free pairs, the reserves' top cards, stock deals and recycling, jokers, keys with
// locks, magnets), with moves that cannot spoil anything taken at once and positions seen
// before skipped. The level is cleared when no Fixed or Random card is left on the board,
// which is when the board itself ends the level.
//
// FIXME: the match rules are modelled here rather than played through the board's presses,
// which need the undo box's flights and the frame cycle to settle; they follow
// CardBoard::matchKind and the undo box's taking in of pairs and must change with them.
class LevelSolver {
public:
    // One move of a clearing line in a form a player (or a test) can carry out: the cards
    // to press, as indexes into the board's card list as it lies when play begins (the
    // board's cards in child order, then the pile's stacks, stock first, each from the
    // bottom), or a press on the stock.
    struct SolutionMove {
        enum class Kind {
            // Press `first`, then `second`.
            Pair,
            KeyAndLock,
            // The joker `first`, then a card of the value to sweep, `second`.
            Joker,
            // The magnet `first`, then the covered card it pulls, `second`.
            Magnet,
            // A press on the stock: three cards onto the reserves.
            DealStock,
            // A press on the empty stock: the reserves go back into it.
            RecycleStock,
        };
        Kind kind { Kind::Pair };
        int first { -1 };
        int second { -1 };
    };

    struct Result {
        bool cleared { false };
        // Positions looked at, and whether the search ran out of its budget.
        uint64_t positions { 0 };
        bool exhausted { false };
        // The moves of the clearing line, in order, as readable words.
        std::vector<std::string> line;
        // The same moves, structured.
        std::vector<SolutionMove> moves;
    };

    // What counts as the end: the board cleared, as the game ends a level, or the board
    // and the pile cleared together, the sweep that earns the end messages and the
    // clearance bonus. For the sweep, a line that clears the board while the pile still
    // holds cards is a dead end, since the level ends there.
    enum class Goal { ClearBoard, ClearBoardAndPile };

    explicit LevelSolver(const LevelModel& model, uint64_t budget = 4'000'000, Goal goal = Goal::ClearBoard);
    Result solve();

private:
    struct Position {
        // Per board place the card lying there, or -1.
        std::vector<int16_t> places;
        std::array<std::vector<int16_t>, 4> pile;
    };

    enum class MoveKind { Pair, KeyAndLock, Joker, Magnet, Deal, Recycle };

    // A card that can be pressed now: on a board place, or on top of reserve 1..3.
    struct Item {
        int place { -1 };
        int reserve { 0 };
        int card { -1 };
    };

    struct Move {
        MoveKind kind;
        Item a;
        Item b;
        int score { 0 };
    };

    bool search(Position& position, int depth);
    bool cleared(const Position& position) const;
    bool boardCleared(const Position& position) const;
    // The level would end here without reaching the goal.
    bool endsTooEarly(const Position& position) const;
    bool hopeless(const Position& position) const;
    bool isFree(const Position& position, int place) const;
    std::vector<Item> freeItems(const Position& position) const;
    std::vector<Move> moves(const Position& position) const;
    bool takeSafeMoves(Position& position);
    // Appends `move` to the line being built, in both forms; truncate takes them back.
    void record(const Move& move);
    void truncate(size_t length);
    static SolutionMove structured(const Move& move);
    void apply(Position& position, const Move& move) const;
    void removeItem(Position& position, const Item& item) const;
    int uncovering(const Position& position, int place) const;
    uint64_t hashOf(const Position& position) const;
    std::string describe(const Move& move) const;
    bool isPlaying(int card) const { return isPlayingCard(m_model.cards[static_cast<size_t>(card)].category); }
    int valueOf(int card) const { return m_model.cards[static_cast<size_t>(card)].value; }
    CardCategory categoryOf(int card) const { return m_model.cards[static_cast<size_t>(card)].category; }

    const LevelModel& m_model;
    uint64_t m_budget;
    Goal m_goal;
    uint64_t m_positions { 0 };
    bool m_exhausted { false };
    std::unordered_set<uint64_t> m_seen;
    std::vector<std::string> m_line;
    std::vector<SolutionMove> m_moves;
};

}
