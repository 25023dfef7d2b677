#pragma once

#include "app/NumberTable.h"

namespace quillory {

class Application;

// The commands a finished fade carries out: those the screen fader stores and those the
// picture fader names when its picture has come up.
enum FaderCommand : int {
    FaderCommandCardGame = 150,
    FaderCommandStageComplete = 151,
    FaderCommandStageCompleteAgain = 152,
    FaderCommandMapIntro = 153,
    FaderCommandClueButtons = 154,
    FaderCommandCoverScreen = 155,
    FaderCommandAdvanceStage = 156,
    FaderCommandPrepareHomecoming = 157,
    FaderCommandStartHomecoming = 158,
    FaderCommandMap = 159,
    FaderCommandMainMenu = 160,
    FaderCommandAfterStage = 161,
    FaderCommandMainMenuAgain = 162,
    FaderCommandEyeSpyFirstVisit = 163,
};

// The numbered fader commands, each a small handler on the Application. Each handler clears
// the screen fader's stored command itself where it must: a command that leads on to
// another (the stage-complete dialogs, the stage's end, the homecoming) leaves in place
// the one it has just stored. Unknown numbers only clear it.
class FaderCommandTable {
public:
    // Runs `command`; false, with the stored command cleared, for a number the table does
    // not have.
    static bool run(Application& application, int command);
    static const NumberTable<Application>& table();
};

}
