#pragma once

#include "app/NumberTable.h"

namespace quillory {

class Application;

// The numbered commands of the buttons, the player name box and the sliders, each a small
// handler on the Application. Unknown numbers do nothing.
class CommandTable {
public:
    // Runs `command`; false, with nothing done, for a number the table does not have.
    static bool run(Application& application, int command);
    static const NumberTable<Application>& table();
};

}
