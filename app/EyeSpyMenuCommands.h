#pragma once

namespace quillory {

class Application;

// The eye spy scene's menu (#20) and what it leads to: its options (#28, see the options
// commands), the card design (#26), the help pages (#22 to #25) and the question whether
// to leave the scene; and the scene's own notices, the idle notice (#32) and the first
// visit's help (#15).
namespace EyeSpyMenuCommands {

    void openMenu(Application& app);             // 65
    void openCardDesign(Application& app);       // 71
    void takeCardDesign(Application& app);       // 75
    void askToLeaveScene(Application& app);      // 80
    void openHelp(Application& app);             // 209
    void closeMenu(Application& app);            // 215
    void closeCardDesign(Application& app);      // 221
    void stayInScene(Application& app);          // 222
    void leaveScene(Application& app);           // 223
    void closeIdleNotice(Application& app);      // 229
    void closeFirstVisit(Application& app);      // 234

    // Steps.
    void showOptions(Application& app);          // 1
    void showMenu(Application& app);             // 2
    void showFirstPageOver(Application& app);    // 3
    void showCardDesign(Application& app);       // 4
    void showHelp(Application& app);             // 5
    void mainMenuFromMap(Application& app);      // 6
    void showLeaveQuestion(Application& app);    // 7

    // Fader command 163: the first scene of a new player starts with the scene's help.
    void showFirstVisit(Application& app);

}

}
