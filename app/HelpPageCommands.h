#pragma once

namespace quillory {

class Application;

// The help pages: #9 to #12 from the main menu, #5 to #8, #34 and #35 from the card-game
// menu, #22 to #25 from the eye spy menu. A page's buttons switch to another page at once;
// closing fades the page out and, in a game, brings its menu back.
namespace HelpPageCommands {

    void mainMenuPage2(Application& app);     // 15, 18
    void mainMenuPage1(Application& app);     // 16
    void mainMenuPage3(Application& app);     // 17, 20
    void mainMenuPage4(Application& app);     // 19
    void cardPage2(Application& app);         // 21, 24
    void cardPage1(Application& app);         // 22
    void cardPage3(Application& app);         // 23, 26
    void cardPage4(Application& app);         // 25, 28
    void cardPage5(Application& app);         // 27, 45
    void cardPage6(Application& app);         // 29
    void eyeSpyPage2(Application& app);       // 91, 94
    void eyeSpyPage1(Application& app);       // 92
    void eyeSpyPage3(Application& app);       // 93, 96
    void eyeSpyPage4(Application& app);       // 95

    void openMainMenuHelp(Application& app);  // 200
    void closeMainMenuPage1(Application& app); // 201
    void closeMainMenuPage2(Application& app); // 202
    void closeMainMenuPage3(Application& app); // 203
    void closeMainMenuPage4(Application& app); // 204, 214
    void closeEyeSpyPage1(Application& app);  // 205
    void closeEyeSpyPage2(Application& app);  // 206
    void closeEyeSpyPage3(Application& app);  // 207
    void closeEyeSpyPage4(Application& app);  // 208
    void closeCardPage1(Application& app);    // 210
    void closeCardPage2(Application& app);    // 211
    void closeCardPage3(Application& app);    // 212
    void closeCardPage4(Application& app);    // 213
    void closeCardPage5(Application& app);    // 216
    void closeCardPage6(Application& app);    // 217

}

}
