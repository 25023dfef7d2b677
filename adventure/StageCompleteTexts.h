#pragma once

#include <cstdint>
#include <string>

namespace quillory {

// The texts of the stage-complete dialogs.

// Whole seconds as "hh:mm:ss" (hours keep growing past 99); a negative time reads as 0.
std::string clockText(int64_t seconds);
// A number in decimal with a comma before every group of three digits from the right.
std::string groupedNumber(int64_t value);

// The level completed dialog's four result lines: the time and score of this clearing,
// and the level's best time and best score.
std::string timeLine(float seconds);
std::string scoreLine(int64_t score);
std::string bestTimeLine(int64_t seconds);
std::string bestScoreLine(int64_t score);

// The clue collected at an eye spy stage: 1 to 12 in route order, 0 for any other stage.
int32_t clueNumberOfStage(int32_t stage);
// " 1st clue!" to " 11th clue!" and " final clue!" for clue 12; empty for other numbers.
std::string clueOrdinal(int32_t clue);
// "You've collected your" followed by the clue's ordinal.
std::string collectedClueLine(int32_t clue);

}
