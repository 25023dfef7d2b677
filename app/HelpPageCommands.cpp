#include "app/HelpPageCommands.h"

#include "app/Application.h"
#include "app/DialogActions.h"
#include "app/ShowElement.h"

namespace quillory {

using namespace DialogActions;

namespace {

    // The frames behind each group of pages.
    constexpr int MainMenuFrame = 0;
    constexpr int CardMenuFrame = 1;
    constexpr int EyeSpyMenuFrame = 3;
    // Steps are numbered apart from the frames above: they go to showWithStep and hideWithStep,
    // while frameOff takes a frame.
    constexpr int StepEyeSpyMenu = 2;
    constexpr int StepCardMenu = 9;
    constexpr int StepFrame0On = 16;

    // The pages of each help, in their order; one of a help is shown at a time.
    constexpr int MainMenuPages[] = { 9, 10, 11, 12 };
    constexpr int CardPages[] = { 5, 6, 7, 8, 34, 35 };
    constexpr int EyeSpyPages[] = { 22, 23, 24, 25 };

    // Switches the help to its page `number` at once: the page on show goes first, or it
    // would stay drawn over (or under) the new one and keep taking its presses. It is
    // only hidden, not told, so that what the pages cover stays frozen.
    template <size_t Count>
    void switchPage(Application& app, const int (&pages)[Count], int number)
    {
        for (int other : pages) {
            Dialog* shown = other == number ? nullptr : dialog(app, other);
            if (shown)
                hideElement(shown->content());
        }
        page(app, number);
    }

    // The page is hidden without a step, unlike in closeGamePage, where the step goes with the
    // returning menu.
    void closeMainMenuPage(Application& app, int number)
    {
        frameOff(app, MainMenuFrame);
        hide(app, dialog(app, number));
    }

    // A page of a game's help goes and the game's menu comes back.
    void closeGamePage(Application& app, int frame, int number, int step)
    {
        // Closing card page 5, for example, takes frame 1 off and hides dialog 34 with step 9.
        frameOff(app, frame);
        hideWithStep(app, dialog(app, number), OverlayFixedHalf, step);
    }

}

void HelpPageCommands::mainMenuPage2(Application& app)
{
    // The page is reached from both neighbours; no button keeps the hover of the last visit.
    Dialog* second = dialog(app, 10);
    setButtons(second ? second->content() : nullptr, ButtonNormal);
    switchPage(app, MainMenuPages, 10);
}

void HelpPageCommands::mainMenuPage1(Application& app) { switchPage(app, MainMenuPages, 9); }
void HelpPageCommands::mainMenuPage3(Application& app) { switchPage(app, MainMenuPages, 11); }
void HelpPageCommands::mainMenuPage4(Application& app) { switchPage(app, MainMenuPages, 12); }
void HelpPageCommands::cardPage2(Application& app) { switchPage(app, CardPages, 6); }
void HelpPageCommands::cardPage1(Application& app) { switchPage(app, CardPages, 5); }
void HelpPageCommands::cardPage3(Application& app) { switchPage(app, CardPages, 7); }
void HelpPageCommands::cardPage4(Application& app) { switchPage(app, CardPages, 8); }
void HelpPageCommands::cardPage5(Application& app) { switchPage(app, CardPages, 34); }
void HelpPageCommands::cardPage6(Application& app) { switchPage(app, CardPages, 35); }
void HelpPageCommands::eyeSpyPage2(Application& app) { switchPage(app, EyeSpyPages, 23); }
void HelpPageCommands::eyeSpyPage1(Application& app) { switchPage(app, EyeSpyPages, 22); }
void HelpPageCommands::eyeSpyPage3(Application& app) { switchPage(app, EyeSpyPages, 24); }
void HelpPageCommands::eyeSpyPage4(Application& app) { switchPage(app, EyeSpyPages, 25); }

void HelpPageCommands::openMainMenuHelp(Application& app)
{
    // The help opens at its first page, dialog 9.
    showWithStep(app, dialog(app, 9), OverlayGrowingHalf, StepFrame0On);
}

void HelpPageCommands::closeMainMenuPage1(Application& app) { closeMainMenuPage(app, 9); }
void HelpPageCommands::closeMainMenuPage2(Application& app) { closeMainMenuPage(app, 10); }
void HelpPageCommands::closeMainMenuPage3(Application& app) { closeMainMenuPage(app, 11); }
void HelpPageCommands::closeMainMenuPage4(Application& app) { closeMainMenuPage(app, 12); }

// Frame and step must match the page's group: 3 and 2 for the eye spy, 1 and 9 for the card game.
// A mixed pair would switch off the other group's frame or pass on its step.
void HelpPageCommands::closeEyeSpyPage1(Application& app) { closeGamePage(app, EyeSpyMenuFrame, 22, StepEyeSpyMenu); }
void HelpPageCommands::closeEyeSpyPage2(Application& app) { closeGamePage(app, EyeSpyMenuFrame, 23, StepEyeSpyMenu); }
void HelpPageCommands::closeEyeSpyPage3(Application& app) { closeGamePage(app, EyeSpyMenuFrame, 24, StepEyeSpyMenu); }
void HelpPageCommands::closeEyeSpyPage4(Application& app) { closeGamePage(app, EyeSpyMenuFrame, 25, StepEyeSpyMenu); }
void HelpPageCommands::closeCardPage1(Application& app) { closeGamePage(app, CardMenuFrame, 5, StepCardMenu); }
void HelpPageCommands::closeCardPage2(Application& app) { closeGamePage(app, CardMenuFrame, 6, StepCardMenu); }
void HelpPageCommands::closeCardPage3(Application& app) { closeGamePage(app, CardMenuFrame, 7, StepCardMenu); }
void HelpPageCommands::closeCardPage4(Application& app) { closeGamePage(app, CardMenuFrame, 8, StepCardMenu); }
void HelpPageCommands::closeCardPage5(Application& app) { closeGamePage(app, CardMenuFrame, 34, StepCardMenu); }
void HelpPageCommands::closeCardPage6(Application& app) { closeGamePage(app, CardMenuFrame, 35, StepCardMenu); }

}
