#include "app/PlayerCommands.h"

#include "adventure/Map.h"
#include "app/Application.h"
#include "app/DialogActions.h"
#include "app/MainMenuScreen.h"
#include "app/ShowElement.h"
#include "player/PlayerName.h"
#include "player/PlayerProfile.h"
#include "xui/Button.h"
#include "xui/Container.h"
#include "xui/EditBox.h"
#include "xui/Finder.h"
#include "xui/Label.h"
#include "xui/ListBox.h"

namespace quillory {

using namespace DialogActions;

namespace {

    constexpr int NameDialog = 1;
    constexpr int ListDialog = 2;
    constexpr int DeleteDialog = 3;
    constexpr int GameEndDialog = 36;
    constexpr int NewGameDialog = 37;
    // #1's messages for a name already taken and for an empty name.
    constexpr int32_t NameTakenItem = 19;
    constexpr int32_t NameEmptyItem = 20;
    // #2's two items that the list's commands hide: the create-player hint for an empty
    // roster and the one for a roster with players.
    constexpr int32_t EmptyRosterItem = 24;
    constexpr int32_t FullRosterItem = 29;
    // The item of #3 and #37 that names the player.
    constexpr int32_t NameLabelItem = 15;
    // The map's button that is disabled once the game has ended.
    constexpr int32_t GameEndMapButton = 88;
    constexpr int StepFrame0On = 16;
    constexpr int ListScrollDown = 3;
    constexpr int ListScrollUp = 2;

    void setGameEndMapButtonState(Application& app, int state)
    {
        class Map* map = app.elements().map;
        Widget* button = map ? map->childAt(GameEndMapButton) : nullptr;
        if (auto* endButton = kindCast<Button>(button))
            endButton->setState(state);
    }

    Widget* listContent(Application& app)
    {
        Dialog* list = dialog(app, ListDialog);
        return list ? list->content() : nullptr;
    }

    void hideListItems(Application& app)
    {
        hideElement(contentItem(app, ListDialog, EmptyRosterItem));
        hideElement(contentItem(app, ListDialog, FullRosterItem));
    }

    // The list's buttons take input again after a dialog over it closes.
    void enableListButtons(Application& app)
    {
        // The full alpha undoes the dimmed captions that askToDeletePlayer sets.
        setButtons(listContent(app), ButtonNormal, 1.0f);
        hideListItems(app);
    }

    void hideNameMessages(Application& app)
    {
        hideElement(contentItem(app, NameDialog, NameTakenItem));
        hideElement(contentItem(app, NameDialog, NameEmptyItem));
    }

    // Over the list the frame stays for the list; over the main menu it goes with the name.
    void closeNameDialog(Application& app)
    {
        if (!app.playerListFromMainMenu())
            frameOff(app, 0);
        hide(app, dialog(app, NameDialog));
    }

    std::string playerName(Application& app)
    {
        const PlayerProfile* profile = app.players().profile();
        return profile ? profile->username() : std::string();
    }

}

void PlayerCommands::createPlayer(Application& app)
{
    EditBox* box = app.elements().playerNameBox;
    const std::string text = box ? box->text() : std::string();
    // A name that cannot name a profile file (a slash, a colon and the like) is refused as
    // an empty one is, before anything is made under it.
    const std::string name = PlayerName::trim(text);
    const bool empty = app.isNameEmpty(text) || !PlayerName::isUsable(name);
    if (empty || !app.isNameFree(text)) {
        Widget* shown = contentItem(app, NameDialog, empty ? NameEmptyItem : NameTakenItem);
        Widget* hidden = contentItem(app, NameDialog, empty ? NameTakenItem : NameEmptyItem);
        showElement(shown);
        hideElement(hidden);
        return;
    }
    enableListButtons(app);
    hideNameMessages(app);
    app.createPlayer();
    closeNameDialog(app);
    if (!app.playerListFromMainMenu())
        MainMenuScreen::refreshTexts(app);
}

void PlayerCommands::askToDeletePlayer(Application& app)
{
    ListBox* list = app.elements().playerList;
    // The first row creates a player; there is nobody to delete there.
    if (!list || list->current() <= 0)
        return;
    // Keeps the list from taking clicks while the question is open.
    setButtons(listContent(app), ButtonDisabled, DisabledCaptionAlpha);
    setLabelText(contentItem(app, DeleteDialog, NameLabelItem), quoted(list->selectedText()));
    frameOn(app, 0);
    show(app, dialog(app, DeleteDialog));
}

void PlayerCommands::selectPlayer(Application& app)
{
    ListBox* list = app.elements().playerList;
    if (list && list->current() == 0) {
        // The create-player row: the list tells how to begin, by whether it has players.
        const bool noPlayers = app.players().roster().empty();
        Widget* emptyHint = contentItem(app, ListDialog, EmptyRosterItem);
        Widget* fullHint = contentItem(app, ListDialog, FullRosterItem);
        // The two conditions are opposites, so one hint shows and the other does not.
        if (emptyHint)
            emptyHint->setFlags(FlagsVisible, noPlayers);
        if (fullHint)
            fullHint->setFlags(FlagsVisible, !noPlayers);
        return;
    }
    // Read before the selection is carried out, so that closing depends on the row as it was
    // chosen. With no list or a negative row the list dialog stays open.
    const bool hadPlayer = list && list->current() > 0;
    app.selectPlayer();
    if (hadPlayer)
        closePlayerList(app);
}

void PlayerCommands::closePlayerList(Application& app)
{
    hideListItems(app);
    frameOff(app, 0);
    hide(app, dialog(app, ListDialog));
    // The welcome text names the current player, who may have changed while the list was open.
    MainMenuScreen::refreshTexts(app);
}

void PlayerCommands::deletePlayer(Application& app)
{
    enableListButtons(app);
    app.deletePlayer();
    hide(app, dialog(app, DeleteDialog));
}

void PlayerCommands::openPlayerList(Application& app)
{
    Widget* content = listContent(app);
    // With players in the roster the content's labels are hidden; with an empty roster they are
    // left as they are.
    if (!app.players().roster().empty() && content) {
        for (Element* label : Finder::findAll(content, Label::Kind))
            hideElement(label);
    }
    setButtons(content, ButtonNormal);
    // Both hints start hidden; choosing the create-player row brings the fitting one back.
    hideListItems(app);
    // Tells createPlayer to leave the main menu's texts alone until the list closes.
    app.setPlayerListFromMainMenu(true);
    showWithStep(app, dialog(app, ListDialog), OverlayGrowingHalf, StepFrame0On);
}

void PlayerCommands::keepPlayer(Application& app)
{
    enableListButtons(app);
    hide(app, dialog(app, DeleteDialog));
}

void PlayerCommands::cancelNewPlayer(Application& app)
{
    enableListButtons(app);
    hideNameMessages(app);
    closeNameDialog(app);
}


void PlayerCommands::scrollListDown(Application& app)
{
    if (ListBox* list = app.elements().playerList)
        list->scroll(ListScrollDown);
}

void PlayerCommands::scrollListUp(Application& app)
{
    if (ListBox* list = app.elements().playerList)
        list->scroll(ListScrollUp);
}

void PlayerCommands::closeGameEnd(Application& app)
{
    hide(app, dialog(app, GameEndDialog));
    setGameEndMapButtonState(app, ButtonDisabled);
}

void PlayerCommands::askForNewGame(Application& app)
{
    // The name is filled in before the dialog shows; without a profile it is empty.
    setLabelText(contentItem(app, NewGameDialog, NameLabelItem), quoted(playerName(app)));
    show(app, dialog(app, NewGameDialog));
}

void PlayerCommands::startNewGame(Application& app)
{
    // A fade asked for while another runs is dropped, but each dialog's hide notification
    // still takes its content away.
    hide(app, dialog(app, GameEndDialog));
    hide(app, dialog(app, NewGameDialog));
    app.startNewGame();
    // The map's button that the finished route disabled leads into the new journey.
    setGameEndMapButtonState(app, ButtonNormal);
}

}
