/*
 * Implements the list command: opens the given library or folder and prints one line per entry, or
 * returns the usage or error result when it cannot.
 */
#include "DataCommand.h"

#include "platform/DataContainer.h"

#include <cstdio>

namespace quillory {

namespace {

int runList(const std::vector<std::string>& arguments);

const DataCommand ListCommand {
    "list",
    "FILE",
    "print the size and name of every data file in a resource library or folder",
    runList,
};

const DataCommandRegistration registration(ListCommand);

int runList(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 1)
        return commandUsage(ListCommand);
    std::unique_ptr<DataContainer> files = openDataContainer(arguments[0]);
    if (!files)
        return commandError("'" + arguments[0] + "' is not a data folder or a valid resource library");
    for (const DataEntry& entry : files->entries())
        std::printf("%10d  %s\n", entry.size, printableName(entry.name).c_str());
    // Output is buffered, so a failed write may show only when flushed; the flush therefore
    // decides the return value.
    return std::fflush(stdout) == 0 ? 0 : commandError("cannot write the list");
}

}

}
