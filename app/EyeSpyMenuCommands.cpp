/*
 * Moves the player between the eye spy scene, its menu and the dialogs reached from the menu.
 * Going from one dialog to the next takes two calls: a command fades the current dialog out and
 * names a step, and the step's function, run at the end of the fade, shows the next dialog. Steps
 * that open a dialog in the menu's place first freeze what the menu covers, so the scene stays
 * still behind it. The card design and the leave question come back through step 2, showMenu().
 * Closing either of the scene's notices enables the button bar again.
 */
#include "app/EyeSpyMenuCommands.h"

#include "app/Application.h"
#include "app/CardDesignChoice.h"
#include "app/DialogActions.h"
#include "player/PlayerProfile.h"
#include "xui/Dialog.h"
#include "xui/Container.h"
#include "xui/ScreenFader.h"

namespace quillory {

using namespace DialogActions;

namespace {

    constexpr int FirstVisitDialog = 15;
    constexpr int EyeSpyMenu = 20;
    constexpr int FirstEyeSpyPage = 22;
    constexpr int CardDesignDialog = 26;
    constexpr int EyeSpyOptions = 28;
    constexpr int IdleNotice = 32;
    constexpr int EyeSpyMenuFrame = 3;

    // These must agree with the step numbers in the header: a command that names 4 leads to
    // showCardDesign(), 5 to showHelp() and 7 to showLeaveQuestion().
    constexpr int StepShowMenu = 2;
    constexpr int StepShowCardDesign = 4;
    constexpr int StepShowHelp = 5;
    constexpr int StepShowLeaveQuestion = 7;
    constexpr int StepDarkenToMainMenu = 11;
    constexpr int CommandMainMenuFromMap = 152;
    // The pause before the first visit's help appears over a newly entered scene.
    constexpr float FirstVisitDelay = 0.75f;

}

void EyeSpyMenuCommands::openMenu(Application& app)
{
    show(app, dialog(app, EyeSpyMenu), OverlayGrowingHalf);
}

void EyeSpyMenuCommands::openCardDesign(Application& app)
{
    hideWithStep(app, dialog(app, EyeSpyMenu), OverlayFixedHalf, StepShowCardDesign);
}

void EyeSpyMenuCommands::takeCardDesign(Application& app)
{
    // The choice is taken before the dialog starts to fade. closeCardDesign() goes back to the
    // menu the same way but leaves the choice alone.
    takeChosenCardDesign(app, dialog(app, CardDesignDialog));
    hideWithStep(app, dialog(app, CardDesignDialog), OverlayFixedHalf, StepShowMenu);
}

void EyeSpyMenuCommands::askToLeaveScene(Application& app)
{
    hideWithStep(app, dialog(app, EyeSpyMenu), OverlayFixedHalf, StepShowLeaveQuestion);
}

void EyeSpyMenuCommands::openHelp(Application& app)
{
    hideWithStep(app, dialog(app, EyeSpyMenu), OverlayFixedHalf, StepShowHelp);
}

void EyeSpyMenuCommands::closeMenu(Application& app)
{
    hide(app, dialog(app, EyeSpyMenu));
    // The pointer may already rest on a button of the bar when the menu goes, so the hover is
    // refreshed here.
    app.refreshHover(eyeSpyButtonBar(app));
}

void EyeSpyMenuCommands::closeCardDesign(Application& app)
{
    hideWithStep(app, dialog(app, CardDesignDialog), OverlayFixedHalf, StepShowMenu);
}

void EyeSpyMenuCommands::stayInScene(Application& app)
{
    hideWithStep(app, app.elements().leaveEyeSpyDialog, OverlayFixedHalf, StepShowMenu);
}

void EyeSpyMenuCommands::leaveScene(Application& app)
{
    // The snapshot overlay differs from the fixed one in stayInScene() because step 11 goes on
    // darkening instead of returning to the menu over the scene.
    hideWithStep(app, app.elements().leaveEyeSpyDialog, OverlaySnapshotHalf, StepDarkenToMainMenu);
}

void EyeSpyMenuCommands::closeIdleNotice(Application& app)
{
    hide(app, dialog(app, IdleNotice));
    setEyeSpyButtons(app, ButtonNormal);
}

void EyeSpyMenuCommands::closeFirstVisit(Application& app)
{
    hide(app, dialog(app, FirstVisitDialog));
    setEyeSpyButtons(app, ButtonNormal);
    // Undoes the clearFlags() in showFirstVisit(), so the scene runs on once the help is closed.
    if (Container* area = app.elements().eyeSpyArea)
        area->setFlags(FlagUpdate, true);
}

void EyeSpyMenuCommands::showOptions(Application& app)
{
    underlyingOff(app, EyeSpyMenu);
    show(app, dialog(app, EyeSpyOptions), OverlayFixedHalf);
}

void EyeSpyMenuCommands::showMenu(Application& app)
{
    show(app, dialog(app, EyeSpyMenu), OverlayFixedHalf);
}

void EyeSpyMenuCommands::showFirstPageOver(Application& app)
{
    underlyingOff(app, EyeSpyMenu);
    show(app, dialog(app, FirstEyeSpyPage), OverlayFixedHalf);
}

void EyeSpyMenuCommands::showCardDesign(Application& app)
{
    underlyingOff(app, EyeSpyMenu);
    show(app, dialog(app, CardDesignDialog), OverlayFixedHalf);
}

void EyeSpyMenuCommands::showHelp(Application& app)
{
    underlyingOff(app, EyeSpyMenu);
    // The frame supplies a full-screen background, so page #22 is shown without an overlay;
    // showFirstPageOver() shows the same page with an overlay and no frame.
    frameOn(app, EyeSpyMenuFrame);
    show(app, dialog(app, FirstEyeSpyPage));
}

void EyeSpyMenuCommands::mainMenuFromMap(Application& app)
{
    // Passing the step on as a command keeps a single handling for command 152 and step 6.
    app.executeCommand(CommandMainMenuFromMap);
}

void EyeSpyMenuCommands::showLeaveQuestion(Application& app)
{
    underlyingOff(app, EyeSpyMenu);
    show(app, app.elements().leaveEyeSpyDialog, OverlayFixedHalf);
}

void EyeSpyMenuCommands::showFirstVisit(Application& app)
{
    const EnvironmentElements& e = app.elements();
    if (app.firstVisitFlags().eyeSpy) {
        app.clearEyeSpyFirstVisit();
        app.saveProfile();
        setEyeSpyButtons(app, ButtonDisabled);
        if (e.eyeSpyArea)
            e.eyeSpyArea->clearFlags(FlagUpdate);
        // The help comes up after a short pause over the newly entered scene.
        Dialog* help = dialog(app, FirstVisitDialog);
        // The delay is set on the Application's transition, so it must not be touched while
        // another fade is running, which it would hold up instead of the help.
        if (help && help->content() && !app.transition().running()) {
            show(app, help);
            app.transition().setDelay(FirstVisitDelay);
        }
    }
    if (e.screenFader)
        e.screenFader->setCommand(0);
}

}
