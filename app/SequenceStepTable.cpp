#include "app/SequenceStepTable.h"

#include "app/Application.h"
#include "app/StartupPictures.h"
#include "xui/Frame.h"

namespace quillory {

namespace {

    // The dialog steps that only switch a background frame on or the screen.
    constexpr int32_t StepFrame0On = 16;
    constexpr int32_t StepFrame4On = 17;
    constexpr int32_t StepMainMenu = 18;

    void switchFrameOn(Application& application, size_t frame)
    {
        if (Frame* found = application.elements().frames[frame])
            found->setFlags(FlagRender, true);
    }

    void frame0On(Application& application)
    {
        switchFrameOn(application, 0);
    }

    void frame4On(Application& application)
    {
        switchFrameOn(application, 4);
    }

    void enterMainMenu(Application& application)
    {
        application.setMode(MainMenu);
    }

    // The start-up pictures run their steps themselves, from the step code they set.
    void startupStep(Application& application)
    {
        application.startupPictures().runStep(application.stepCode());
    }

    // FIXME: the other steps of the dialog sequences come with the commands issue.
    constexpr NumberTable<Application>::Entry Entries[] = {
        { StepFrame0On, &frame0On },
        { StepFrame4On, &frame4On },
        { StepMainMenu, &enterMainMenu },
        { StartupPictures::StepFadeInStudio, &startupStep },
        { StartupPictures::StepStudioShown, &startupStep },
        { StartupPictures::StepBegun, &startupStep },
        { StartupPictures::StepDistributorShown, &startupStep },
        { StartupPictures::StepDone, &startupStep },
    };
    constexpr NumberTable<Application> Steps(Entries);
    static_assert(Steps.isWellFormed(), "the sequence steps must be sorted by number");

}

bool SequenceStepTable::run(Application& application, int step)
{
    return Steps.run(step, application);
}

const NumberTable<Application>& SequenceStepTable::table()
{
    return Steps;
}

}
