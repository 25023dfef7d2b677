// The Application as the card board's host: the board wired to the score and clock of the
// environment document, the level-complete sequence with its end messages, the play lock
// and the use-a-special-card message that shows once per level start.

#include "../xui/TestPng.h"
#include "app/Application.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/HintButton.h"
#include "cards/MatchesAvailableLabel.h"
#include "cards/ShuffleButton.h"
#include "cards/UndoBox.h"
#include "cards/UndoButton.h"
#include "platform/AudioFixtures.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/Clock.h"
#include "xui/Dialog.h"
#include "xui/Container.h"
#include "xui/Finder.h"
#include "xui/Label.h"
#include "xui/RadioButton.h"
#include "xui/Score.h"
#include "xui/Sfx.h"
#include "xui/WidgetFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

// A card screen in miniature: the board with its cards, an empty stock pile and an undo
// box, followed by the score template, bonus label, key image and the two end messages.
// `cards` is the board's card list; `dialogs` goes after the card screen's buttons.
std::string environmentWith(const std::string& cards, const std::string& dialogs = {})
{
    return R"xui(<xui>
  <sfx id="done" uri="done.wav"/>
  <texture id="back" uri="back.png"/>
  <texture id="front" uri="front.png"/>
  <kx:cardset id="design" texback="back" texfront="front" texhover="front" texselect="front"/>
  <container id="cardscreen" x="0" y="0" w="800" h="600">
    <kx:cardboard x="0" y="0" w="800" h="600" completedsfx="done">)xui"
        + cards + R"xui(
      <kx:cardpile set="design" x="100" y="450" cards="0"/>
      <kx:undobox set="design" x="600" y="500"/>
    </kx:cardboard>
    <label x="0" y="0" w="1" h="1"/>
    <label x="0" y="0" w="1" h="1"/>
    <image x="0" y="0" w="1" h="1"/>
    <label x="10" y="10" w="50" h="10"/>
    <label x="10" y="30" w="50" h="10"/>
  </container>
  <kx:score x="700" y="10" w="80" h="20"/>
  <kx:clock x="700" y="40" w="80" h="20"/>
  <kx:matchesavailablelabel x="700" y="70" w="40" h="20"/>
  <kx:hintbutton x="130" y="524" w="80" h="40"/>
  <kx:undobutton x="230" y="524" w="80" h="40"/>
  <kx:shufflebutton x="330" y="524" w="80" h="40"/>)xui"
        + dialogs + R"xui(
</xui>)xui";
}

// The numbered dialogs up to the no-more-matches message #16, whose content is laid out as
// the game's own: the choice of undo, shuffle or restart, then OK (41) and Close (236).
std::string noMoreMatchesDialogs()
{
    std::string dialogs;
    for (int n = 0; n < 16; ++n)
        dialogs += "\n  <kx:leavedialog underlay=\"cardscreen\"/>";
    return dialogs + R"xui(
  <kx:container id="nomatches" x="0" y="0" w="480" h="250" flags="traverse">
    <kx:radiobutton x="40" y="120" w="400" h="30">
      <checkbox x="40" y="120" w="30" h="30"/>
      <checkbox x="170" y="120" w="30" h="30"/>
      <checkbox x="300" y="120" w="30" h="30"/>
    </kx:radiobutton>
    <kx:allbutton x="80" y="180" w="150" h="40" caption="OK" command="41"/>
    <kx:allbutton x="250" y="180" w="150" h="40" caption="Close" command="236"/>
  </kx:container>
  <kx:leavedialog underlay="cardscreen" overlay="nomatches"/>)xui";
}

const char* TwoSevens = R"xui(
      <kx:card set="design" x="100" y="100" value="7" suit="clubs" orientation="faceup"/>
      <kx:card set="design" x="300" y="100" value="7" suit="hearts" orientation="faceup"/>)xui";

class ApplicationCardGameTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        m_folder = std::filesystem::temp_directory_path() / ("quillory-cardgame-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        ASSERT_TRUE(quillory::test::writeSolidPng((m_folder / "back.png").string(), 20, 30, { 0, 0, 255, 255 }));
        ASSERT_TRUE(quillory::test::writeSolidPng((m_folder / "front.png").string(), 20, 30, { 255, 255, 255, 255 }));
        Bytes tone = constantWav(44100, 1000);
        std::ofstream(m_folder / "done.wav", std::ios::binary)
            .write(reinterpret_cast<const char*>(tone.data()), static_cast<std::streamsize>(tone.size()));
    }

    void TearDown() override
    {
        m_app.reset();
        ResourceLibrary::instance().close();
        std::filesystem::remove_all(m_folder);
        AudioTest::TearDown();
    }

    // Starts the Application on the document and links the board to its pile and undo box
    // as installing a level does.
    Application& start(const std::string& cards, const std::string& dialogs = {})
    {
        startOn(environmentWith(cards, dialogs));
        m_board = m_app->elements().cardBoard;
        if (!m_board)
            return *m_app;
        m_pile = Finder::findFirst<CardPile>(m_board);
        m_box = Finder::findFirst<UndoBox>(m_board);
        m_pile->setBoard(m_board);
        m_board->setPile(m_pile);
        m_board->setUndoBox(m_box);
        // The first frame runs before any level, as after start-up: the wait for end
        // messages that the Application starts with is let go there.
        frames(1);
        m_app->currentMode = CardGame;
        m_app->onLevelStarted();
        return *m_app;
    }

    // The library lists its folder when opened, so the document is written first.
    void startOn(const std::string& document)
    {
        std::ofstream(m_folder / "envs.kxe") << document;
        ASSERT_TRUE(ResourceLibrary::instance().open(m_folder.string()));
        m_app = std::make_unique<Application>();
        m_app->initialise();
    }

    void frames(int count, float seconds = 0.033f)
    {
        for (int n = 0; n < count; ++n)
            m_app->update(m_screen, seconds);
    }

    // Runs frames until `done` holds, at most `limit`; the number run.
    template <class Condition>
    int framesUntil(Condition done, int limit = 300)
    {
        int n = 0;
        while (!done() && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }

    // Presses and lets go in the middle of the n-th card of the board.
    void clickCard(int n)
    {
        const Rect r = m_board->allCards().at(size_t(n))->rect();
        click(r.x + r.w / 2, r.y + r.h / 2);
    }

    void click(int x, int y)
    {
        m_app->dispatchInput(motion(x, y));
        m_app->dispatchInput(press(x, y));
        m_app->dispatchInput(release(x, y));
    }

    Label* message(int n) const { return static_cast<Label*>(static_cast<Container*>(m_board->parent())->childAt(4 + n)); }

    std::filesystem::path m_folder;
    std::unique_ptr<Application> m_app;
    CardBoard* m_board { nullptr };
    CardPile* m_pile { nullptr };
    UndoBox* m_box { nullptr };
    Surface m_screen { Surface::createCanvas(800, 600) };
};

TEST_F(ApplicationCardGameTest, BoardIsWiredToTheScoreClockAndApplication)
{
    Application& app = start(TwoSevens);
    ASSERT_NE(m_board, nullptr);
    ASSERT_NE(app.elements().score, nullptr);
    ASSERT_NE(app.elements().clock, nullptr);
    EXPECT_EQ(m_board->score(), app.elements().score);
    frames(1);
    // The board asks its host: a press restarts the automatic hint's countdown.
    app.autoHint().advance(10.0f, AutoHints::On, CardGame);
    ASSERT_LT(app.autoHint().remaining(), AutoHintCountdown::Period);
    clickCard(0);
    EXPECT_NE(m_board->selectedCard(), nullptr);
    EXPECT_EQ(app.autoHint().remaining(), AutoHintCountdown::Period);
    // A clock second added through the board reaches the document's clock.
    const float before = app.elements().clock->seconds();
    m_board->addClockSeconds(5);
    EXPECT_FLOAT_EQ(app.elements().clock->seconds() - before, 5.0f);
}

TEST_F(ApplicationCardGameTest, CardGameControlsWorkOnTheBoard)
{
    Application& app = start(std::string(TwoSevens) + R"xui(
      <kx:card set="design" x="100" y="250" value="3" suit="clubs" orientation="faceup"/>
      <kx:card set="design" x="300" y="250" value="3" suit="hearts" orientation="faceup"/>)xui");
    ASSERT_NE(m_board, nullptr);
    const EnvironmentElements& e = app.elements();
    ASSERT_NE(e.hintButton, nullptr);
    ASSERT_NE(e.undoButton, nullptr);
    ASSERT_NE(e.shuffleButton, nullptr);
    ASSERT_NE(e.matchesAvailableLabel, nullptr);
    EXPECT_EQ(e.shuffleButton->board(), m_board);
    EXPECT_EQ(e.matchesAvailableLabel->count(), 2);

    // Thirty seconds without a press bring a hint, the threes first, at no cost.
    frames(1, 30.5f);
    frames(1);
    ASSERT_EQ(e.hintButton->shown().size(), 2u);
    EXPECT_EQ(e.hintButton->shown()[0]->value(), 3);
    EXPECT_EQ(e.score->score(), 0);

    clickCard(0);
    clickCard(1);
    EXPECT_EQ(e.score->score(), 1400);
    EXPECT_EQ(e.matchesAvailableLabel->count(), 1);
    frames(12);
    // The undo button finds the level's undo box through the board.
    e.undoButton->onClick();
    EXPECT_EQ(e.score->score(), 0);
    frames(12);
    EXPECT_EQ(m_board->allCards().size(), 4u);
    EXPECT_EQ(e.matchesAvailableLabel->count(), 2);

    // The level-complete sequence forgets the hint's cards.
    app.completeLevel();
    EXPECT_TRUE(e.hintButton->shown().empty());
}

TEST_F(ApplicationCardGameTest, MatchingTheLastPairRunsTheLevelCompleteSequence)
{
    Application& app = start(TwoSevens);
    ASSERT_NE(m_board, nullptr);
    Sfx* completed = m_board->soundSlot(BoardSound::Completed);
    ASSERT_NE(completed, nullptr);
    EXPECT_FALSE(app.waitingForEndMessages());
    ASSERT_TRUE(app.autoHint().armed());

    clickCard(0);
    clickCard(1);
    EXPECT_EQ(m_board->allCards().size(), 0u) << "both sevens went into the undo box";
    EXPECT_FALSE(app.endOfLevel());
    EXPECT_FALSE(completed->isPlaying());

    // The score text floats away, the pair lands, the board settles and finds no card left.
    int ran = framesUntil([&] { return app.endOfLevel(); });
    ASSERT_TRUE(app.endOfLevel()) << "after " << ran << " frames";
    EXPECT_TRUE(completed->isPlaying());
    EXPECT_FALSE(app.autoHint().armed());
    EXPECT_TRUE(m_box->fadeRunning());
    // The clearance of a level with a stock showed the end messages.
    EXPECT_TRUE(message(0)->hasFlags(FlagsVisible));
    EXPECT_TRUE(message(1)->hasFlags(FlagsVisible));

    // The undo box's pause of 1.5 s holds the messages on the screen.
    frames(40);
    EXPECT_TRUE(app.endOfLevel());
    EXPECT_EQ(message(0)->alpha(), 1.0f);
    EXPECT_EQ(m_box->alpha(), 0.0f);
    ran = framesUntil([&] { return !app.endOfLevel(); });
    EXPECT_LE(ran, 10);
    EXPECT_TRUE(app.waitingForEndMessages());

    // The messages fade out over a second; then the wait ends and they are hidden.
    frames(10);
    EXPECT_TRUE(app.waitingForEndMessages());
    EXPECT_LT(message(0)->alpha(), 1.0f);
    EXPECT_TRUE(message(0)->hasFlags(FlagRender));
    ran = framesUntil([&] { return !app.waitingForEndMessages(); });
    EXPECT_FALSE(app.waitingForEndMessages()) << "after " << ran << " more frames";
    EXPECT_FALSE(message(0)->hasFlags(FlagRender));
    EXPECT_FALSE(message(1)->hasFlags(FlagRender));
    EXPECT_EQ(m_board->hoverCard(), nullptr);
}

TEST_F(ApplicationCardGameTest, ClearingTheBoardStopsTheClockAndFadesTheLastPairWithThePlates)
{
    Application& app = start(TwoSevens);
    ASSERT_NE(m_board, nullptr);
    Clock* clock = app.elements().clock;
    ASSERT_NE(clock, nullptr);
    const std::vector<Card*> sevens = m_board->allCards();
    ASSERT_EQ(sevens.size(), 2u);
    frames(30);
    EXPECT_GT(clock->seconds(), 0.9f) << "the clock runs while the level is played";

    clickCard(0);
    clickCard(1);
    framesUntil([&] { return app.endOfLevel(); });
    ASSERT_TRUE(app.endOfLevel());
    const float cleared = clock->seconds();
    // The pause, the end messages and their fade take seconds; the clock keeps the time
    // the board took.
    framesUntil([&] { return !app.endOfLevel(); });
    ASSERT_TRUE(app.waitingForEndMessages());
    framesUntil([&] { return !app.waitingForEndMessages(); });
    EXPECT_FALSE(app.waitingForEndMessages());
    EXPECT_FLOAT_EQ(clock->seconds(), cleared);
    EXPECT_EQ(m_box->alpha(), 0.0f);
    for (Card* seven : sevens) {
        EXPECT_EQ(seven->parent(), m_box);
        EXPECT_EQ(seven->alpha(), 0.0f);
    }

    // The next level's clock runs again.
    app.cardGameAnswers().forgetLevelEnd();
    frames(10);
    EXPECT_GT(clock->seconds(), cleared);
}

TEST_F(ApplicationCardGameTest, UseSpecialCardMessageShowsOncePerLevelStart)
{
    Application& app = start(TwoSevens);
    ASSERT_NE(m_board, nullptr);
    EXPECT_TRUE(app.useSpecialCardMessageArmed());
    app.showUseSpecialCardMessage();
    EXPECT_FALSE(app.useSpecialCardMessageArmed());
    // The other two messages never touch the latch, and a second call stays quiet.
    app.showNoMoreMatchesMessage();
    app.showSingleCardMessage();
    app.showUseSpecialCardMessage();
    EXPECT_FALSE(app.useSpecialCardMessageArmed());
    // Without the message dialogs in the document nothing fades in.
    EXPECT_FALSE(app.transition().running());

    app.onLevelStarted();
    EXPECT_TRUE(app.useSpecialCardMessageArmed());
}

TEST_F(ApplicationCardGameTest, BoardLeftWithOnlySpecialCardsAsksForTheSpecialCardMessageOnce)
{
    // After the sevens go, a free joker and two unequal cards remain: no pair is left.
    Application& app = start(std::string(TwoSevens) + R"xui(
      <kx:card set="design" x="100" y="250" value="3" suit="clubs" orientation="faceup"/>
      <kx:card set="design" x="300" y="250" value="5" suit="clubs" orientation="faceup"/>
      <kx:card set="design" x="500" y="250" category="joker" orientation="faceup"/>)xui");
    ASSERT_NE(m_board, nullptr);
    frames(1);
    clickCard(0);
    clickCard(1);
    framesUntil([&] { return !app.useSpecialCardMessageArmed(); });
    EXPECT_FALSE(app.useSpecialCardMessageArmed());
    EXPECT_FALSE(app.endOfLevel());
    EXPECT_TRUE(m_board->hasFlags(FlagEvents)) << "the joker can still be played";
}

TEST_F(ApplicationCardGameTest, NoMoreMatchesMessageShowsAndItsButtonsCarryOutTheChoice)
{
    // After the sevens go, a 3 and a 5 remain with an empty stock: nothing can match.
    const std::string cards = std::string(TwoSevens) + R"xui(
      <kx:card set="design" x="100" y="250" value="3" suit="clubs" orientation="faceup"/>
      <kx:card set="design" x="300" y="250" value="5" suit="clubs" orientation="faceup"/>)xui";
    enum class Button { Ok, Close };
    struct Case {
        const char* name;
        int choice;        // the radio button's index: 0 undo, 1 shuffle
        Button pressed;
        size_t cardsAfter; // on the board once the choice has been carried out
        bool clockPenalty; // the shuffle's 30 seconds are added
    };
    const Case cases[] = {
        { "undo", 0, Button::Ok, 4, false },
        { "shuffle", 1, Button::Ok, 2, true },
        { "close", 1, Button::Close, 2, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Application& app = start(cards, noMoreMatchesDialogs());
        ASSERT_NE(m_board, nullptr);
        Dialog* message = app.elements().dialogs[16];
        ASSERT_NE(message, nullptr);
        ASSERT_NE(message->content(), nullptr);
        auto* content = static_cast<Container*>(message->content());
        EXPECT_FALSE(content->hasFlags(FlagEvents)) << "hidden until the board runs out of matches";

        frames(1);
        clickCard(0);
        clickCard(1);
        const auto messageShown = [&] { return content->hasFlags(FlagEvents) && !app.transition().running(); };
        framesUntil(messageShown);
        ASSERT_TRUE(messageShown()) << "a board with no pair left shows the no-more-matches message";
        EXPECT_FALSE(app.endOfLevel());
        ASSERT_EQ(m_board->allCards().size(), 2u);

        auto* choice = Finder::findFirst<RadioButton>(content);
        ASSERT_NE(choice, nullptr);
        choice->select(c.choice);
        const float secondsBefore = app.elements().clock->seconds();
        Widget* button = content->childAt(c.pressed == Button::Ok ? 1 : 2);
        const Rect r = button->getBounds(Space::World);
        click(r.x + r.w / 2, r.y + r.h / 2);
        framesUntil([&] { return !app.transition().running() && !content->hasFlags(FlagRender) && m_box->isIdle(); });
        EXPECT_FALSE(content->hasFlags(FlagEvents)) << "the message closes";
        EXPECT_EQ(m_board->allCards().size(), c.cardsAfter);
        EXPECT_EQ(app.elements().clock->seconds() - secondsBefore >= 30.0f, c.clockPenalty);
        if (c.pressed == Button::Close) {
            EXPECT_TRUE(app.autoHint().armed()) << "the board plays on with its hint";
        }
    }
}

TEST_F(ApplicationCardGameTest, DisablingPlayStopsInputToBoardPileAndUndoBox)
{
    // A lone free joker: no playing card is left to match with it, so the board's first
    // update (run by start) locks play. Boards with playing cards keep their input (the
    // tests above play on them).
    start(R"xui(
      <kx:card set="design" x="100" y="100" category="joker" orientation="faceup"/>)xui");
    ASSERT_NE(m_board, nullptr);
    EXPECT_FALSE(m_board->hasFlags(FlagEvents));
    EXPECT_FALSE(m_pile->hasFlags(FlagEvents));
    EXPECT_FALSE(m_box->hasFlags(FlagEvents));
    // Still drawn and updated: only input stops.
    EXPECT_TRUE(m_board->hasFlags(FlagUpdate | FlagRender));
    // A click no longer reaches the board.
    clickCard(0);
    EXPECT_EQ(m_board->selectedCard(), nullptr);
}

TEST_F(ApplicationCardGameTest, DocumentWithoutBoardLeavesTheHostStepsHarmless)
{
    startOn(R"xui(<xui><label x="0" y="0" w="1" h="1"/></xui>)xui");
    ASSERT_NE(m_app->environment(), nullptr);
    ASSERT_EQ(m_app->elements().cardBoard, nullptr);
    m_app->disablePlay();
    m_app->completeLevel();
    m_app->showNoMoreMatchesMessage();
    frames(3);
    EXPECT_FALSE(m_app->endOfLevel());
    EXPECT_TRUE(m_app->waitingForEndMessages()) << "no board, so nothing lets the wait go";
}

}
