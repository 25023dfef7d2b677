/*
 * Turns, opens and closes the help pages of the main menu, the card game and the eye spy scenes.
 * Each command hands a fixed dialog number to the DialogActions helpers and keeps no state of its
 * own. Closing runs through one of two local helpers, depending on whether the page belongs to the
 * main menu or to a game.
 */
#include "app/HelpPageCommands.h"

#include "app/Application.h"
#include "app/DialogActions.h"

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
    // The buttons are reset before page() is called, so that the dialog comes up with them already
    // normal.
    setButtons(second ? second->content() : nullptr, ButtonNormal);
    page(app, 10);
}

// The number passed is the dialog's, not the page's: main menu page 1 is dialog 9.
void HelpPageCommands::mainMenuPage1(Application& app) { page(app, 9); }
void HelpPageCommands::mainMenuPage3(Application& app) { page(app, 11); }
void HelpPageCommands::mainMenuPage4(Application& app) { page(app, 12); }
void HelpPageCommands::cardPage2(Application& app) { page(app, 6); }
void HelpPageCommands::cardPage1(Application& app) { page(app, 5); }
void HelpPageCommands::cardPage3(Application& app) { page(app, 7); }
void HelpPageCommands::cardPage4(Application& app) { page(app, 8); }
// Card pages 5 and 6 are dialogs 34 and 35, not 9 and 10, which belong to the main menu. A dialog
// number therefore cannot be worked out from the page number.
void HelpPageCommands::cardPage5(Application& app) { page(app, 34); }
void HelpPageCommands::cardPage6(Application& app) { page(app, 35); }
void HelpPageCommands::eyeSpyPage2(Application& app) { page(app, 23); }
void HelpPageCommands::eyeSpyPage1(Application& app) { page(app, 22); }
void HelpPageCommands::eyeSpyPage3(Application& app) { page(app, 24); }
void HelpPageCommands::eyeSpyPage4(Application& app) { page(app, 25); }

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
