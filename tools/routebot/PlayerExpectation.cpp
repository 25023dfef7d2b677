/*
 * Judges a saved profile against what the bot noted while playing. Card results go in through
 * cardLevelDone, the other fields are set directly, and differences turns the comparison into one
 * text. The clue count is derived from the stage, so a wrong stage also shows up as wrong clues
 * once an eye spy stage lies between.
 */
#include "PlayerExpectation.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quillory::routebot {

namespace {

constexpr std::array<int, 12> EyeSpyStages { 3, 9, 15, 21, 27, 33, 39, 45, 52, 59, 66, 74 };
// One more than the 63 card levels, so the last record must stay at its defaults.
constexpr size_t LevelRecordCount = 64;

std::string flagText(bool value)
{
    return value ? "true" : "false";
}

}

bool isEyeSpyStage(int stage)
{
    return std::find(EyeSpyStages.begin(), EyeSpyStages.end(), stage) != EyeSpyStages.end();
}

int cluesAtStage(int stage)
{
    return static_cast<int>(std::count_if(EyeSpyStages.begin(), EyeSpyStages.end(), [&](int e) { return e < stage; }));
}

// Stages count from 0 and levels from 1, and eye spy stages take no level number: stage 10 has 3
// and 9 before it, so it is level 10 + 1 - 2 = 9. Pass card stages only, as stage 3 would give 4,
// the level of stage 4.
int cardLevelOfStage(int stage)
{
    return stage + 1 - cluesAtStage(stage);
}

void PlayerExpectation::cardLevelDone(int level, long levelScore, int seconds)
{
    LevelRecord& record = records[level];
    record.score = std::max(record.score, levelScore);
    // Best score and best time are kept apart, with zero seconds meaning no time yet: 500 in 40 s,
    // then 400 in 30 s leaves 500 and 30, while the totals grow by 900 and 70.
    if (record.seconds == 0.0 || seconds < record.seconds)
        record.seconds = seconds;
    score += levelScore;
    wholeSeconds += seconds;
    ++levelsPlayed;
}

std::string PlayerExpectation::differences(const SavedProfile& saved) const
{
    std::string problems;
    auto differ = [&](const std::string& what, const std::string& wanted, const std::string& written) {
        if (wanted != written)
            problems += "; " + what + " is " + written + ", not " + wanted;
    };
    differ("the name", name, saved.username);
    differ("the stage", std::to_string(stage), std::to_string(saved.stage));
    differ("the clues", std::to_string(cluesAtStage(stage)), std::to_string(saved.clues));
    differ("the score", std::to_string(score), std::to_string(saved.score));
    differ("the best score", std::to_string(bestScore), std::to_string(saved.bestScore));
    differ("firsttimemap", flagText(firstTimeMap), flagText(saved.firstTimeMap));
    differ("firsttimecardboard", flagText(firstTimeCardBoard), flagText(saved.firstTimeCardBoard));
    differ("firsttimeeyespy", flagText(firstTimeEyeSpy), flagText(saved.firstTimeEyeSpy));
    differ("isgamereplayed", flagText(isGameReplayed), flagText(saved.isGameReplayed));
    // Each level's clock runs a little past its last whole second.
    if (saved.time < double(wholeSeconds) || saved.time >= double(wholeSeconds + levelsPlayed + 1))
        problems += "; the play time is " + std::to_string(saved.time) + " s after " + std::to_string(levelsPlayed)
            + " levels shown as " + std::to_string(wholeSeconds) + " whole seconds";
    if (saved.records.size() != LevelRecordCount)
        problems += "; there are " + std::to_string(saved.records.size()) + " level records, not 64";
    for (size_t i = 0; i < saved.records.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        const auto it = records.find(level);
        const LevelRecord wanted = it == records.end() ? LevelRecord {} : it->second;
        const LevelRecord& written = saved.records[i];
        // A level shown as 37 s may be saved as 37.0 up to just under 38; an unplayed one must
        // hold exactly zero.
        const bool timeFits = it == records.end() ? written.seconds == 0.0
                                                  : written.seconds >= wanted.seconds && written.seconds < wanted.seconds + 1.0;
        if (written.score != wanted.score || !timeFits)
            problems += "; level " + std::to_string(level) + "'s record is " + std::to_string(written.score) + " in "
                + std::to_string(written.seconds) + " s, not " + std::to_string(wanted.score) + " in "
                + std::to_string(wanted.seconds) + " s";
    }
    if (saved.found != found) {
        problems += "; the found list has " + std::to_string(saved.found.size()) + " entries, not the "
            + std::to_string(found.size()) + " pressed";
        // Order counts. Only the first differing entry is named; if one list merely continues the
        // other, the two counts tell.
        for (size_t i = 0; i < std::min(saved.found.size(), found.size()); ++i) {
            if (saved.found[i] != found[i]) {
                problems += " (entry " + std::to_string(i + 1) + " is \"" + saved.found[i] + "\", not \"" + found[i] + "\")";
                break;
            }
        }
    }
    // Drops the leading separator; on an empty text substr(2) would throw.
    return problems.empty() ? problems : problems.substr(2);
}

}
