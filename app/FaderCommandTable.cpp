/*
 * Carries out the numbered command that a finished fade hands over, by finding its handler in a
 * constant table and calling it with the Application. The screen fader's stored command is the
 * state these handlers share: some reset it to 0, while the homecoming stores the next number and
 * starts the fader again, so that a second fade leads into the second half. A number outside the
 * table runs no handler and only resets the stored command.
 */
#include "app/FaderCommandTable.h"

#include "adventure/CollectedClueDialog.h"
#include "adventure/SailAnim.h"
#include "app/Application.h"
#include "app/EyeSpyMenuCommands.h"
#include "app/MainMenuScreen.h"
#include "app/ShowElement.h"
#include "xui/Button.h"
#include "xui/ScreenFader.h"

#include <vector>

namespace quillory {

namespace {

    // The speed at which the collected clue dialog's buttons fade in.
    constexpr float ClueButtonFadeSpeed = 0.2f;

    void clearStoredCommand(Application& application)
    {
        if (ScreenFader* fader = application.elements().screenFader)
            fader->setCommand(0);
    }

    // The stored command is cleared before the mode changes, so one stored during setMode would
    // survive. enterMap and enterMainMenu clear it last and would drop such a command.
    void enterCardGame(Application& application)
    {
        clearStoredCommand(application);
        application.setMode(CardGame);
    }

    // Stands in the table under both 151 and 152, so either number ends in the same call.
    void showStageComplete(Application& application)
    {
        application.showStageComplete();
    }

    void armMapIntro(Application& application)
    {
        application.routeHooks().armMapIntro();
    }

    // The clue has come up: the dialog's buttons appear and the first of them fades in
    // (only one fade runs at a time).
    void showClueButtons(Application& application)
    {
        CollectedClueDialog* dialog = application.elements().collectedClueDialog;
        Widget* content = dialog ? dialog->content() : nullptr;
        auto* items = kindCast<Container>(content);
        if (!items)
            return;
        // Reached only when the dialog has a container as its content; otherwise the step code
        // keeps its value.
        application.setStepCode(0);
        // A fade takes its element out of the list for a while: the list is copied first.
        const std::vector<Widget*> children = items->children();
        for (Widget* child : children) {
            if (!child->isKindOf(Button::Kind))
                continue;
            // Shown before its fade is asked for, so that a button whose fade does not run still
            // appears.
            showElement(child);
            application.transition().startElement(child, 0.0f, 1.0f, 0, nullptr, nullptr, Centring::Yes,
                ClueButtonFadeSpeed);
        }
    }

    // The fader grows over the whole canvas, so that its fade darkens every screen.
    void coverScreen(Application& application)
    {
        clearStoredCommand(application);
        if (ScreenFader* fader = application.elements().screenFader)
            fader->setRect(0, 0, 800, 600, Notify::Yes);
    }

    void advanceStage(Application& application)
    {
        application.advanceStage();
    }

    void prepareHomecoming(Application& application)
    {
        SailAnim* sail = application.elements().sailAnimation;
        if (!sail)
            return;
        sail->prepare();
        showElement(sail);
        if (ScreenFader* fader = application.elements().screenFader) {
            // Stored before the fader starts, so that the new fade already carries 158 when it
            // ends and run() then reaches startHomecoming.
            fader->setCommand(FaderCommandStartHomecoming);
            fader->start(true);
        }
    }

    // The ship sets sail and the route is finished.
    void startHomecoming(Application& application)
    {
        if (SailAnim* sail = application.elements().sailAnimation)
            sail->start();
        // Stands outside the check above: the stage advances even when there is no sail animation.
        application.advanceStage();
    }

    void enterMap(Application& application)
    {
        application.setMode(Map);
        clearStoredCommand(application);
    }

    void enterMainMenu(Application& application)
    {
        application.setMode(MainMenu);
        clearStoredCommand(application);
    }

    void afterStage(Application& application)
    {
        application.afterStage();
    }

    // The rows must rise by number, which the assertion below checks while compiling. A new
    // command therefore goes in at the place of its number, not simply at the end.
    constexpr NumberTable<Application>::Entry Entries[] = {
        { FaderCommandCardGame, &enterCardGame },
        { FaderCommandStageComplete, &showStageComplete },
        { FaderCommandStageCompleteAgain, &showStageComplete },
        { FaderCommandMapIntro, &armMapIntro },
        { FaderCommandClueButtons, &showClueButtons },
        { FaderCommandCoverScreen, &coverScreen },
        { FaderCommandAdvanceStage, &advanceStage },
        { FaderCommandPrepareHomecoming, &prepareHomecoming },
        { FaderCommandStartHomecoming, &startHomecoming },
        { FaderCommandMap, &enterMap },
        { FaderCommandMainMenu, &enterMainMenu },
        { FaderCommandAfterStage, &afterStage },
        { FaderCommandMainMenuAgain, &MainMenuScreen::enterAgain },
        { FaderCommandEyeSpyFirstVisit, &EyeSpyMenuCommands::showFirstVisit },
    };
    constexpr NumberTable<Application> FaderCommands(Entries);
    static_assert(FaderCommands.hasRisingNumbers(), "the fader commands must be sorted by number");

}

bool FaderCommandTable::run(Application& application, int command)
{
    if (FaderCommands.run(command, application))
        return true;
    // With 164, for example, no row matches: the stored command becomes 0 and the caller gets
    // false. After a match, clearing is left to the handler.
    clearStoredCommand(application);
    return false;
}

// The table is a constant at namespace scope, so the reference stays valid as long as the program
// runs.
const NumberTable<Application>& FaderCommandTable::table()
{
    return FaderCommands;
}

}
