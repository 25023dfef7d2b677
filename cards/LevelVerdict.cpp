/*
 * Judges a board from its tally alone, testing for completion first, then for an equal pair, then
 * for help from a special card.
 */
#include "cards/LevelVerdict.h"

#include <cstddef>

namespace quillory {

namespace {

    bool hasEqualPair(const std::vector<int>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i) {
            for (std::size_t j = i + 1; j < values.size(); ++j) {
                if (values[i] == values[j])
                    return true;
            }
        }
        return false;
    }

}

LevelVerdict levelVerdict(const BoardTally& tally)
{
    // 30 cards with 2 specials and 28 pile values give 30 - 2 - 28 = 0. This test comes first
    // because equal cards left in the pile would otherwise mean Continue.
    if (tally.cards - tally.specials - static_cast<int>(tally.pileValues.size()) == 0)
        return LevelVerdict::Completed;
    const bool specialCanHelp = tally.freeSpecials > 0;
    if (tally.freeValues.size() + tally.pileValues.size() >= 2) {
        std::vector<int> reachable = tally.freeValues;
        reachable.insert(reachable.end(), tally.pileValues.begin(), tally.pileValues.end());
        if (hasEqualPair(reachable))
            return LevelVerdict::Continue;
        return specialCanHelp ? LevelVerdict::UseSpecialCard : LevelVerdict::NoMoreMatches;
    }
    if (tally.freeValues.size() == 1)
        return specialCanHelp ? LevelVerdict::UseSpecialCard : LevelVerdict::SingleCard;
    // Reached only without a free value and with at most one pile value.
    return LevelVerdict::Continue;
}

}
