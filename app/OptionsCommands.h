#pragma once

namespace quillory {

class Application;

// The three options dialogs: #13 from the main menu, #27 from the card-game menu, #28 from
// the eye spy menu. Opening fills a dialog from the options; confirming applies it once its
// fade has ended; cancelling sends the stored volumes to the audio library again, undoing
// what a dragged slider let the player hear.
namespace OptionsCommands {

    void openFromMainMenu(Application& app);      // 30
    void confirmMainMenu(Application& app);       // 31
    void openFromCardMenu(Application& app);      // 32
    void confirmCardMenu(Application& app);       // 33
    void openFromEyeSpyMenu(Application& app);    // 34
    void confirmEyeSpyMenu(Application& app);     // 35
    void cancelMainMenu(Application& app);        // 36
    void closeCardMenuOptions(Application& app);  // 37
    void closeEyeSpyOptions(Application& app);    // 38
    void cancelCardMenu(Application& app);        // 39
    void cancelEyeSpyMenu(Application& app);      // 220

    // Steps.
    void applyMainMenu(Application& app);         // 34
    void applyCardMenu(Application& app);         // 35
    void applyEyeSpyMenu(Application& app);       // 36

}

}
