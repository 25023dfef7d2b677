/*
 * Looks up the first argument among the registered commands and runs the match with the remaining
 * arguments; its result becomes the exit status.
 */
#include "DataCommand.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace quillory;

namespace {

void printUsage(std::FILE* out)
{
    std::fprintf(out, "usage: quillory-data COMMAND ARGUMENTS...\n\ncommands:\n");
    for (const DataCommand& command : dataCommands())
        std::fprintf(out, "  %s %s\n      %s\n", command.name, command.arguments, command.summary);
}

}

int main(int argc, char** argv)
{
    if (argc < 2)
        return commandError("no command given (try quillory-data --help)");
    std::string name = argv[1];
    // Tested before the lookup, so a command with one of these names could not be reached.
    if (name == "--help" || name == "-h" || name == "help") {
        printUsage(stdout);
        return 0;
    }
    const DataCommand* command = findDataCommand(name);
    if (!command)
        return commandError("unknown command '" + name + "' (try quillory-data --help)");
    // At least two entries are certain here, so with no further arguments the range is empty and
    // the command gets an empty list.
    return command->run(std::vector<std::string>(argv + 2, argv + argc));
}
