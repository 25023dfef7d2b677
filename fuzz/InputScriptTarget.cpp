#include "FuzzTargets.h"

#include "app/InputScript.h"

#include <limits>
#include <string_view>

namespace quillory::fuzz {

// The --input script, parsed and then played out frame by frame.
int fuzzInputScript(const uint8_t* data, size_t size)
{
    std::vector<InputScript::Problem> problems;
    InputScript script = InputScript::parse(std::string_view(reinterpret_cast<const char*>(data), size), problems);
    for (long frame = 1; frame < 100000 && !script.isFinished(); frame *= 2)
        (void)script.takeUpTo(frame);
    (void)script.takeUpTo(std::numeric_limits<long>::max());
    return 0;
}

}
