#include "app/CommandTable.h"

#include "app/Application.h"
#include "app/EyeSpyCommands.h"
#include "app/RouteCommands.h"

namespace quillory {

namespace {

    // FIXME: the commands of the menus, the player dialogs and the card game's dialogs come
    // with the commands and dialog steps issue.
    constexpr NumberTable<Application>::Entry Entries[] = {
        { 61, &RouteCommands::afterStage },
        { 100, &RouteCommands::endHomecoming },
        { 150, &RouteCommands::playStage },
        { 151, &RouteCommands::enterMapFromMenu },
        { 152, &RouteCommands::mainMenuFromMap },
        { 153, &RouteCommands::closeLevelCompleted },
        { 155, &RouteCommands::closeClueToMap },
        { 180, &RouteCommands::closeClue },
        { 238, &RouteCommands::leaveEyeSpyFrame },
        { 250, &RouteCommands::showHomecomingAtHome },
    };
    constexpr NumberTable<Application> Commands(Entries);
    static_assert(Commands.hasRisingNumbers(), "the commands must be sorted by number");

}

bool CommandTable::run(Application& application, int command)
{
    // The eye spy screen's commands keep a table of their own.
    return Commands.run(command, application) || EyeSpyCommands::table().run(command, application);
}

const NumberTable<Application>& CommandTable::table()
{
    return Commands;
}

}
