#pragma once

#include "app/NumberTable.h"

namespace quillory {

class Application;

// The numbered steps of the dialog sequences and the start-up pictures, each a small handler
// on the Application; the step code set before a fade names the one its end runs. Unknown
// numbers do nothing.
class SequenceStepTable {
public:
    // Runs step `step`; false, with nothing done, for a number the table does not have.
    static bool run(Application& application, int step);
    static const NumberTable<Application>& table();
};

}
