#pragma once

namespace quillory {

class Application;

// The numbered commands and dialog steps of the route: closing the stage-complete dialogs,
// the map's play and main menu buttons, and the homecoming's end. The command and step
// tables list them by number.
namespace RouteCommands {

    // Commands.
    void afterStage(Application& application);        // 61
    void endHomecoming(Application& application);     // 100
    void playStage(Application& application);         // 150
    void enterMapFromMenu(Application& application);  // 151
    void mainMenuFromMap(Application& application);   // 152
    void closeLevelCompleted(Application& application); // 153
    void closeClueToMap(Application& application);    // 155
    void closeClue(Application& application);         // 180
    void leaveEyeSpyFrame(Application& application);  // 238
    void showHomecomingAtHome(Application& application); // 250

    // Steps.
    void clueFound(Application& application);         // 14
    void clueClosed(Application& application);        // 15
    void darkenAfterStage(Application& application);  // 19
    void stageDialogClosed(Application& application); // 20
    void darkenFromClue(Application& application);    // 21
    void homecomingDone(Application& application);    // 22
    void homecomingAtHome(Application& application);  // 37

}

}
