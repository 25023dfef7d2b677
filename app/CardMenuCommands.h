#pragma once

namespace quillory {

class Application;

// The card game's menu (#33) and the dialogs reached from it: the card design (#21), the
// question whether to leave the board (#0), the help pages' first page, and the messages
// of a level that has run out of moves (#16, #17, #18). The game is paused while the menu
// is open; going back to the board resumes it.
namespace CardMenuCommands {

    void carryOutNoMoreMatches(Application& app); // 41
    void carryOutSingleCard(Application& app);    // 42
    void openCardDesign(Application& app);        // 70
    void takeCardDesign(Application& app);        // 76
    void closeCardDesign(Application& app);       // 77
    void askToLeaveBoard(Application& app);       // 81
    void openMenu(Application& app);              // 154
    void openHelp(Application& app);              // 224
    void closeMenu(Application& app);             // 225
    void stayOnBoard(Application& app);           // 226
    void leaveBoard(Application& app);            // 227
    void resumeBoard(Application& app);           // 228
    void closeUseSpecialCard(Application& app);   // 235
    void closeNoMoreMatches(Application& app);    // 236
    void closeSingleCard(Application& app);       // 237

    // Steps.
    void showLeaveQuestion(Application& app);     // 8
    void showMenu(Application& app);              // 9
    void showCardDesign(Application& app);        // 10
    void darkenToMainMenu(Application& app);      // 11
    void showOptions(Application& app);           // 12
    void showHelp(Application& app);              // 13

}

}
