/*
 * Maps step numbers to handlers that act on the Application. The table is built at compile time
 * and holds no state of its own; what a step changes lives in the Application passed in. A call to
 * run looks the number up and calls the handler in that row, which is either a command from
 * another class or one of the small local functions here. Step 17, for example, reaches frame4On,
 * which sets FlagRender on background frame 4.
 */
#include "app/SequenceStepTable.h"

#include "app/Application.h"
#include "app/CardMenuCommands.h"
#include "app/EyeSpyMenuCommands.h"
#include "app/OptionsCommands.h"
#include "app/RouteCommands.h"
#include "app/TutorialCommands.h"
#include "app/StartupPictures.h"
#include "xui/Frame.h"

namespace quillory {

namespace {

    // The dialog steps that only switch a background frame on or the screen.
    constexpr int32_t StepFrame0On = 16;
    constexpr int32_t StepFrame4On = 17;
    constexpr int32_t StepMainMenu = 18;

    // A frame that is null is skipped, but the index itself is not checked, so callers must pass
    // one that lies within frames.
    void switchFrameOn(Application& application, size_t frame)
    {
        if (Frame* found = application.elements().frames[frame])
            found->setFlags(FlagRender, true);
    }

    void frame0On(Application& application)
    {
        switchFrameOn(application, 0);
    }

    // StageFlow::afterEyeSpy hides this same frame again when the eye spy scene is left.
    void frame4On(Application& application)
    {
        switchFrameOn(application, 4);
    }

    void enterMainMenu(Application& application)
    {
        application.setMode(MainMenu);
    }

    // The start-up pictures' steps, each run by the pictures themselves.
    void fadeInStudio(Application& application)
    {
        // The constant passed here is also the key of this handler's row, so the two must stay
        // paired.
        application.startupPictures().runStep(StartupPictures::StepFadeInStudio);
    }

    void studioShown(Application& application)
    {
        application.startupPictures().runStep(StartupPictures::StepStudioShown);
    }

    void startupBegun(Application& application)
    {
        application.startupPictures().runStep(StartupPictures::StepBegun);
    }

    void distributorShown(Application& application)
    {
        application.startupPictures().runStep(StartupPictures::StepDistributorShown);
    }

    void startupDone(Application& application)
    {
        application.startupPictures().runStep(StartupPictures::StepDone);
    }

    // Rows must stay in rising order. The five StartupPictures constants sit between 28 and 34,
    // which leaves them exactly 29 to 33. Number 14 is also written out as StepClueFound in
    // StageFlow.cpp, so renumbering that row means changing both.
    constexpr NumberTable<Application>::Entry Entries[] = {
        { 1, &EyeSpyMenuCommands::showOptions },
        { 2, &EyeSpyMenuCommands::showMenu },
        { 3, &EyeSpyMenuCommands::showFirstPageOver },
        { 4, &EyeSpyMenuCommands::showCardDesign },
        { 5, &EyeSpyMenuCommands::showHelp },
        { 6, &EyeSpyMenuCommands::mainMenuFromMap },
        { 7, &EyeSpyMenuCommands::showLeaveQuestion },
        { 8, &CardMenuCommands::showLeaveQuestion },
        { 9, &CardMenuCommands::showMenu },
        { 10, &CardMenuCommands::showCardDesign },
        { 11, &CardMenuCommands::darkenToMainMenu },
        { 12, &CardMenuCommands::showOptions },
        { 13, &CardMenuCommands::showHelp },
        { 14, &RouteCommands::clueFound },
        { 15, &RouteCommands::clueClosed },
        { StepFrame0On, &frame0On },
        { StepFrame4On, &frame4On },
        { StepMainMenu, &enterMainMenu },
        { 19, &RouteCommands::darkenAfterStage },
        { 20, &RouteCommands::stageDialogClosed },
        { 21, &RouteCommands::darkenFromClue },
        { 22, &RouteCommands::homecomingDone },
        { 23, &TutorialCommands::highlightKeysAndLocks },
        { 24, &TutorialCommands::endKeysAndLocks },
        { 25, &TutorialCommands::highlightMagnets },
        { 26, &TutorialCommands::endMagnets },
        { 27, &TutorialCommands::highlightJokers },
        { 28, &TutorialCommands::endJokers },
        { StartupPictures::StepFadeInStudio, &fadeInStudio },
        { StartupPictures::StepStudioShown, &studioShown },
        { StartupPictures::StepBegun, &startupBegun },
        { StartupPictures::StepDistributorShown, &distributorShown },
        { StartupPictures::StepDone, &startupDone },
        { 34, &OptionsCommands::applyMainMenu },
        { 35, &OptionsCommands::applyCardMenu },
        { 36, &OptionsCommands::applyEyeSpyMenu },
        { 37, &RouteCommands::homecomingAtHome },
    };
    // Being constexpr lets the order check below run during the build, so a misplaced row stops
    // compilation.
    constexpr NumberTable<Application> Steps(Entries);
    static_assert(Steps.hasRisingNumbers(), "the sequence steps must be sorted by number");

}

// True means only that the number has a row: handlers return nothing, so step 17 counts as run
// even when frame 4 is null.
bool SequenceStepTable::run(Application& application, int step)
{
    return Steps.run(step, application);
}

const NumberTable<Application>& SequenceStepTable::table()
{
    return Steps;
}

}
