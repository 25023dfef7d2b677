/*
 * Runs the options dialogs through fades and numbered steps: a command starts a fade and names the
 * step that carries on from it. In the card game and the eye spy scene the menu makes way for the
 * options dialog, and applying the options shows the menu again.
 */
#include "app/OptionsCommands.h"

#include "app/Application.h"
#include "app/DialogActions.h"

namespace quillory {

using namespace DialogActions;

namespace {

    constexpr int MainMenuOptions = 13;
    constexpr int CardMenuOptions = 27;
    constexpr int EyeSpyOptions = 28;
    constexpr int CardMenu = 33;
    constexpr int EyeSpyMenu = 20;

    // Steps are numbered apart from commands: command 34 opens the eye spy options, while step 34
    // is applyMainMenu.
    constexpr int StepShowEyeSpyOptions = 1;
    constexpr int StepEyeSpyMenu = 2;
    constexpr int StepCardMenu = 9;
    constexpr int StepShowCardMenuOptions = 12;
    constexpr int StepFrame0On = 16;
    constexpr int StepApplyMainMenu = 34;
    constexpr int StepApplyCardMenu = 35;
    constexpr int StepApplyEyeSpyMenu = 36;

    void restoreStoredVolumes(Application& app)
    {
        app.applyMusicVolume();
        app.applySoundVolume();
    }

}

void OptionsCommands::openFromMainMenu(Application& app)
{
    if (!app.hasCurrentPlayer()) {
        // With this flag off, creating the player refreshes the main menu's texts at once.
        app.setPlayerListFromMainMenu(false);
        app.openNewPlayerDialog(false);
        return;
    }
    // Filled before it is shown, so that the dialog fades in with the current options.
    app.fillOptionsDialog(dialog(app, MainMenuOptions));
    showWithStep(app, dialog(app, MainMenuOptions), OverlayGrowingHalf, StepFrame0On);
}

void OptionsCommands::confirmMainMenu(Application& app)
{
    frameOff(app, 0);
    hideWithStep(app, dialog(app, MainMenuOptions), OverlayGrowingHalf, StepApplyMainMenu);
}

void OptionsCommands::openFromCardMenu(Application& app)
{
    // The options dialog is filled while the menu still fades out, ready for the step that
    // follows.
    app.fillOptionsDialog(dialog(app, CardMenuOptions));
    hideWithStep(app, dialog(app, CardMenu), OverlayFixedHalf, StepShowCardMenuOptions);
}

void OptionsCommands::confirmCardMenu(Application& app)
{
    hideWithStep(app, dialog(app, CardMenuOptions), OverlayFixedHalf, StepApplyCardMenu);
}

void OptionsCommands::openFromEyeSpyMenu(Application& app)
{
    app.fillOptionsDialog(dialog(app, EyeSpyOptions));
    hideWithStep(app, dialog(app, EyeSpyMenu), OverlayFixedHalf, StepShowEyeSpyOptions);
}

void OptionsCommands::confirmEyeSpyMenu(Application& app)
{
    hideWithStep(app, dialog(app, EyeSpyOptions), OverlayFixedHalf, StepApplyEyeSpyMenu);
}

void OptionsCommands::cancelMainMenu(Application& app)
{
    // Only the main menu's dialog opens with the frame step, so only its confirm and cancel switch
    // frame 0 off.
    frameOff(app, 0);
    restoreStoredVolumes(app);
    hide(app, dialog(app, MainMenuOptions));
}

// Unlike confirming or cancelling, this names no following step: nothing is applied and the menu
// is not brought back.
void OptionsCommands::closeCardMenuOptions(Application& app)
{
    hide(app, dialog(app, CardMenuOptions));
}

void OptionsCommands::closeEyeSpyOptions(Application& app)
{
    hide(app, dialog(app, EyeSpyOptions));
}

void OptionsCommands::cancelCardMenu(Application& app)
{
    restoreStoredVolumes(app);
    hideWithStep(app, dialog(app, CardMenuOptions), OverlayFixedHalf, StepCardMenu);
}

void OptionsCommands::cancelEyeSpyMenu(Application& app)
{
    restoreStoredVolumes(app);
    hideWithStep(app, dialog(app, EyeSpyOptions), OverlayFixedHalf, StepEyeSpyMenu);
}

void OptionsCommands::applyMainMenu(Application& app)
{
    app.applyOptionsDialog(dialog(app, MainMenuOptions));
}

void OptionsCommands::applyCardMenu(Application& app)
{
    app.applyOptionsDialog(dialog(app, CardMenuOptions));
    show(app, dialog(app, CardMenu), OverlayFixedHalf);
}

void OptionsCommands::applyEyeSpyMenu(Application& app)
{
    app.applyOptionsDialog(dialog(app, EyeSpyOptions));
    show(app, dialog(app, EyeSpyMenu), OverlayFixedHalf);
}

}
