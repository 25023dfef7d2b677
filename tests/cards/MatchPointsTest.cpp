/*
 * Checks the points, floating text and bonus that matchPoints gives for one match, row by row from
 * a table. facts() describes the match itself and after() adds the values of the match before it,
 * which decide the bonus. The expected numbers are written out in the rows, not computed, so a
 * change to the scoring has to be repeated here by hand.
 */
#include "cards/MatchPoints.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillory;

namespace {

struct MatchPointsCase {
    const char* name;
    MatchFacts facts;
    int points;
    std::string label;
    int bonusPoints;
    std::string bonusLabel;
};

// The default of two cards suits a plain pair; the joker rows pass their own count because their
// points grow with it: a five with four cards gives 5 * 100 * 4 = 2000.
MatchFacts facts(MatchKind kind, int selectedValue, int pressedValue, int cardsOfPressedValue = 2)
{
    MatchFacts result;
    result.kind = kind;
    result.selectedValue = selectedValue;
    result.pressedValue = pressedValue;
    result.cardsOfPressedValue = cardsOfPressedValue;
    return result;
}

// Works on its own copy, so a row can wrap facts() directly. Rows that skip this helper keep the
// MatchFacts defaults for the earlier match.
MatchFacts after(MatchFacts result, int previousSelectedValue, int previousPressedValue)
{
    result.afterAnotherMatch = true;
    result.previousSelectedValue = previousSelectedValue;
    result.previousPressedValue = previousPressedValue;
    return result;
}

TEST(MatchPointsTest, PointsTextsAndBonus)
{
    // An ace counts 13 and a king or queen 10, so two aces give 13 * 100 * 2 = 2600. The bonus
    // rows need both earlier values to equal the pressed one: 9 and 9 before a pair of nines earns
    // 2500, while 0 and 9 or 9 and 0 earn none.
    const MatchPointsCase cases[] = {
        { "pair of aces", facts(MatchKind::Pair, 1, 1), 2600, "+ 2600", 0, "" },
        { "pair of sevens", facts(MatchKind::Pair, 7, 7), 1400, "+ 1400", 0, "" },
        { "pair of kings counts ten", facts(MatchKind::Pair, 13, 13), 2000, "+ 2000", 0, "" },
        { "pair counts the selected value", facts(MatchKind::Pair, 3, 9), 600, "+ 600", 0, "" },
        { "joker on a five sweeping four", facts(MatchKind::Joker, 0, 5, 4), 2000, "+ 2000", 0, "" },
        { "joker on a lone ace", facts(MatchKind::Joker, 0, 1, 1), 1300, "+ 1300", 0, "" },
        { "joker on a queen sweeping three", facts(MatchKind::Joker, 0, 12, 3), 3000, "+ 3000", 0, "" },
        { "key and lock float no text", facts(MatchKind::KeyAndLock, 0, 0), 0, "", 0, "" },
        { "magnet earns the selected value", facts(MatchKind::Magnet, 4, 9), 4, "", 0, "" },
        { "pair after a pair of its value", after(facts(MatchKind::Pair, 9, 9), 9, 9), 1800, "+ 1800", 2500,
            "+ 2500 bonus" },
        { "joker after a pair of its value", after(facts(MatchKind::Joker, 0, 6, 2), 6, 6), 1200, "+ 1200", 2500,
            "+ 2500 bonus" },
        { "pair after a pair of another value", after(facts(MatchKind::Pair, 9, 9), 4, 4), 1800, "+ 1800", 0, "" },
        { "pair after a joker on its value", after(facts(MatchKind::Pair, 9, 9), 0, 9), 1800, "+ 1800", 0, "" },
        { "pair after a match whose second card held another value", after(facts(MatchKind::Pair, 9, 9), 9, 0), 1800,
            "+ 1800", 0, "" },
        { "equal values earn no bonus without a match before", facts(MatchKind::Pair, 0, 0), 0, "+ 0", 0, "" },
        { "magnet after a pair of its value", after(facts(MatchKind::Magnet, 0, 9), 9, 9), 0, "", 0, "" },
        { "key and lock after a key and lock", after(facts(MatchKind::KeyAndLock, 0, 0), 0, 0), 0, "", 0, "" },
    };
    for (const MatchPointsCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MatchPoints earned = matchPoints(c.facts);
        EXPECT_EQ(earned.points, c.points);
        EXPECT_EQ(earned.label, c.label);
        // The flag has no column of its own; it must be set exactly in the rows that expect bonus
        // points.
        EXPECT_EQ(earned.bonus, c.bonusPoints > 0);
        EXPECT_EQ(earned.bonusPoints, c.bonusPoints);
        EXPECT_EQ(earned.bonusLabel, c.bonusLabel);
    }
}

}
