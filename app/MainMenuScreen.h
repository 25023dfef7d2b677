#pragma once

namespace quillory {

class Application;

// The main menu as a screen: what entering it sets up (the distributor's logo, the image
// faders started afresh under the pointer, the buttons out of their hover, the welcome and
// subtitle texts) and the texts again after the player changes.
namespace MainMenuScreen {

    // The main menu's part of entering the MainMenu mode.
    void enter(Application& app);
    // The first label welcomes the current player ("Welcome " and the name, or "Welcome"
    // without one); the second tells a player who has not seen the map yet how to begin.
    void refreshTexts(Application& app);
    // Fader command 162: every other screen is put away and the main menu entered again.
    void enterAgain(Application& app);

}

}
