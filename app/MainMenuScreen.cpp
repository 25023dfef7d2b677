/*
 * Puts the main menu into its starting state and writes its two texts. Coming back from another
 * screen switches the visible elements first and then takes the same path as a plain entry, which
 * ends by refreshing the texts and the hover. Without a menu element the setup stops early.
 */
#include "app/MainMenuScreen.h"

#include "app/Application.h"
#include "app/ShowElement.h"
#include "platform/SystemCursor.h"
#include "player/PlayerProfile.h"
#include "xui/Button.h"
#include "xui/Container.h"
#include "xui/ImageFader.h"
#include "xui/Label.h"
#include "xui/ScreenFader.h"

#include <string>
#include <vector>

namespace quillory {

namespace {

    // The labels are known only by their order among the menu's children, so a label put before
    // the first two would receive their texts.
    std::vector<Label*> labelsOf(Container& menu)
    {
        std::vector<Label*> labels;
        for (Widget* child : menu.children()) {
            if (auto* label = kindCast<Label>(child))
                labels.push_back(label);
        }
        return labels;
    }

}

void MainMenuScreen::enter(Application& app)
{
    const EnvironmentElements& e = app.elements();
    showElement(e.distributorLogo);
    Container* menu = e.mainMenu;
    if (!menu)
        return;
    int32_t x = 0;
    int32_t y = 0;
    readMousePosition(x, y);
    for (Widget* child : menu->children()) {
        if (auto* fader = kindCast<ImageFader>(child)) {
            fader->reset();
            // Tested right after the reset with the current position, since a resting pointer
            // sends no move.
            fader->testPoint(x, y);
        } else if (auto* button = kindCast<Button>(child)) {
            button->setState(0);
        }
    }
    refreshTexts(app);
    app.refreshHover(menu);
}

void MainMenuScreen::refreshTexts(Application& app)
{
    Container* menu = app.elements().mainMenu;
    if (!menu)
        return;
    const std::vector<Label*> labels = labelsOf(*menu);
    // A menu with fewer labels just goes without the missing text.
    if (!labels.empty()) {
        const PlayerProfile* profile = app.players().profile();
        labels[0]->setCaption(profile ? "Welcome " + profile->username() : std::string("Welcome"));
    }
    if (labels.size() > 1) {
        labels[1]->setCaption(app.firstVisitFlags().map ? "Collect Clues to Find Your Way Home"
                                                         : "Continue Your Adventure");
    }
}

void MainMenuScreen::enterAgain(Application& app)
{
    const EnvironmentElements& e = app.elements();
    showElement(e.mainMenu);
    hideElement(e.levelArea);
    hideElement(e.map);
    hideElement(e.eyeSpyArea);
    enter(app);
    if (e.screenFader)
        e.screenFader->setCommand(0);
}

}
