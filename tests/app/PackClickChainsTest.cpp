// The card-game menu's chains driven with the pointer on the game's own document, from the
// first table: to each help page and back, the leave question answered no and yes, the
// options confirmed and cancelled and the card design changed; and the three tutorials at
// the start of their stages. Each button is found by the command it sends, so the
// chains follow the document's layout wherever its buttons lie.

#include "PackDialogTest.h"

#include "adventure/AllButton.h"
#include "adventure/LevelArea.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/CardSet.h"
#include "cards/UndoBox.h"
#include "player/OptionsDialog.h"
#include "xui/Button.h"
#include "xui/Clock.h"
#include "xui/Container.h"
#include "xui/Dialog.h"
#include "xui/Finder.h"
#include "xui/RadioButton.h"
#include "xui/VolumeSlider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

constexpr int CardMenu = 33;

class PackClickChains : public PackDialogTest {
protected:
    void SetUp() override
    {
        PackDialogTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The first stage of the route, with a profile of its own.
        ASSERT_TRUE(m_app->openRouteStage(0));
        untilTheBoardPlays();
    }

    // The card-game menu's main menu button, which asks before the board is left.
    bool clickMainMenuButton()
    {
        constexpr ElementKind MainMenuButtonKind = 138;
        Element* found = Finder::findFirst(content(CardMenu), MainMenuButtonKind);
        if (!found)
            return false;
        clickCentreOf(*static_cast<Widget*>(found), 3);
        return true;
    }

    void openMenu()
    {
        auto* menuButton = kindCast<Widget>(m_app->elements().menuButton);
        ASSERT_NE(menuButton, nullptr);
        clickCentreOf(*menuButton, 3);
        waitForFades();
        ASSERT_TRUE(isOpen(CardMenu));
    }
};

TEST_F(PackClickChains, TheMenuLeadsToEachHelpPageAndBack)
{
    openMenu();
    // The first page opens from the menu; each page's buttons page on, and the last one
    // closes back to the menu.
    ASSERT_TRUE(clickCommand(CardMenu, 224));
    EXPECT_FALSE(isOpen(CardMenu));
    ASSERT_TRUE(isOpen(5));
    struct Page {
        int from;
        int command;
        int to;
    };
    // Every page's next and previous buttons, each way once.
    const Page pages[] = {
        { 5, 21, 6 }, { 6, 22, 5 }, { 5, 21, 6 }, { 6, 23, 7 }, { 7, 24, 6 }, { 6, 23, 7 },
        { 7, 25, 8 }, { 8, 26, 7 }, { 7, 25, 8 }, { 8, 27, 34 }, { 34, 28, 8 }, { 8, 27, 34 },
        { 34, 29, 35 }, { 35, 45, 34 }, { 34, 29, 35 },
    };
    for (const Page& page : pages) {
        SCOPED_TRACE("page #" + std::to_string(page.from) + " command " + std::to_string(page.command));
        ASSERT_TRUE(isOpen(page.from));
        ASSERT_TRUE(clickCommand(page.from, page.command));
        EXPECT_TRUE(isOpen(page.to));
        if (page.to != page.from) {
            EXPECT_FALSE(isOpen(page.from));
        }
    }
    ASSERT_TRUE(isOpen(35));
    ASSERT_TRUE(clickCommand(35, 217));
    EXPECT_FALSE(isOpen(35));
    EXPECT_TRUE(isOpen(CardMenu));
}

TEST_F(PackClickChains, LeavingTheBoardAskedNoThenYes)
{
    openMenu();
    // The menu's main menu button asks at once, without a fade.
    ASSERT_TRUE(clickMainMenuButton());
    EXPECT_FALSE(m_app->transition().running());
    ASSERT_TRUE(isOpen(0));
    ASSERT_TRUE(clickCommand(0, 226));
    EXPECT_FALSE(isOpen(0));
    EXPECT_TRUE(isOpen(CardMenu));
    EXPECT_EQ(m_app->currentMode, CardGame);

    ASSERT_TRUE(clickMainMenuButton());
    ASSERT_TRUE(isOpen(0));
    ASSERT_TRUE(clickCommand(0, 227));
    for (int n = 0; n < 200 && m_app->currentMode != MainMenu; ++n)
        frames(1);
    EXPECT_EQ(m_app->currentMode, MainMenu);
    EXPECT_FALSE(isOpen(0));
}

TEST_F(PackClickChains, TheOptionsConfirmedAndCancelled)
{
    openMenu();
    // OK keeps the volume the slider was moved to; Cancel leaves the stored one.
    struct Case {
        int close;
        int slider;
        int stored;
    };
    for (const Case& c : { Case { 33, 20, 20 }, Case { 39, 90, 20 } }) {
        SCOPED_TRACE("closed with " + std::to_string(c.close));
        ASSERT_TRUE(clickCommand(CardMenu, 32));
        ASSERT_TRUE(isOpen(27));
        VolumeSlider* music = OptionsDialog(m_app->elements().dialogs[27]).musicSlider();
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->value(), m_app->options().musicVolume);
        music->setValue(c.slider);
        ASSERT_TRUE(clickCommand(27, c.close));
        EXPECT_FALSE(isOpen(27));
        EXPECT_TRUE(isOpen(CardMenu));
        EXPECT_EQ(m_app->options().musicVolume, c.stored);
    }
    // Back to the board, which plays on.
    auto* resume = kindCast<Widget>(m_app->elements().resumeGameButton);
    ASSERT_NE(resume, nullptr);
    approach(*resume);
    clickCentreOf(*resume, 3);
    waitForFades();
    EXPECT_FALSE(isOpen(CardMenu));
    EXPECT_TRUE(m_app->elements().cardBoard->hasFlags(FlagsVisible));
    EXPECT_TRUE(m_app->elements().levelButtonBar->hasFlags(FlagsVisible));
    EXPECT_TRUE(m_app->autoHint().armed());
}

// The card design chosen from the menu with the pointer: Cancel keeps the design, OK gives
// the new one to the profile, to every card on the board, to the pile and to the undo box.
TEST_F(PackClickChains, TheCardDesignChangesTheBoardPileAndUndoBox)
{
    constexpr int DesignDialog = 21;
    openMenu();
    ASSERT_TRUE(clickCommand(CardMenu, 70));
    ASSERT_TRUE(isOpen(DesignDialog));
    auto* choice = kindCast<Container>(Finder::findFirst(content(DesignDialog), RadioButton::Kind));
    ASSERT_NE(choice, nullptr);
    ASSERT_GE(choice->count(), 3);
    const int before = m_app->cardSetNumber();
    const int chosen = before == 2 ? 1 : 2;
    clickCentreOf(*choice->childAt(chosen), 3);
    ASSERT_TRUE(clickCommand(DesignDialog, 77));
    EXPECT_EQ(m_app->cardSetNumber(), before);
    EXPECT_TRUE(isOpen(CardMenu));

    ASSERT_TRUE(clickCommand(CardMenu, 70));
    ASSERT_TRUE(isOpen(DesignDialog));
    clickCentreOf(*choice->childAt(chosen), 3);
    EXPECT_EQ(static_cast<RadioButton*>(static_cast<Widget*>(choice))->selectedIndex(), chosen);
    ASSERT_TRUE(clickCommand(DesignDialog, 76));
    EXPECT_FALSE(isOpen(DesignDialog));
    EXPECT_TRUE(isOpen(CardMenu));
    ASSERT_EQ(m_app->cardSetNumber(), chosen);
    CardSet* design = m_app->chosenCardSet();
    ASSERT_NE(design, nullptr);
    ASSERT_NE(m_app->players().profile(), nullptr);
    EXPECT_EQ(m_app->players().profile()->cardSet(), chosen);
    CardBoard* board = m_app->elements().cardBoard;
    int cards = 0;
    for (Widget* child : board->children()) {
        if (auto* card = kindCast<Card>(child)) {
            ++cards;
            EXPECT_EQ(card->cardSet(), design);
        }
    }
    EXPECT_GT(cards, 0);
    if (CardPile* pile = board->pile()) {
        EXPECT_EQ(pile->cardSet(), design);
    }
    ASSERT_NE(board->undoBox(), nullptr);
    EXPECT_EQ(board->undoBox()->cardSet(), design);
}

// The three tutorials at the start of their stages: the dialog comes up over the board,
// its step marks the special cards and stops the clock, and its button, pressed with the
// pointer, stops the marks, gives the board its input back and lets the clock run.
class PackTutorials : public PackDialogTest {
};

TEST_F(PackTutorials, EachTutorialMarksItsCardsUntilItIsClosed)
{
    struct Case {
        int32_t stage;
        int dialog;
        CardCategory marked;
        int close;
        int32_t markStep;
    };
    const Case cases[] = {
        { 4, 31, CardCategory::Key, 230, 23 },
        { 6, 29, CardCategory::Magnet, 231, 25 },
        { 10, 30, CardCategory::Joker, 232, 27 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        startGame();
        ASSERT_TRUE(m_app->openRouteStage(c.stage));
        Dialog* tutorial = m_app->elements().dialogs[size_t(c.dialog)];
        ASSERT_TRUE(framesUntil([&] { return tutorial->content()->hasFlags(FlagsVisible) && !m_app->transition().running(); }, 900));
        EXPECT_EQ(m_app->stepCode(), c.markStep);
        Clock* clock = m_app->elements().clock;
        ASSERT_NE(clock, nullptr);
        EXPECT_FALSE(clock->hasFlags(FlagUpdate));
        EXPECT_FALSE(m_app->elements().levelArea->hasFlags(FlagEvents));
        EXPECT_FALSE(m_app->autoHint().armed());
        CardBoard* board = m_app->elements().cardBoard;
        std::vector<Card*> marked;
        for (Widget* child : board->children()) {
            auto* card = kindCast<Card>(child);
            if (card && card->category() == c.marked && !card->isShakeDouble())
                marked.push_back(card);
        }
        ASSERT_FALSE(marked.empty());
        for (Card* card : marked)
            EXPECT_FALSE(card->notShaking());

        AllButton* close = nullptr;
        for (Element* found : Finder::findAll(tutorial->content(), AllButton::Kind)) {
            if (static_cast<AllButton*>(found)->command() == c.close)
                close = static_cast<AllButton*>(found);
        }
        ASSERT_NE(close, nullptr);
        clickCentreOf(*close, 3);
        waitForFades();
        EXPECT_FALSE(tutorial->content()->hasFlags(FlagRender));
        EXPECT_TRUE(clock->hasFlags(FlagUpdate));
        EXPECT_TRUE(m_app->elements().levelArea->hasFlags(FlagEvents));
        EXPECT_TRUE(m_app->autoHint().armed());
        frames(3);
        for (Card* card : marked)
            EXPECT_TRUE(card->notShaking());
    }
}

}
