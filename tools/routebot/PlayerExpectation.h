#pragma once

#include "SaveFiles.h"

#include <map>
#include <string>
#include <vector>

namespace quillory::routebot {

// The route as the bot's own stage table has it: the twelve eye spy stages.
bool isEyeSpyStage(int stage);
// Clues collected on reaching `stage`: one for each eye spy stage before it.
int cluesAtStage(int stage);
// The card level (1 to 63) of a card stage.
int cardLevelOfStage(int stage);

// What a player's profile file must hold, kept by the bot from what the screens showed: the
// stage reached, the score and time of each card level from its level completed dialog, and
// the found list entries of the objects pressed.
struct PlayerExpectation {
    std::string name;
    int stage { 0 };
    long score { 0 };
    // Whole seconds of the levels' time lines, summed: the play time is at least this.
    long wholeSeconds { 0 };
    int levelsPlayed { 0 };
    // Card level number to its result.
    std::map<int, LevelRecord> records;
    std::vector<std::string> found;
    // The first-visit help of the map, the card board and the eye spy scene still to come.
    bool firstTimeMap { true };
    bool firstTimeCardBoard { true };
    bool firstTimeEyeSpy { true };
    bool isGameReplayed { false };
    long bestScore { 0 };

    // A card level finished with `score` in `seconds` (whole seconds as shown).
    void cardLevelDone(int level, long levelScore, int seconds);

    // Empty when `saved` holds what is expected; otherwise what differs.
    std::string differences(const SavedProfile& saved) const;
};

}
