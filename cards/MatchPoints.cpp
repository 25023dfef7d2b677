/*
 * Works out a match's points and texts from the given facts alone and keeps no state.
 */
#include "cards/MatchPoints.h"

#include "cards/CardValues.h"

#include <cstdio>

namespace quillory {

namespace {

    constexpr int BonusPoints = 2500;

    std::string pointsText(int points)
    {
        char text[32];
        std::snprintf(text, sizeof text, "+ %d", points);
        return text;
    }

}

MatchPoints matchPoints(const MatchFacts& facts)
{
    MatchPoints earned;
    // With a value worth 5 points, a pair gives 5 * 200 = 1000, and a joker whose pressed value is
    // held by three cards gives 5 * 3 * 100 = 1500.
    if (facts.kind == MatchKind::Pair)
        earned.points = valuePoints(facts.selectedValue) * 200;
    else if (facts.kind == MatchKind::Joker)
        earned.points = valuePoints(facts.pressedValue) * facts.cardsOfPressedValue * 100;
    else
        earned.points = valuePoints(facts.selectedValue);

    if (facts.kind != MatchKind::Pair && facts.kind != MatchKind::Joker)
        return earned;
    earned.label = pointsText(earned.points);
    if (facts.afterAnotherMatch && facts.pressedValue == facts.previousSelectedValue
        && facts.pressedValue == facts.previousPressedValue) {
        // The bonus stays out of earned.points, whose label was made above.
        earned.bonus = true;
        earned.bonusPoints = BonusPoints;
        earned.bonusLabel = pointsText(BonusPoints) + " bonus";
    }
    return earned;
}

}
