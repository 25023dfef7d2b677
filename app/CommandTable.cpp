/*
 * Maps command numbers to handlers that take the Application, and runs the one asked for. A number
 * is looked up in the table here first and, if it is not found, in the eye spy screen's table, so
 * callers need not know which of the two holds it. The table is built at compile time, where its
 * order is checked as well, and it does not change while the game runs. What a command does,
 * including any dialog or step it leads to, is left to its handler.
 */
#include "app/CommandTable.h"

#include "app/Application.h"
#include "app/CardMenuCommands.h"
#include "app/EyeSpyCommands.h"
#include "app/EyeSpyMenuCommands.h"
#include "app/HelpPageCommands.h"
#include "app/OptionsCommands.h"
#include "app/PlayerCommands.h"
#include "app/RouteCommands.h"
#include "app/TutorialCommands.h"

namespace quillory {

namespace {

    // Keep the entries sorted: a new command 64 belongs between 63 and 65, not at the end. Gaps
    // such as 7 are allowed, and a number absent here is still offered to the eye spy table.
    // Several numbers may share a handler, as 15 and 18 both open mainMenuPage2, and 204 and 214
    // both run closeMainMenuPage4. Neighbouring numbers are not always related: cardPage5 answers
    // to 27 and to 45. These numbers are also separate from the step codes: command 9 is
    // cancelNewPlayer, while step 9 is the card menu's showMenu.
    constexpr NumberTable<Application>::Entry Entries[] = {
        { 1, &PlayerCommands::createPlayer },
        { 2, &PlayerCommands::askToDeletePlayer },
        { 3, &PlayerCommands::selectPlayer },
        { 4, &PlayerCommands::closePlayerList },
        { 5, &PlayerCommands::deletePlayer },
        { 6, &PlayerCommands::openPlayerList },
        { 8, &PlayerCommands::keepPlayer },
        { 9, &PlayerCommands::cancelNewPlayer },
        { 15, &HelpPageCommands::mainMenuPage2 },
        { 16, &HelpPageCommands::mainMenuPage1 },
        { 17, &HelpPageCommands::mainMenuPage3 },
        { 18, &HelpPageCommands::mainMenuPage2 },
        { 19, &HelpPageCommands::mainMenuPage4 },
        { 20, &HelpPageCommands::mainMenuPage3 },
        { 21, &HelpPageCommands::cardPage2 },
        { 22, &HelpPageCommands::cardPage1 },
        { 23, &HelpPageCommands::cardPage3 },
        { 24, &HelpPageCommands::cardPage2 },
        { 25, &HelpPageCommands::cardPage4 },
        { 26, &HelpPageCommands::cardPage3 },
        { 27, &HelpPageCommands::cardPage5 },
        { 28, &HelpPageCommands::cardPage4 },
        { 29, &HelpPageCommands::cardPage6 },
        { 30, &OptionsCommands::openFromMainMenu },
        { 31, &OptionsCommands::confirmMainMenu },
        { 32, &OptionsCommands::openFromCardMenu },
        { 33, &OptionsCommands::confirmCardMenu },
        { 34, &OptionsCommands::openFromEyeSpyMenu },
        { 35, &OptionsCommands::confirmEyeSpyMenu },
        { 36, &OptionsCommands::cancelMainMenu },
        { 37, &OptionsCommands::closeCardMenuOptions },
        { 38, &OptionsCommands::closeEyeSpyOptions },
        { 39, &OptionsCommands::cancelCardMenu },
        { 41, &CardMenuCommands::carryOutNoMoreMatches },
        { 42, &CardMenuCommands::carryOutSingleCard },
        { 45, &HelpPageCommands::cardPage5 },
        { 61, &RouteCommands::afterStage },
        { 62, &PlayerCommands::scrollListDown },
        { 63, &PlayerCommands::scrollListUp },
        { 65, &EyeSpyMenuCommands::openMenu },
        { 70, &CardMenuCommands::openCardDesign },
        { 71, &EyeSpyMenuCommands::openCardDesign },
        { 75, &EyeSpyMenuCommands::takeCardDesign },
        { 76, &CardMenuCommands::takeCardDesign },
        { 77, &CardMenuCommands::closeCardDesign },
        { 80, &EyeSpyMenuCommands::askToLeaveScene },
        { 81, &CardMenuCommands::askToLeaveBoard },
        { 91, &HelpPageCommands::eyeSpyPage2 },
        { 92, &HelpPageCommands::eyeSpyPage1 },
        { 93, &HelpPageCommands::eyeSpyPage3 },
        { 94, &HelpPageCommands::eyeSpyPage2 },
        { 95, &HelpPageCommands::eyeSpyPage4 },
        { 96, &HelpPageCommands::eyeSpyPage3 },
        { 100, &RouteCommands::endHomecoming },
        { 150, &RouteCommands::playStage },
        { 151, &RouteCommands::enterMapFromMenu },
        { 152, &RouteCommands::mainMenuFromMap },
        { 153, &RouteCommands::closeLevelCompleted },
        { 154, &CardMenuCommands::openMenu },
        { 155, &RouteCommands::closeClueToMap },
        { 180, &RouteCommands::closeClue },
        { 200, &HelpPageCommands::openMainMenuHelp },
        { 201, &HelpPageCommands::closeMainMenuPage1 },
        { 202, &HelpPageCommands::closeMainMenuPage2 },
        { 203, &HelpPageCommands::closeMainMenuPage3 },
        { 204, &HelpPageCommands::closeMainMenuPage4 },
        { 205, &HelpPageCommands::closeEyeSpyPage1 },
        { 206, &HelpPageCommands::closeEyeSpyPage2 },
        { 207, &HelpPageCommands::closeEyeSpyPage3 },
        { 208, &HelpPageCommands::closeEyeSpyPage4 },
        { 209, &EyeSpyMenuCommands::openHelp },
        { 210, &HelpPageCommands::closeCardPage1 },
        { 211, &HelpPageCommands::closeCardPage2 },
        { 212, &HelpPageCommands::closeCardPage3 },
        { 213, &HelpPageCommands::closeCardPage4 },
        { 214, &HelpPageCommands::closeMainMenuPage4 },
        { 215, &EyeSpyMenuCommands::closeMenu },
        { 216, &HelpPageCommands::closeCardPage5 },
        { 217, &HelpPageCommands::closeCardPage6 },
        { 220, &OptionsCommands::cancelEyeSpyMenu },
        { 221, &EyeSpyMenuCommands::closeCardDesign },
        { 222, &EyeSpyMenuCommands::stayInScene },
        { 223, &EyeSpyMenuCommands::leaveScene },
        { 224, &CardMenuCommands::openHelp },
        { 225, &CardMenuCommands::closeMenu },
        { 226, &CardMenuCommands::stayOnBoard },
        { 227, &CardMenuCommands::leaveBoard },
        { 228, &CardMenuCommands::resumeBoard },
        { 229, &EyeSpyMenuCommands::closeIdleNotice },
        { 230, &TutorialCommands::closeKeysAndLocks },
        { 231, &TutorialCommands::closeMagnets },
        { 232, &TutorialCommands::closeJokers },
        { 233, &TutorialCommands::closeFirstBoard },
        { 234, &EyeSpyMenuCommands::closeFirstVisit },
        { 235, &CardMenuCommands::closeUseSpecialCard },
        { 236, &CardMenuCommands::closeNoMoreMatches },
        { 237, &CardMenuCommands::closeSingleCard },
        { 238, &RouteCommands::leaveEyeSpyFrame },
        { 250, &RouteCommands::showHomecomingAtHome },
        { 251, &PlayerCommands::closeGameEnd },
        { 252, &PlayerCommands::askForNewGame },
        { 253, &PlayerCommands::startNewGame },
    };
    // Being constexpr, the table is ready before any code runs, so a command can be looked up at
    // any time without a set-up call.
    constexpr NumberTable<Application> Commands(Entries);
    // An entry put in the wrong place stops the build here instead of failing later as a command
    // that is not found.
    static_assert(Commands.hasRisingNumbers(), "the commands must be sorted by number");

}

// The second table is asked only when the first returns false, so a number present in both would
// run just the handler listed here. For example, 154 runs openMenu and the eye spy table is never
// consulted. The result tells whether the number was known, not whether its handler had an effect:
// a handler whose dialog is missing still counts as run.
bool CommandTable::run(Application& application, int command)
{
    // The eye spy screen's commands keep a table of their own.
    return Commands.run(command, application) || EyeSpyCommands::table().run(command, application);
}

// Gives this table alone. A number that run() finds in the eye spy table does not appear in it, so
// a caller that wants every command must look at EyeSpyCommands::table() too. The table has static
// storage, so the reference stays valid for the whole run.
const NumberTable<Application>& CommandTable::table()
{
    return Commands;
}

}
