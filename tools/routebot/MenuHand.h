#pragma once

#include "BotSession.h"

#include <string>

namespace quillory::routebot {

// The bot's way through the main menu and the player dialogs: the play button, the map's
// way back, the new player's name typed into its box, and the player list's rows and
// buttons. Each step waits for its effect or fails the route.
class MenuHand {
public:
    explicit MenuHand(BotSession& session);

    void waitForMainMenu();
    // The main menu's play button; with `expected` Map it must lead to the map at the stage
    // the bot is on, otherwise it only has to be pressed.
    void pressMainMenuPlay(AppMode expected);
    void goToMainMenuFromMap();
    // From a card board or an eye spy scene: its menu button, the menu's Main Menu button
    // and the question's Main Menu answer.
    void leaveStageForMainMenu();
    // From a card board or an eye spy scene: its pause button, then a click on the pause
    // cover in the middle of the screen, which must give the stage back.
    void pauseAndContinue();

    // With no player loaded: the main menu's play button asks for a name, which is typed.
    void createFirstPlayer(const std::string& name);
    // From the open player list: its first row asks for a name, which is typed.
    void createPlayerFromList(const std::string& name);
    void openPlayerList();
    // Clicks the row and then the list's Select button; the player of the row is loaded.
    void choosePlayer(int row, const std::string& name);
    // Clicks the row, the list's Delete button and then the confirmation's.
    void deletePlayer(int row);
    void closePlayerList();

private:
    // Waits until a button of `T`'s class under `root` can be pressed and clicks it.
    template <class T>
    void pressFirst(Element* root, const std::string& step);
    void clickPlayerRow(int row);
    // Clicks the name box, types `name` and Return; the player must then be loaded.
    void enterName(const std::string& name);

    BotSession& m_session;
};

}
