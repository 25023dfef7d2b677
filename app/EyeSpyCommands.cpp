/*
 * Carries out the eye spy screen's numbered commands and the requests the Application passes on to
 * it. An answer to the leave question fades the dialog out and names the step that follows the
 * fade, while the two notices are hidden without a step. onIdle() and showFirstVisitHelp() disable
 * the area's buttons, and closeIdleNotice() and closeFirstVisit() enable them again, so each pair
 * has to stay in balance.
 */
#include "app/EyeSpyCommands.h"

#include "adventure/EyeSpyArea.h"
#include "app/Application.h"
#include "app/EyeSpyScreen.h"
#include "app/ShowElement.h"
#include "xui/Dialog.h"
#include "xui/MusicPlayer.h"
#include "xui/ScreenFader.h"

namespace quillory {

namespace {

    Dialog* dialog(Application& application, int number)
    {
        // The number is used as an index without a test, so it must be 0 to 37; the callers here
        // pass 15 and 32.
        return application.elements().dialogs[size_t(number)];
    }

    void hideWithStep(Application& application, Dialog* shown, uint32_t overlay, int32_t step)
    {
        // The step is stored before the fade is requested, so it is in place whenever
        // continueSequence() is called back.
        application.setStepCode(step);
        application.hideDialog(shown, overlay, &Application::continueSequence, &application);
    }

    // Entries go in by rising number, or the static_assert below stops the build: a command 230
    // would belong between 229 and 234.
    constexpr NumberTable<Application>::Entry Entries[] = {
        { 222, &EyeSpyCommands::stayInScene },
        { 223, &EyeSpyCommands::leaveForMainMenu },
        { 229, &EyeSpyCommands::closeIdleNotice },
        { 234, &EyeSpyCommands::closeFirstVisit },
    };
    constexpr NumberTable<Application> Commands(Entries);
    static_assert(Commands.hasRisingNumbers(), "the eye spy commands must be sorted by number");

}

// The leave question's "no": back to the eye spy menu.
void EyeSpyCommands::stayInScene(Application& application)
{
    hideWithStep(application, application.elements().leaveEyeSpyDialog, OverlayFixedHalf, StepEyeSpyMenu);
}

// The leave question's "yes": the screen darkens from half way and the main menu follows.
void EyeSpyCommands::leaveForMainMenu(Application& application)
{
    hideWithStep(application, application.elements().leaveEyeSpyDialog, OverlaySnapshotHalf, StepLeaveForMainMenu);
}

void EyeSpyCommands::closeIdleNotice(Application& application)
{
    application.hideDialog(dialog(application, IdleNoticeDialog), 0, nullptr, nullptr);
    setEyeSpyButtonsState(application.elements(), EyeSpyButtonsNormal);
}

void EyeSpyCommands::closeFirstVisit(Application& application)
{
    application.hideDialog(dialog(application, FirstVisitDialog), 0, nullptr, nullptr);
    setEyeSpyButtonsState(application.elements(), EyeSpyButtonsNormal);
    // Gives back the update flag that showFirstVisitHelp() cleared; without it the scene would
    // stay frozen after the help closes.
    if (EyeSpyArea* area = application.elements().eyeSpyArea)
        area->setFlags(FlagUpdate, true);
}

void EyeSpyCommands::showFirstVisitHelp(Application& application)
{
    const EnvironmentElements& e = application.elements();
    if (application.firstVisitFlags().eyeSpy) {
        // Cleared and saved before the help appears, so the help is not offered again even if the
        // game ends while it is open.
        application.clearEyeSpyFirstVisit();
        application.saveProfile();
        setEyeSpyButtonsState(e, EyeSpyButtonsDisabled);
        // The scene holds still (its clock and idle timer too) while the help is read.
        if (e.eyeSpyArea)
            e.eyeSpyArea->clearFlags(FlagUpdate);
        application.showDialog(dialog(application, FirstVisitDialog), 0, nullptr, nullptr);
        application.transition().setDelay(FirstVisitDelay);
    }
    // Reached on both paths, so the fader's command is reset for a returning player too.
    if (e.screenFader)
        e.screenFader->setCommand(0);
}

void EyeSpyCommands::askToLeave(Application& application)
{
    if (application.currentMode != EyeSpy)
        return;
    if (Dialog* question = application.elements().leaveEyeSpyDialog)
        question->onShow(0);
}

void EyeSpyCommands::pauseScene(Application& application)
{
    if (MusicPlayer* music = application.elements().musicPlayer)
        music->pause();
}

void EyeSpyCommands::resumeScene(Application& application)
{
    // Unlike pauseScene(), this depends on the mode, so the music is not resumed from here while
    // another screen is current.
    if (application.currentMode != EyeSpy)
        return;
    if (MusicPlayer* music = application.elements().musicPlayer)
        music->resume();
}

void EyeSpyCommands::onIdle(Application& application)
{
    setEyeSpyButtonsState(application.elements(), EyeSpyButtonsDisabled);
    application.showDialog(dialog(application, IdleNoticeDialog), 0, nullptr, nullptr);
}

const NumberTable<Application>& EyeSpyCommands::table()
{
    return Commands;
}

}
