#include "app/FaderCommandTable.h"

#include "app/Application.h"
#include "xui/ScreenFader.h"

namespace quillory {

namespace {

    void enterCardGame(Application& application)
    {
        application.setMode(CardGame);
    }

    // The fader grows over the whole canvas, so that its fade darkens every screen.
    void coverScreen(Application& application)
    {
        if (ScreenFader* fader = application.elements().screenFader)
            fader->setRect(0, 0, 800, 600, Notify::Yes);
    }

    void advanceStage(Application& application)
    {
        application.advanceStage();
    }

    void enterMap(Application& application)
    {
        application.setMode(Map);
    }

    void enterMainMenu(Application& application)
    {
        application.setMode(MainMenu);
    }

    void afterStage(Application& application)
    {
        application.afterStage();
    }

    // FIXME: the other fader commands (stages, the map intro, the clue buttons, the
    // homecoming) come with the commands issue; until then they only clear.
    constexpr NumberTable<Application>::Entry Entries[] = {
        { FaderCommandCardGame, &enterCardGame },
        { FaderCommandCoverScreen, &coverScreen },
        { FaderCommandAdvanceStage, &advanceStage },
        { FaderCommandMap, &enterMap },
        { FaderCommandMainMenu, &enterMainMenu },
        { FaderCommandAfterStage, &afterStage },
    };
    constexpr NumberTable<Application> FaderCommands(Entries);
    static_assert(FaderCommands.isWellFormed(), "the fader commands must be sorted by number");

}

bool FaderCommandTable::run(Application& application, int command)
{
    return FaderCommands.run(command, application);
}

const NumberTable<Application>& FaderCommandTable::table()
{
    return FaderCommands;
}

}
