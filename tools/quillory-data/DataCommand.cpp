/*
 * Keeps the process-wide list of sub-commands and the small output helpers they share.
 * Registration objects fill the list during static initialisation; lookups and listings read it
 * afterwards.
 */
#include "DataCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace quillory {

namespace {

// A function-level static, so registrations from any file's static initialisers find it
// constructed whatever order the files are initialised in.
std::vector<DataCommand>& registry()
{
    static std::vector<DataCommand> commands;
    return commands;
}

}

DataCommandRegistration::DataCommandRegistration(const DataCommand& command)
{
    registry().push_back(command);
}

std::vector<DataCommand> dataCommands()
{
    // Sorting a copy leaves the list itself alone, so pointers given out by findDataCommand keep
    // naming the same command.
    std::vector<DataCommand> commands = registry();
    std::sort(commands.begin(), commands.end(),
        [](const DataCommand& a, const DataCommand& b) { return std::strcmp(a.name, b.name) < 0; });
    return commands;
}

// The pointer leads into the list's own storage, and a later registration may move that. The match
// is exact, and of two equal names the first registered wins.
const DataCommand* findDataCommand(const std::string& name)
{
    for (const DataCommand& command : registry()) {
        if (name == command.name)
            return &command;
    }
    return nullptr;
}

std::string printableName(const std::string& name)
{
    std::string shown;
    for (char c : name) {
        // Where char is signed, bytes from 0x80 up would be negative and pass for control
        // characters. As unsigned they are kept, so UTF-8 text survives, while byte 0x1B becomes
        // the four characters \x1B.
        auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

int commandError(const std::string& message)
{
    std::fprintf(stderr, "quillory-data: %s\n", message.c_str());
    return 1;
}

int commandUsage(const DataCommand& command)
{
    std::fprintf(stderr, "usage: quillory-data %s %s\n", command.name, command.arguments);
    return 2;
}

}
