#pragma once

namespace quillory {

class Application;

// The help a card board level opens with: the first board of a new player (#14) and the
// three tutorials of stages 4, 6 and 10 (#31 keys and locks, #29 magnets, #30 jokers),
// which make the cards they explain shake while the clock stands still.
namespace TutorialCommands {

    // A card board level has begun: the first-visit help or a tutorial when one is due.
    void onLevelStarted(Application& app);

    void closeKeysAndLocks(Application& app);   // 230
    void closeMagnets(Application& app);        // 231
    void closeJokers(Application& app);         // 232
    void closeFirstBoard(Application& app);     // 233

    // Steps.
    void highlightKeysAndLocks(Application& app); // 23
    void endKeysAndLocks(Application& app);       // 24
    void highlightMagnets(Application& app);      // 25
    void endMagnets(Application& app);            // 26
    void highlightJokers(Application& app);       // 27
    void endJokers(Application& app);             // 28

}

}
