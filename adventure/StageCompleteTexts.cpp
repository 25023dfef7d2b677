/*
 * Builds the dialog texts from plain numbers: the four result lines put a prefix before clockText
 * or groupedNumber, and the clue line goes from stage to clue number to ordinal. The functions
 * keep no state between calls.
 */
#include "adventure/StageCompleteTexts.h"

#include "adventure/StageRoute.h"

#include <cmath>
#include <cstdio>

namespace quillory {

std::string clockText(int64_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    char text[32];
    // Each part is padded to two digits: 3725 seconds give 1, 62 % 60 = 2 and 5, so "01:02:05".
    std::snprintf(text, sizeof text, "%.02lld:%.02lld:%.02lld", static_cast<long long>(seconds / 3600),
        static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

std::string groupedNumber(int64_t value)
{
    // Work on the magnitude as unsigned so the most negative number has one too.
    const bool negative = value < 0;
    // For -5 the cast gives 2^64 - 5, and taking that from 0 wraps round to 5.
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3 + 1);
    for (size_t i = 0; i < digits.size(); ++i) {
        // In 1234567 a comma goes in where six and three digits remain, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return negative ? "-" + grouped : grouped;
}

// NaN and infinity read as zero, since converting them to an integer is undefined.
std::string timeLine(float seconds)
{
    // The clock runs in fractions of a second; the dialog shows the whole seconds.
    const double whole = std::isfinite(seconds) ? std::trunc(static_cast<double>(seconds)) : 0.0;
    return "TIME: " + clockText(static_cast<int64_t>(whole));
}

std::string scoreLine(int64_t score)
{
    return "SCORE: " + groupedNumber(score);
}

std::string bestTimeLine(int64_t seconds)
{
    return "Best: " + clockText(seconds);
}

std::string bestScoreLine(int64_t score)
{
    return "Best: " + groupedNumber(score);
}

int32_t clueNumberOfStage(int32_t stage)
{
    if (stageKind(stage) != StageKind::EyeSpyStage)
        return 0;
    // Stage 3 lies in chapter 0 and gives clue 1; stage 74 lies in chapter 11 and gives clue 12.
    return chapterOf(stage) + 1;
}

std::string clueOrdinal(int32_t clue)
{
    static const char* const ordinals[] = { " 1st clue!", " 2nd clue!", " 3rd clue!", " 4th clue!", " 5th clue!",
        " 6th clue!", " 7th clue!", " 8th clue!", " 9th clue!", " 10th clue!", " 11th clue!", " final clue!" };
    if (clue < 1 || clue > 12)
        return {};
    return ordinals[clue - 1];
}

std::string collectedClueLine(int32_t clue)
{
    return "You've collected your" + clueOrdinal(clue);
}

}
