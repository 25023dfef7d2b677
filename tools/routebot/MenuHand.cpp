/*
 * Works the game's menus with the pointer and keys: the main menu, the player list and name box,
 * the way back from the map, and leaving or pausing a stage. Each step waits until its button can
 * be pressed with no fade running, clicks it, and in most cases waits for the screen or dialog it
 * should lead to. Steps that return early leave that wait to the one that follows. The player list
 * has to be open before its rows and buttons are used, and the methods keep no state besides the
 * session.
 */
#include "MenuHand.h"

#include "ScreenReader.h"
#include "adventure/EnterButton.h"
#include "adventure/EyeSpyArea.h"
#include "adventure/EyeSpyOk.h"
#include "adventure/LevelArea.h"
#include "adventure/MainMenuButton.h"
#include "adventure/MenuButton.h"
#include "adventure/PauseButton.h"
#include "xui/Dialog.h"
#include "adventure/MapMainMenuButton.h"
#include "player/PlayerProfile.h"
#include "xui/EditBox.h"
#include "xui/ListBox.h"

namespace quillory::routebot {

namespace {

constexpr int NameDialog = 1;
constexpr int PlayerListDialog = 2;
constexpr int DeletePlayerDialog = 3;
constexpr int LeaveBoardDialog = 0;
constexpr int CardGameMenuDialog = 33;
constexpr int EyeSpyMenuDialog = 20;
constexpr int ShowEyeSpyMenu = 65;
constexpr int EyeSpyMenuMainMenu = 80;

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
    // The button is looked up again on each check, and a running fade clears it, so the lookup
    // above does little more than give `play` its type.
    m_session.waitFor([&] {
        play = app.transition().running() ? nullptr : screen::pressableOf<EnterButton>(app.elements().mainMenu);
        return play != nullptr;
    }, "the main menu's play button cannot be pressed");
    m_session.clickWidget(*play, "pressing the main menu's play button");
    // Only the way to the map is waited for here. With another mode the method returns right after
    // the click, and the caller has to wait for what comes up.
    if (expected == Map) {
        m_session.waitFor([&] { return app.currentMode == Map && !app.transition().running(); },
            "the main menu's play button did not lead to the map");
        // The game's stage must match the one the bot believes in, or every later step would play
        // the wrong level.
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
    // Typing sends plain ASCII only, one key at a time. The exact comparison below fails if the
    // box dropped or changed a character, or already held text before the first key.
    m_session.run().typeText(name);
    if (box->text() != name)
        m_session.fail("the name box reads \"" + box->text() + "\" after typing \"" + name + "\"");
    m_session.run().pressReturn();
    m_session.waitFor([&] {
        // The profile may not exist yet while the dialog closes, so it is tested before its name
        // is read.
        return !screen::dialogOpen(app, NameDialog) && !app.transition().running() && app.players().profile()
            && app.players().profile()->username() == name;
    }, "Return in the name box did not make the player " + name);
}

void MenuHand::createFirstPlayer(const std::string& name)
{
    // The name dialog opens over the main menu, so no change of mode is awaited here; enterName()
    // waits for the dialog.
    pressMainMenuPlay(MainMenu);
    enterName(name);
}

void MenuHand::createPlayerFromList(const std::string& name)
{
    // Row 0 is the entry that opens the name dialog, not an existing player; enterName() then
    // waits for that dialog.
    clickPlayerRow(0);
    enterName(name);
}

void MenuHand::choosePlayer(int row, const std::string& name)
{
    Application& app = m_session.app();
    clickPlayerRow(row);
    // The command acts on the row chosen just before. Comparing the profile's name afterwards
    // catches a row number that belongs to someone else.
    m_session.pressCommand(3, [&] {
        return !screen::dialogOpen(app, PlayerListDialog) && !app.transition().running() && app.players().profile()
            && app.players().profile()->username() == name;
    }, "selecting the player " + name);
}

void MenuHand::deletePlayer(int row)
{
    Application& app = m_session.app();
    clickPlayerRow(row);
    // Deleting takes two presses: the first must bring up the question, the second answers it. The
    // method waits only for the question to close, so closing the list is a separate call.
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
    // Rows count from 0, so a list of 3 has rows 0 to 2 and row 3 is refused.
    if (!list || row >= list->count())
        m_session.fail("the player list has no row " + std::to_string(row));
    const Rect at = screen::worldRect(*list);
    const int x = at.x + at.w / 2;
    // Aims at the middle of the row, allowing for scrolling. With the list at 100, a row height of
    // 20 and a scroll offset of 10, row 3 is pressed at 100 + 60 - 10 + 10 = 160.
    const int y = at.y + ListBox::RowHeight * row - list->scrollOffset() + ListBox::RowHeight / 2;
    m_session.waitForQuiet("choosing a player");
    m_session.run().click(x, y);
    // Nothing scrolls the list beforehand, so a row outside the visible part is noticed here, when
    // the list reports another choice.
    if (list->current() != row)
        m_session.fail("a click on row " + std::to_string(row) + " of the player list chose row " + std::to_string(list->current()));
}

void MenuHand::goToMainMenuFromMap()
{
    Application& app = m_session.app();
    auto* button = screen::pressableOf<MapMainMenuButton>(app.elements().map);
    m_session.waitFor([&] {
        // Looked up on each check, because the button counts only once the fade is over and it can
        // be pressed.
        button = app.transition().running() ? nullptr : screen::pressableOf<MapMainMenuButton>(app.elements().map);
        return button != nullptr;
    }, "the map's main menu button cannot be pressed");
    m_session.clickWidget(*button, "pressing the map's main menu button");
    waitForMainMenu();
}

template <class T>
void MenuHand::pressFirst(Element* root, const std::string& step)
{
    Application& app = m_session.app();
    T* button = nullptr;
    // `root` is fixed when the method is called, but the button below it is searched for on each
    // check, so it may become pressable during the wait.
    m_session.waitFor([&] {
        button = app.transition().running() ? nullptr : screen::pressableOf<T>(root);
        return button != nullptr;
    }, step + ": it cannot be pressed");
    m_session.clickWidget(*button, step);
}

void MenuHand::leaveStageForMainMenu()
{
    Application& app = m_session.app();
    const auto& e = app.elements();
    auto contentOf = [&](int dialog) -> Element* {
        // A dialog number whose slot is empty gives null instead of being dereferenced.
        return e.dialogs[static_cast<size_t>(dialog)] ? e.dialogs[static_cast<size_t>(dialog)]->content() : nullptr;
    };
    // From a card board the way out is the menu button, dialog 33, its Main Menu button, the
    // question in dialog 0 and its answer. Each dialog must stand open without a fade before the
    // next press, since a press during a fade does not reach the scene.
    if (app.currentMode == CardGame) {
        pressFirst<MenuButton>(e.levelArea, "the card board's menu button");
        m_session.waitFor([&] { return screen::dialogOpen(app, CardGameMenuDialog) && !app.transition().running(); },
            "the card board's menu button did not open the menu");
        pressFirst<MainMenuButton>(contentOf(CardGameMenuDialog), "the card-game menu's Main Menu button");
        m_session.waitFor([&] { return screen::dialogOpen(app, LeaveBoardDialog) && !app.transition().running(); },
            "the card-game menu's Main Menu button did not ask to leave");
        m_session.pressCommand(227, [&] { return app.currentMode == MainMenu && !app.transition().running(); },
            "the leave question's Main Menu answer");
        return;
    }
    if (app.currentMode != EyeSpy)
        m_session.fail("there is no stage to leave on this screen");
    // The bar's Menu opens the eye spy menu, a dialog over the veiled scene.
    m_session.pressCommand(ShowEyeSpyMenu, [&] { return screen::dialogOpen(app, EyeSpyMenuDialog) && !app.transition().running(); },
        "the eye spy scene's menu button");
    // Waits only for the menu to close, not for the fade, because the wait for the question below
    // covers that.
    m_session.pressCommand(EyeSpyMenuMainMenu, [&] { return !screen::dialogOpen(app, EyeSpyMenuDialog); },
        "the eye spy menu's Main Menu button");
    // This question is not one of the numbered dialogs but an element of its own, so its content
    // is tested for being shown instead of asking dialogOpen().
    Element* question = e.leaveEyeSpyDialog ? e.leaveEyeSpyDialog->content() : nullptr;
    m_session.waitFor([&] { return screen::shown(question) && !app.transition().running(); },
        "the eye spy menu's Main Menu button did not ask to leave");
    pressFirst<EyeSpyOk>(question, "the leave question's Main Menu answer");
    waitForMainMenu();
}

void MenuHand::pauseAndContinue()
{
    Application& app = m_session.app();
    const auto& e = app.elements();
    // The casts give both areas a common type for the conditional. In any other mode the result is
    // null and the step fails.
    Container* area = app.currentMode == CardGame ? static_cast<Container*>(e.levelArea)
        : app.currentMode == EyeSpy                ? static_cast<Container*>(e.eyeSpyArea)
                                                   : nullptr;
    if (!area)
        m_session.fail("there is no stage to pause on this screen");
    // Child 0 holds the stage's own controls, child 1 is the pause cover.
    Widget* controls = area->childAt(0);
    Widget* cover = area->childAt(1);
    pressFirst<PauseButton>(area, "the pause button");
    m_session.waitFor([&] { return screen::shown(cover) && !app.transition().running(); },
        "the pause button did not cover the stage");
    // The middle of the canvas, over the card table or the scene's picture.
    m_session.run().click(400, 250);
    // The cover being hidden is not enough: the controls must take input again, or the caller's
    // next press could be lost.
    m_session.waitFor([&] { return !screen::shown(cover) && screen::takesInput(controls) && !app.transition().running(); },
        "a click on the pause cover did not give the stage back");
}

}
