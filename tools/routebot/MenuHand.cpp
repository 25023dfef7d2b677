#include "MenuHand.h"

#include "ScreenReader.h"
#include "adventure/EnterButton.h"
#include "adventure/MapMainMenuButton.h"
#include "player/PlayerProfile.h"
#include "xui/EditBox.h"
#include "xui/ListBox.h"

namespace quillory::routebot {

namespace {

constexpr int NameDialog = 1;
constexpr int PlayerListDialog = 2;
constexpr int DeletePlayerDialog = 3;

}

MenuHand::MenuHand(BotSession& session)
    : m_session(session)
{
}

void MenuHand::waitForMainMenu()
{
    Application& app = m_session.app();
    m_session.waitFor([&] { return app.currentMode == MainMenu && !app.transition().running(); },
        "the main menu did not come up", 1500);
}

void MenuHand::pressMainMenuPlay(AppMode expected)
{
    Application& app = m_session.app();
    auto* play = screen::pressableOf<EnterButton>(app.elements().mainMenu);
    m_session.waitFor([&] {
        play = app.transition().running() ? nullptr : screen::pressableOf<EnterButton>(app.elements().mainMenu);
        return play != nullptr;
    }, "the main menu's play button cannot be pressed");
    m_session.clickWidget(*play, "pressing the main menu's play button");
    if (expected == Map) {
        m_session.waitFor([&] { return app.currentMode == Map && !app.transition().running(); },
            "the main menu's play button did not lead to the map");
        if (app.stage() != m_session.stage())
            m_session.fail("the map opened at stage " + std::to_string(app.stage()));
    }
}

void MenuHand::enterName(const std::string& name)
{
    Application& app = m_session.app();
    EditBox* box = app.elements().playerNameBox;
    if (!box)
        m_session.fail("the new player dialog has no name box");
    m_session.waitFor([&] { return screen::dialogOpen(app, NameDialog) && !app.transition().running(); },
        "the new player dialog did not open");
    // The box takes keys once it has been clicked, as a player would click it first.
    m_session.clickWidget(*box, "clicking the name box");
    m_session.run().typeText(name);
    if (box->text() != name)
        m_session.fail("the name box reads \"" + box->text() + "\" after typing \"" + name + "\"");
    m_session.run().pressReturn();
    m_session.waitFor([&] {
        return !screen::dialogOpen(app, NameDialog) && !app.transition().running() && app.players().profile()
            && app.players().profile()->username() == name;
    }, "Return in the name box did not make the player " + name);
}

void MenuHand::createFirstPlayer(const std::string& name)
{
    pressMainMenuPlay(MainMenu);
    enterName(name);
}

void MenuHand::createPlayerFromList(const std::string& name)
{
    clickPlayerRow(0);
    enterName(name);
}

void MenuHand::choosePlayer(int row, const std::string& name)
{
    Application& app = m_session.app();
    clickPlayerRow(row);
    m_session.pressCommand(3, [&] {
        return !screen::dialogOpen(app, PlayerListDialog) && !app.transition().running() && app.players().profile()
            && app.players().profile()->username() == name;
    }, "selecting the player " + name);
}

void MenuHand::deletePlayer(int row)
{
    Application& app = m_session.app();
    clickPlayerRow(row);
    m_session.pressCommand(2, [&] { return screen::dialogOpen(app, DeletePlayerDialog) && !app.transition().running(); },
        "the player list's Delete button");
    m_session.pressCommand(5, [&] { return !screen::dialogOpen(app, DeletePlayerDialog) && !app.transition().running(); },
        "confirming the deletion");
}

void MenuHand::closePlayerList()
{
    Application& app = m_session.app();
    m_session.pressCommand(4, [&] { return !screen::dialogOpen(app, PlayerListDialog) && !app.transition().running(); },
        "closing the player list");
}

void MenuHand::openPlayerList()
{
    Application& app = m_session.app();
    m_session.pressCommand(6, [&] { return screen::dialogOpen(app, PlayerListDialog) && !app.transition().running(); },
        "opening the player list from the main menu");
}

void MenuHand::clickPlayerRow(int row)
{
    Application& app = m_session.app();
    ListBox* list = app.elements().playerList;
    if (!list || row >= list->count())
        m_session.fail("the player list has no row " + std::to_string(row));
    const Rect at = screen::worldRect(*list);
    const int x = at.x + at.w / 2;
    const int y = at.y + ListBox::RowHeight * row - list->scrollOffset() + ListBox::RowHeight / 2;
    m_session.waitForQuiet("choosing a player");
    m_session.run().click(x, y);
    if (list->current() != row)
        m_session.fail("a click on row " + std::to_string(row) + " of the player list chose row " + std::to_string(list->current()));
}

void MenuHand::goToMainMenuFromMap()
{
    Application& app = m_session.app();
    auto* button = screen::pressableOf<MapMainMenuButton>(app.elements().map);
    m_session.waitFor([&] {
        button = app.transition().running() ? nullptr : screen::pressableOf<MapMainMenuButton>(app.elements().map);
        return button != nullptr;
    }, "the map's main menu button cannot be pressed");
    m_session.clickWidget(*button, "pressing the map's main menu button");
    waitForMainMenu();
}

}
