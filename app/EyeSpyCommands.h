#pragma once

#include "app/NumberTable.h"

namespace quillory {

class Application;

// The numbered commands of the eye spy screen's buttons and dialogs: the leave question's
// two answers, closing the idle notice and the first-visit help, and the screen fader's
// first-visit command. The command table and the fader command table list them.
namespace EyeSpyCommands {

    // The dialogs and the step these commands use.
    constexpr int FirstVisitDialog = 15;
    constexpr int IdleNoticeDialog = 32;
    constexpr int StepEyeSpyMenu = 2;
    constexpr int StepLeaveForMainMenu = 11;
    // The pause before the first-visit help fades in over the scene.
    constexpr float FirstVisitDelay = 0.75f;

    // Commands.
    void stayInScene(Application& application);      // 222
    void leaveForMainMenu(Application& application); // 223
    void closeIdleNotice(Application& application);  // 229
    void closeFirstVisit(Application& application);  // 234

    // Fader command 163: the first visit's help, once per player.
    void showFirstVisitHelp(Application& application);

    // The eye spy parts of what the menu's main menu button, the pause button and the
    // pause cover ask of the Application: the leave question at once, without a fade; the
    // music paused and resumed.
    void askToLeave(Application& application);
    void pauseScene(Application& application);
    void resumeScene(Application& application);

    // Thirty seconds without a press in the picture: the buttons are disabled and the
    // idle notice (dialog #32) is shown without darkening.
    void onIdle(Application& application);

    // The commands above by number, for the command table to consult.
    const NumberTable<Application>& table();

}

}
