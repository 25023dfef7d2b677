#include "app/CommandTable.h"

#include "app/Application.h"

namespace quillory {

namespace {

    // FIXME: the command table comes with the commands and dialog steps issue; until then it
    // has no entries and every command does nothing.
    constexpr NumberTable<Application> Commands;
    static_assert(Commands.isWellFormed(), "the commands must be sorted by number");

}

bool CommandTable::run(Application& application, int command)
{
    return Commands.run(command, application);
}

const NumberTable<Application>& CommandTable::table()
{
    return Commands;
}

}
