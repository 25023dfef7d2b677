#pragma once

namespace quillory {

class Application;

// The player dialogs' commands: the name of a new player (#1), the player list (#2), the
// question whether to delete a player (#3) and whether to start the route again (#37), and
// the end of the game (#36). The roster and the profiles are the player operations'; these
// handle the dialogs around them. The command table lists them by number.
namespace PlayerCommands {

    void createPlayer(Application& app);        // 1
    void askToDeletePlayer(Application& app);   // 2
    void selectPlayer(Application& app);        // 3
    void closePlayerList(Application& app);     // 4
    void deletePlayer(Application& app);        // 5
    void openPlayerList(Application& app);      // 6
    void keepPlayer(Application& app);          // 8
    void cancelNewPlayer(Application& app);     // 9
    void scrollListDown(Application& app);      // 62
    void scrollListUp(Application& app);        // 63
    void closeGameEnd(Application& app);        // 251
    void askForNewGame(Application& app);       // 252
    void startNewGame(Application& app);        // 253

}

}
