/*
 * Runs a table of small boards through levelVerdict and checks the verdict for each. A row
 * describes its board by covered, free and pile cards; tally() turns that into the BoardTally the
 * function takes, so the rows never state totals themselves. Rows share no state, and neighbouring
 * ones often differ in a single count to show which count tips the verdict.
 */
#include "cards/LevelVerdict.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillory;

namespace {

// A board as the end-of-level check counts it: every card is one of the covered playing
// cards, the free playing cards, the covered or free special cards, or the pile's cards.
struct Board {
    int coveredPlaying { 0 };
    std::vector<int> freeValues;
    int coveredSpecials { 0 };
    int freeSpecials { 0 };
    std::vector<int> pileValues;

    BoardTally tally() const
    {
        BoardTally result;
        // Free specials are counted in both fields: 1 covered and 2 free give specials 3 and
        // freeSpecials 2.
        result.specials = coveredSpecials + freeSpecials;
        result.freeSpecials = freeSpecials;
        // Covered playing cards reach the tally through this sum alone, as they have no value
        // list. With 2 covered, free { 3, 8 } and pile { 5, 3 } it is 2 + 2 + 0 + 2 = 6.
        result.cards = coveredPlaying + static_cast<int>(freeValues.size()) + result.specials
            + static_cast<int>(pileValues.size());
        result.freeValues = freeValues;
        result.pileValues = pileValues;
        return result;
    }
};

struct VerdictCase {
    const char* name;
    Board board;
    LevelVerdict verdict;
};

TEST(LevelVerdictTest, WhatTheBoardsCountsDecide)
{
    using V = LevelVerdict;
    // The braces fill Board in declaration order: covered playing, free values, covered specials,
    // free specials, pile values. A lone free 2 shows the effect of the pile: no pile gives
    // SingleCard, a pile 2 gives Continue, a pile 6 gives NoMoreMatches.
    const VerdictCase cases[] = {
        { "nothing left", {}, V::Completed },
        { "only special cards left", { 0, {}, 1, 2, {} }, V::Completed },
        { "only specials and the pile left", { 0, {}, 1, 1, { 3, 3, 7 } }, V::Completed },
        { "a free pair", { 0, { 3, 3 }, 0, 0, {} }, V::Continue },
        { "a free card and its partner in the pile", { 2, { 3, 8 }, 0, 0, { 5, 3 } }, V::Continue },
        { "a pair inside the pile", { 1, {}, 0, 0, { 5, 5 } }, V::Continue },
        { "no pair among free and pile cards", { 0, { 2, 9 }, 0, 0, { 4 } }, V::NoMoreMatches },
        { "no pair but a free special card", { 0, { 2, 9 }, 0, 1, {} }, V::UseSpecialCard },
        { "no pair and only a covered special card", { 0, { 2, 9 }, 1, 0, {} }, V::NoMoreMatches },
        { "covered cards do not count as a pair", { 2, { 2, 9 }, 0, 0, {} }, V::NoMoreMatches },
        { "one free card on its own", { 0, { 2 }, 0, 0, {} }, V::SingleCard },
        { "one free card beside covered ones", { 3, { 2 }, 0, 0, {} }, V::SingleCard },
        { "one free card and a free special card", { 0, { 2 }, 0, 1, {} }, V::UseSpecialCard },
        { "one free card and a single pile card", { 0, { 2 }, 0, 0, { 2 } }, V::Continue },
        { "one free card and a pile card of another value", { 0, { 2 }, 0, 0, { 6 } }, V::NoMoreMatches },
        { "a single pile card and covered cards", { 2, {}, 0, 0, { 6 } }, V::Continue },
        { "only covered cards", { 2, {}, 0, 0, {} }, V::Continue },
        { "covered cards under a free special card", { 2, {}, 0, 1, {} }, V::Continue },
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(levelVerdict(c.board.tally()), c.verdict);
    }
}

}
