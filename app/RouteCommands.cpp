/*
 * Runs the route's dialogs and screen changes as chains. A command stores the number of the next
 * step, then starts a dialog's closing or a fade with continueSequence as its callback, and the
 * step may do the same again. Closing the level-completed dialog, for example, leads to step 19,
 * which darkens the screen, then to step 20, which calls afterStage. Changes to the map, the main
 * menu or a stage go through the screen fader's command instead.
 */
#include "app/RouteCommands.h"

#include "adventure/CollectedClueDialog.h"
#include "adventure/LevelCompletedDialog.h"
#include "adventure/Map.h"
#include "adventure/SailAnim.h"
#include "adventure/StageRoute.h"
#include "app/Application.h"
#include "app/FaderCommandTable.h"
#include "app/ShowElement.h"
#include "xui/Dialog.h"
#include "xui/Frame.h"
#include "xui/ScreenFader.h"

namespace quillory {

namespace {

    // The steps these commands hand on to.
    constexpr int32_t StepClueClosed = 15;
    constexpr int32_t StepDarkenAfterStage = 19;
    constexpr int32_t StepStageDialogClosed = 20;
    constexpr int32_t StepDarkenFromClue = 21;
    constexpr int32_t StepHomecomingDone = 22;
    constexpr int32_t StepHomecomingAtHome = 37;
    // The frame counter of the clue-found effect when the clue dialog has just been shown.
    constexpr int32_t ClueFoundFrames = 10;
    // The darkening of the screen after the clue dialog starts part way.
    constexpr float ClueDarkeningStart = 0.75f;
    constexpr int ClueFrame = 4;

    // The command is set before the start, so that the fader already knows what follows. Without a
    // fader element nothing happens, and the screen change does not follow either.
    void startFader(Application& application, int command)
    {
        ScreenFader* fader = application.elements().screenFader;
        if (!fader)
            return;
        fader->setCommand(command);
        fader->start(true);
    }

    // The step code is stored first, so that it is in place whenever the closing dialog calls
    // back.
    void hideWithStep(Application& application, Dialog* dialog, uint32_t overlay, int32_t step)
    {
        application.setStepCode(step);
        application.hideDialog(dialog, overlay, &Application::continueSequence, &application);
    }

    // Only the render flag changes, so the frame's other flags keep their values; a missing frame
    // is skipped.
    void frameOff(Application& application, int frame)
    {
        if (Frame* found = application.elements().frames[size_t(frame)])
            found->setFlags(FlagRender, false);
    }

    void frameOn(Application& application, int frame)
    {
        if (Frame* found = application.elements().frames[size_t(frame)])
            found->setFlags(FlagRender, true);
    }

}

void RouteCommands::afterStage(Application& application)
{
    application.afterStage();
}

// The homecoming's main menu button: the screen darkens and the main menu follows.
void RouteCommands::endHomecoming(Application& application)
{
    const EnvironmentElements& e = application.elements();
    hideElement(e.eyeSpyArea);
    if (e.sailAnimation)
        application.refreshHover(e.sailAnimation);
    application.setStepCode(StepHomecomingDone);
    application.fadeScreen(0.0f, 1.0f, &Application::continueSequence, &application);
}

// The map's play button: the current stage from its opening, once the screen has darkened.
void RouteCommands::playStage(Application& application)
{
    // Once the route is finished there is no stage left to play, and the button does nothing.
    if (application.stage() >= FinishedStageNumber)
        return;
    application.clearMapFirstVisit();
    application.restartLevel();
    application.stopMusic();
    // One command serves both kinds of stage: ScreenModes::setMode turns a change from the map to
    // CardGame into EyeSpy when the stage is an eye spy one.
    startFader(application, FaderCommandCardGame);
}

// The main menu's play button: the map, or the name of a new player first.
void RouteCommands::enterMapFromMenu(Application& application)
{
    if (application.hasCurrentPlayer()) {
        startFader(application, FaderCommandMap);
        return;
    }
    application.setPlayerListFromMainMenu(false);
    // The menu stops updating and taking events while the name is asked for, but its render flag
    // is not touched.
    if (Container* menu = application.elements().mainMenu)
        menu->clearFlags(FlagUpdate | FlagEvents);
    application.openNewPlayerDialog(false);
}

void RouteCommands::mainMenuFromMap(Application& application)
{
    startFader(application, FaderCommandMainMenu);
}

void RouteCommands::closeLevelCompleted(Application& application)
{
    hideWithStep(application, application.elements().levelCompletedDialog, 0, StepDarkenAfterStage);
}

// Goes through step 21 instead of 19, so the darkening runs from 0.75 to 1 rather than starting
// afresh behind the dark overlay.
void RouteCommands::closeClueToMap(Application& application)
{
    hideWithStep(application, application.elements().collectedClueDialog, OverlaySnapshotDark, StepDarkenFromClue);
}

void RouteCommands::closeClue(Application& application)
{
    hideWithStep(application, application.elements().collectedClueDialog, 0, StepClueClosed);
}

// There is no dialog to hide here: the frame that clueFound switched on goes off, and the fade
// then joins closeClue's path at step 15.
void RouteCommands::leaveEyeSpyFrame(Application& application)
{
    application.setStepCode(StepClueClosed);
    frameOff(application, ClueFrame);
    application.fadeScreen(ClueDarkeningStart, 1.0f, &Application::continueSequence, &application);
}

void RouteCommands::showHomecomingAtHome(Application& application)
{
    application.setStepCode(StepHomecomingAtHome);
    application.fadeScreen(0.0f, 1.0f, &Application::continueSequence, &application);
}

void RouteCommands::clueFound(Application& application)
{
    // The counter loses one per call for ordinary frame times, because the fraction is cut off: 10
    // less 0.016 becomes 9. The tenth call reaches 0 and brings up the clue.
    application.routeHooks().armClueFound(ClueFoundFrames);
    frameOn(application, ClueFrame);
}

void RouteCommands::clueClosed(Application& application)
{
    constexpr size_t ContentHiddenDialog = 19;
    // This content is hidden before afterStage moves the route on, so that it does not stay up
    // over what comes next.
    if (Dialog* dialog = application.elements().dialogs[ContentHiddenDialog])
        hideElement(dialog->content());
    application.afterStage();
}

void RouteCommands::darkenAfterStage(Application& application)
{
    application.setStepCode(StepStageDialogClosed);
    application.fadeScreenOut(&Application::continueSequence, &application);
}

void RouteCommands::stageDialogClosed(Application& application)
{
    application.afterStage();
}

void RouteCommands::darkenFromClue(Application& application)
{
    application.setStepCode(StepStageDialogClosed);
    application.fadeScreen(ClueDarkeningStart, 1.0f, &Application::continueSequence, &application);
}

void RouteCommands::homecomingDone(Application& application)
{
    hideElement(application.elements().sailAnimation);
    application.setMode(MainMenu);
}

// Follows the fade to dark begun by showHomecomingAtHome, so the map gives way to the voyage's
// picture unseen. The fade back in has no callback, which ends the chain.
void RouteCommands::homecomingAtHome(Application& application)
{
    const EnvironmentElements& e = application.elements();
    if (e.map)
        e.map->clearFlags(FlagsVisible);
    if (SailAnim* sail = e.sailAnimation) {
        showElement(sail);
        sail->showAtHome();
    }
    application.fadeScreenIn(nullptr, nullptr);
}

}
