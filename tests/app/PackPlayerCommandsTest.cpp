// The player dialogs' and the options' commands on the game's own environment document: the
// name checked, a player made, listed and deleted, the list's arrows, the name dialog over
// what asked for it with its darkening, and the options' hardware box under "-hwoff".

#include "PackCommandsFixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillory;
using namespace quillory::testing;

namespace {

// The player dialogs: the name is checked, the list's buttons are greyed and restored, the
// delete question names the player.
TEST_F(PackCommands, ThePlayerDialogsCheckTheNameAndSetTheListButtons)
{
    startIn(MainMenu);
    EditBox* box = m_app->elements().playerNameBox;
    ASSERT_NE(box, nullptr);
    ASSERT_NE(item(1, 19), nullptr);
    ASSERT_NE(item(1, 20), nullptr);
    struct Case {
        const char* name;
        bool taken;
        bool empty;
    };
    // A name that cannot name a file is refused as an empty one; the player list's own
    // file name counts as taken.
    const Case cases[] = { { "", false, true }, { "   ", false, true }, { "a/b", false, true },
        { "x:y", false, true }, { "Players", true, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("name '") + c.name + "'");
        showElement(item(1, 19));
        box->setText(c.name);
        m_app->executeCommand(1);
        EXPECT_EQ(shown(item(1, 19)), c.taken);
        EXPECT_EQ(shown(item(1, 20)), c.empty);
        EXPECT_FALSE(m_app->hasCurrentPlayer());
    }

    // The list opened from the main menu, its first row (a new player) selected: nobody to
    // delete, so the question stays closed.
    m_app->executeCommand(6);
    EXPECT_TRUE(m_app->playerListFromMainMenu());
    EXPECT_EQ(m_app->stepCode(), 16);
    fadesOver();
    EXPECT_TRUE(shown(content(2)));
    EXPECT_TRUE(frameOn(0));
    EXPECT_FALSE(shown(item(2, 24)));
    EXPECT_FALSE(shown(item(2, 29)));
    m_app->executeCommand(2);
    EXPECT_FALSE(shown(content(3)));

    // The cancel of the delete question and of the name dialog give the buttons back.
    auto* button = Finder::findFirst<Button>(content(2));
    ASSERT_NE(button, nullptr);
    for (int command : { 8, 9 }) {
        SCOPED_TRACE(traceOf("command", command));
        button->setState(4);
        button->setCaptionAlpha(0.6f);
        m_app->executeCommand(command);
        EXPECT_EQ(button->state(), 0);
        EXPECT_FLOAT_EQ(button->captionAlpha(), 1.0f);
    }
    m_app->executeCommand(4);
    fadesOver();
    EXPECT_FALSE(frameOn(0));
    EXPECT_FALSE(shown(content(2)));
}

TEST_F(PackCommands, OptionsOpenAsANameWithoutAPlayer)
{
    startIn(MainMenu);
    m_app->setPlayerListFromMainMenu(true);
    m_app->executeCommand(30);
    EXPECT_FALSE(m_app->playerListFromMainMenu());
    fadesOver();
    EXPECT_TRUE(shown(content(1)));
    EXPECT_FALSE(shown(content(13)));
    // Without a player the main menu's play button asks for the name as well.
    startIn(MainMenu);
    m_app->executeCommand(151);
    fadesOver();
    EXPECT_TRUE(shown(content(1)));
    EXPECT_EQ(m_app->currentMode, MainMenu);
    EXPECT_FALSE(m_app->elements().mainMenu->hasFlags(FlagEvents));
}

// Under "-hwoff" this run draws through the plain path: the options show the hardware box
// off, and confirming them unchanged keeps the stored choice for the other runs.
TEST_F(PackCommands, TheHardwareBoxShowsThePlainPathUnderHardwareOff)
{
    struct Case {
        bool hardwareOff;
        bool stored;
        bool boxShown;
    };
    const Case cases[] = { { false, true, true }, { false, false, false }, { true, true, false }, { true, false, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hardwareOff ? "-hwoff" : "no -hwoff") + (c.stored ? ", stored on" : ", stored off"));
        startIn(CardGame);
        m_app->setHardwareOff(c.hardwareOff);
        m_app->options().hardwareAcceleration = c.stored;
        dialog(33)->onShow(0);
        m_app->executeCommand(32);
        fadesOver();
        OptionsDialog controls(dialog(27));
        ASSERT_NE(controls.hardwareBox(), nullptr);
        EXPECT_EQ(controls.hardwareBox()->state() == CheckBox::On, c.boxShown);
        m_app->executeCommand(33);
        fadesOver();
        EXPECT_EQ(m_app->options().hardwareAcceleration, c.stored);
        EXPECT_EQ(m_app->pendingVideoDriver, 0);
    }
    // Ticking the box under "-hwoff" asks for the accelerated path for the next run.
    startIn(CardGame);
    m_app->setHardwareOff(true);
    m_app->options().hardwareAcceleration = false;
    dialog(33)->onShow(0);
    m_app->executeCommand(32);
    fadesOver();
    OptionsDialog controls(dialog(27));
    controls.hardwareBox()->setState(CheckBox::On);
    m_app->executeCommand(33);
    fadesOver();
    EXPECT_TRUE(m_app->options().hardwareAcceleration);
    EXPECT_EQ(m_app->pendingVideoDriver, 1);
}

// A player made, refused a second time, found in the list, asked about and deleted, each
// by its command as the player dialogs send them.
TEST_F(PackCommands, APlayerIsMadeListedAndDeleted)
{
    startIn(MainMenu);
    EditBox* box = m_app->elements().playerNameBox;
    ListBox* list = m_app->elements().playerList;
    ASSERT_NE(box, nullptr);
    ASSERT_NE(list, nullptr);
    m_app->openNewPlayerDialog(false);
    fadesOver();
    ASSERT_TRUE(shown(content(1)));
    box->setText("  Ann  ");
    m_app->executeCommand(1);
    fadesOver();
    ASSERT_TRUE(m_app->hasCurrentPlayer());
    EXPECT_EQ(m_app->players().profile()->username(), "Ann");
    EXPECT_FALSE(shown(content(1)));
    EXPECT_EQ(Finder::findFirst<Label>(m_app->elements().mainMenu)->caption(), "Welcome Ann");
    // The same name again is taken, whatever blanks surround it.
    m_app->openNewPlayerDialog(false);
    fadesOver();
    box->setText("Ann ");
    m_app->executeCommand(1);
    EXPECT_TRUE(shown(item(1, 19)));
    EXPECT_FALSE(shown(item(1, 20)));
    EXPECT_TRUE(shown(content(1)));
    m_app->executeCommand(9);
    fadesOver();
    EXPECT_FALSE(shown(content(1)));

    // The list opened from the main menu: its first row tells how to begin with players.
    m_app->executeCommand(6);
    fadesOver();
    ASSERT_TRUE(shown(content(2)));
    list->select(0);
    m_app->executeCommand(3);
    EXPECT_FALSE(shown(item(2, 24)));
    EXPECT_TRUE(shown(item(2, 29)));
    // Ann's row: the delete question names her and greys the list's buttons.
    const int row = list->indexOf("Ann");
    ASSERT_GT(row, 0);
    list->select(row);
    m_app->executeCommand(2);
    fadesOver();
    ASSERT_TRUE(shown(content(3)));
    auto* name = kindCast<Label>(item(3, 15));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->caption(), "\"Ann\"");
    auto* button = Finder::findFirst<Button>(content(2));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->state(), 4);
    m_app->executeCommand(5);
    fadesOver();
    EXPECT_FALSE(shown(content(3)));
    EXPECT_FALSE(m_app->hasCurrentPlayer());
    EXPECT_EQ(list->indexOf("Ann"), -1);
    EXPECT_EQ(button->state(), 0);
    EXPECT_FLOAT_EQ(button->captionAlpha(), 1.0f);
}

// The list's two arrow buttons move its selection a row down and up, the view following.
TEST_F(PackCommands, TheListArrowsMoveTheSelection)
{
    startIn(MainMenu);
    ListBox* list = m_app->elements().playerList;
    ASSERT_NE(list, nullptr);
    for (int n = 0; n < 30; ++n)
        list->addItem("Player " + std::to_string(n), n + 1);
    list->select(0);
    for (int n = 0; n < 20; ++n)
        m_app->executeCommand(62);
    EXPECT_EQ(list->current(), 20);
    EXPECT_GT(list->scrollOffset(), 0);
    for (int n = 0; n < 25; ++n)
        m_app->executeCommand(63);
    EXPECT_EQ(list->current(), 0);
    EXPECT_EQ(list->scrollOffset(), 0);
}

// The name dialog covers what asked for it: the list when its first row was chosen, the
// main menu otherwise; closing it wakes that again.
TEST_F(PackCommands, TheNameDialogCoversWhatAskedForIt)
{
    struct Case {
        bool fromList;
        bool listCovered;
    };
    for (const Case& c : { Case { true, true }, Case { false, false } }) {
        SCOPED_TRACE(c.fromList ? "from the list" : "from the main menu");
        startIn(MainMenu);
        m_app->executeCommand(6);
        fadesOver();
        ASSERT_TRUE(shown(content(2)));
        m_app->openNewPlayerDialog(c.fromList);
        fadesOver();
        ASSERT_TRUE(shown(content(1)));
        Widget* covered = c.listCovered ? content(2) : dialog(2)->underlying();
        EXPECT_EQ(dialog(1)->underlying(), covered);
        EXPECT_TRUE(frozen(covered));
        m_app->executeCommand(9);
        fadesOver();
        EXPECT_FALSE(shown(content(1)));
        EXPECT_TRUE(shown(covered));
    }
}

// The name dialog asked for by the main menu's Play or Options: its darkening is the main
// menu's frame once the fade is over, so a redraw of the menu below the dialog (the Quit
// button sticks out under it) stays dark; closing the name takes the frame along.
TEST_F(PackCommands, TheNameDialogsDarkeningOutlastsARedraw)
{
    for (int command : { 151, 30 }) {
        SCOPED_TRACE(traceOf("command", command));
        startIn(MainMenu);
        frames(2);
        m_app->executeCommand(command);
        fadesOver();
        frames(2);
        ASSERT_TRUE(shown(content(1)));
        EXPECT_TRUE(frameOn(0));
        // Below the dialog, on the Quit button.
        const uint32_t darkened = canvasPixel(m_canvas, 400, 476);
        m_app->scene().invalidateAll();
        frames(1);
        EXPECT_EQ(canvasPixel(m_canvas, 400, 476), darkened);
        m_app->executeCommand(9);
        fadesOver();
        EXPECT_FALSE(frameOn(0));
        EXPECT_FALSE(shown(content(1)));
    }
}

}
