#pragma once

#include <string>
#include <vector>

namespace quillory {

// One sub-command of quillory-data. A command's source file registers it with a
// DataCommandRegistration at namespace scope, so adding a command touches no other file.
struct DataCommand {
    const char* name { nullptr };
    // The arguments as the usage line shows them, for example "DIR OUT".
    const char* arguments { nullptr };
    const char* summary { nullptr };
    // Receives the arguments after the command's name; returns the exit code.
    int (*run)(const std::vector<std::string>& arguments) { nullptr };
};

class DataCommandRegistration {
public:
    explicit DataCommandRegistration(const DataCommand& command);
};

// Every registered command, sorted by name.
std::vector<DataCommand> dataCommands();

// Prints "quillory-data: <message>" on standard error and returns the failure exit code.
int commandError(const std::string& message);
// Prints the command's usage line on standard error and returns the usage exit code.
int commandUsage(const DataCommand& command);
// A stored name as it may be shown on a terminal: control characters become \xNN, so a
// hostile library cannot send escape sequences through a listing.
std::string printableName(const std::string& name);
// The registered command of that name; null when there is none.
const DataCommand* findDataCommand(const std::string& name);

}
