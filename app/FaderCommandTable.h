#pragma once

#include "app/NumberTable.h"

namespace quillory {

class Application;

// The screen fader's commands this build carries out, run once the fader's fade has ended.
enum FaderCommand : int {
    FaderCommandCardGame = 150,
    FaderCommandCoverScreen = 155,
    FaderCommandAdvanceStage = 156,
    FaderCommandMap = 159,
    FaderCommandMainMenu = 160,
    FaderCommandAfterStage = 161,
};

// The numbered commands of the screen fader, each a small handler on the Application.
// Unknown numbers do nothing.
class FaderCommandTable {
public:
    // Runs `command`; false, with nothing done, for a number the table does not have.
    static bool run(Application& application, int command);
    static const NumberTable<Application>& table();
};

}
