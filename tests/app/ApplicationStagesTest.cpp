// The Application's stages over a small card screen of its own: loading a stage's level in
// its chapter's look, restarting it, entering the card game, the card-game music, opening a
// level for content authors and the way on from the start-up pictures and a cleared level.

#include "../xui/TestPng.h"
#include "PackGameFixture.h"
#include "adventure/Environment.h"
#include "adventure/Environments.h"
#include "adventure/LevelArea.h"
#include "app/Application.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardSet.h"
#include "platform/AudioFixtures.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/Button.h"
#include "xui/Clock.h"
#include "xui/Finder.h"
#include "xui/Image.h"
#include "xui/MusicPlayer.h"
#include "xui/MusicTrack.h"
#include "xui/Score.h"
#include "xui/ScreenFader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

// Two designs, two chapters, and a card screen laid out as the game's: the layout holds a
// ground container, the table picture and the board; level-area item 1 is a panel with a
// button. The two start-up pictures come first (the distributor's is missing) and there is
// no main menu.
const char* EnvironmentText = R"xui(<xui>
  <texture id="studio" uri="card.png"/>
  <texture id="distributor" uri="distributor.jpg"/>
  <texture id="card" uri="card.png"/>
  <texture id="back0" uri="card.png"/><texture id="plate0"/><texture id="cards0" uri="card.png"/>
  <texture id="back1" uri="card.png"/><texture id="plate1"/><texture id="cards1" uri="card.png"/>
  <image tex="studio" x="0" y="0"/>
  <image tex="distributor"/>
  <kx:cardset id="plain" texback="card" texfront="card" texhover="card" texselect="card"/>
  <kx:cardset id="fancy" texback="card" texfront="card" texhover="card" texselect="card"/>
  <audiostream id="tune" uri="missing.ogg"/>
  <musicplayer/>
  <musictrack name="solitaire1" audiostream="tune"/>
  <musictrack name="solitaire2" audiostream="tune"/>
  <musictrack name="mainmenu" audiostream="tune"/>
  <kx:levelarea x="0" y="0" w="800" h="600" flags="traverse">
    <kx:container x="0" y="0" w="800" h="600" flags="traverse">
      <container x="0" y="0" w="0" h="0"/>
      <image id="table" x="0" y="0" w="800" h="600"/>
      <image id="plate" x="20" y="8" w="760" h="456"/>
      <button x="700" y="520" w="60" h="40"/>
      <kx:cardboard x="0" y="0" w="800" h="488"/>
      <label x="0" y="0" w="1" h="1"/>
      <label x="0" y="0" w="1" h="1"/>
      <image x="0" y="0" w="1" h="1"/>
      <label x="0" y="0" w="1" h="1"/>
      <label x="0" y="0" w="1" h="1"/>
      <kx:score x="600" y="520" w="80" h="20"/>
      <kx:clock x="600" y="540" w="80" h="20"/>
    </kx:container>
    <kx:container x="0" y="0" w="800" h="600">
      <button x="100" y="100" w="60" h="40"/>
    </kx:container>
  </kx:levelarea>
  <kx:environments backimage="table" plateimage="plate" cardset="plain">
    <kx:environment texback="back0" texplate="plate0" texcardback="cards0"/>
    <kx:environment texback="back1" texplate="plate1" texcardback="cards1"/>
  </kx:environments>
  <kx:screenfader color="rgba(0, 0, 0, 255)" x="0" y="0" w="800" h="600"/>
</xui>)xui";

// A level of `cards` free cards in a row with fixed values, a stock and an undo box.
std::string levelWith(int cards, int seed)
{
    std::string text = "<xui><kx:cardboard seed=\"" + std::to_string(seed) + "\" difficulty=\"0\">";
    for (int i = 0; i < cards; ++i)
        text += "<kx:card x=\"" + std::to_string(40 + 60 * i) + "\" y=\"200\" w=\"50\" h=\"70\" value=\""
            + std::to_string(1 + i / 2) + "\" suit=\"" + std::to_string(i % 2) + "\"/>";
    text += "<kx:cardpile x=\"10\" y=\"10\" cards=\"3\"/><kx:undobox x=\"600\" y=\"10\"/></kx:cardboard></xui>";
    return text;
}

class ApplicationStagesTest : public AudioTest, public RunningGame {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        m_folder = std::filesystem::temp_directory_path() / ("quillory-stages-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        ASSERT_TRUE(quillory::test::writeSolidPng((m_folder / "card.png").string(), 50, 70, { 250, 250, 250, 255 }));
        std::ofstream(m_folder / "envs.kxe") << EnvironmentText;
        // Stage 0 plays level 1, stage 4 (the first of chapter 1) level 4.
        std::ofstream(m_folder / "level1.kxl") << levelWith(4, 11);
        std::ofstream(m_folder / "level2.kxl") << levelWith(2, 12);
        std::ofstream(m_folder / "level4.kxl") << levelWith(6, 14);
        ASSERT_TRUE(ResourceLibrary::instance().open(m_folder.string()));
        m_app = std::make_unique<Application>();
        m_app->initialise();
        m_board = m_app->elements().cardBoard;
        m_area = m_app->elements().levelArea;
        ASSERT_NE(m_board, nullptr);
        ASSERT_NE(m_area, nullptr);
    }

    void TearDown() override
    {
        m_app.reset();
        ResourceLibrary::instance().close();
        std::filesystem::remove_all(m_folder);
        AudioTest::TearDown();
    }

    std::vector<Card*> boardCards() const
    {
        std::vector<Card*> cards;
        for (Widget* child : m_board->children()) {
            if (auto* card = kindCast<Card>(child))
                cards.push_back(card);
        }
        return cards;
    }

    // Slot `slot` of chapter `chapter`'s environment.
    Surface* chapterTexture(int chapter, int slot) const
    {
        auto* environment = static_cast<Environment*>(m_app->elements().environments->itemAt(chapter));
        return environment->texture(slot);
    }
    CardSet* design(int n) const { return Finder::findNth<CardSet>(m_app->environment(), n); }
    Image* table() const { return m_app->elements().levelBackground; }

    std::string playingTrack() const
    {
        MusicPlayer* player = m_app->elements().musicPlayer;
        MusicTrack* track = player->next() ? player->next() : player->current();
        return track ? track->name() : std::string();
    }

    std::filesystem::path m_folder;
    CardBoard* m_board { nullptr };
    LevelArea* m_area { nullptr };
};

}

TEST_F(ApplicationStagesTest, StageLoadsItsLevelInItsChaptersLook)
{
    m_app->loadStage(4);
    EXPECT_EQ(m_app->stage(), 4);
    EXPECT_EQ(m_app->currentLevel().name(), "level4.kxl");
    EXPECT_EQ(m_app->elements().environments->selected(), 1);
    ASSERT_NE(chapterTexture(1, Environment::BackSlot), chapterTexture(0, Environment::BackSlot));
    EXPECT_EQ(table()->texture(), chapterTexture(1, Environment::BackSlot));
    EXPECT_EQ(design(0)->slot(CardSlot::Back), chapterTexture(1, Environment::CardBackSlot));
    ASSERT_EQ(boardCards().size(), 6u);
    for (Card* card : boardCards())
        EXPECT_EQ(card->cardSet(), design(0));
    ASSERT_NE(m_board->pile(), nullptr);
    ASSERT_NE(m_board->undoBox(), nullptr);

    // The next stage's level replaces it whole, in the first chapter's look.
    m_app->loadStage(0);
    EXPECT_EQ(m_app->currentLevel().name(), "level1.kxl");
    EXPECT_EQ(boardCards().size(), 4u);
    EXPECT_EQ(table()->texture(), chapterTexture(0, Environment::BackSlot));
    EXPECT_EQ(m_area->parts().board, m_board);
    EXPECT_EQ(m_area->parts().pile, m_board->pile());
}

TEST_F(ApplicationStagesTest, ChosenDesignIsTheNthCardSet)
{
    m_app->setCardSetNumber(1);
    m_app->loadStage(0);
    for (Card* card : boardCards())
        EXPECT_EQ(card->cardSet(), design(1));
    // A design the document does not have deals with the first rather than without pictures.
    m_app->setCardSetNumber(7);
    m_app->loadStage(0);
    for (Card* card : boardCards())
        EXPECT_EQ(card->cardSet(), design(0));
}

TEST_F(ApplicationStagesTest, StagesWithoutALevelLeaveTheBoardEmpty)
{
    m_app->loadStage(0);
    // An eye spy stage, and a card stage whose level file is missing.
    for (int32_t stage : { 3, 5 }) {
        m_app->loadStage(stage);
        EXPECT_EQ(m_app->stage(), stage);
        EXPECT_FALSE(m_app->currentLevel().loaded());
        EXPECT_TRUE(boardCards().empty());
        EXPECT_EQ(m_board->pile(), nullptr);
        EXPECT_EQ(m_area->parts().pile, nullptr);
    }
}

TEST_F(ApplicationStagesTest, RestartLoadsTheLevelAgainFromItsOpening)
{
    ASSERT_TRUE(m_app->openCardLevel(4));

    ASSERT_TRUE(framesUntil([&] { return !m_area->isOpening(); }, 400));
    const std::vector<Card*> first = boardCards();
    m_app->elements().score->setScore(1200);
    m_app->elements().clock->setSeconds(75.0f);

    m_app->restartLevel();
    EXPECT_EQ(m_app->stage(), 4);
    EXPECT_EQ(m_app->elements().score->score(), 0);
    EXPECT_EQ(m_app->elements().clock->seconds(), 0.0f);
    EXPECT_TRUE(m_area->isOpening());
    ASSERT_EQ(boardCards().size(), first.size());
    EXPECT_NE(boardCards().front(), first.front());
}

TEST_F(ApplicationStagesTest, EnteringTheCardGameShowsTheBoardAndStartsTheOpening)
{
    auto* panel = m_area->childAt(1);
    panel->setFlags(FlagsVisible, true);
    auto* panelButton = static_cast<Button*>(static_cast<Container*>(panel)->childAt(0));
    panelButton->setState(4);
    auto* barButton = static_cast<Button*>(m_app->elements().levelButtonBar->childAt(3));
    barButton->setState(4);
    m_app->elements().clock->clearFlags(FlagUpdate);

    for (int level : { 0, 64, -3 })
        EXPECT_FALSE(m_app->openCardLevel(level)) << level;
    EXPECT_EQ(m_app->currentMode, Startup);
    ASSERT_TRUE(m_app->openCardLevel(4));
    EXPECT_EQ(m_app->currentMode, CardGame);
    EXPECT_EQ(m_app->stage(), 4);
    EXPECT_TRUE(m_area->hasFlags(FlagsVisible));
    EXPECT_TRUE(m_app->elements().levelButtonBar->hasFlags(FlagsVisible));
    EXPECT_FALSE(panel->hasFlags(FlagRender));
    EXPECT_EQ(panelButton->state(), 0);
    EXPECT_EQ(barButton->state(), 0);
    EXPECT_TRUE(m_area->isOpening());
    // The start-up picture stays hidden: the level opens straight away.
    EXPECT_FALSE(m_app->elements().pictures[0]->hasFlags(FlagRender));
    EXPECT_EQ(playingTrack(), "solitaire1");
    EXPECT_EQ(m_app->musicMode(), CardGame);
    EXPECT_TRUE(framesUntil([&] { return m_app->autoHint().armed(); }, 400));
    // The clock runs once the opening has handed the board over.
    EXPECT_TRUE(m_app->elements().clock->hasFlags(FlagUpdate));
}

TEST_F(ApplicationStagesTest, CardGameMusicTakesTurnsOnEachNewEntry)
{
    m_app->loadStage(0);
    m_app->setMode(CardGame);
    EXPECT_EQ(playingTrack(), "solitaire1");
    m_app->setMode(Map);
    EXPECT_EQ(playingTrack(), "mainmenu");
    m_app->setMode(CardGame);
    EXPECT_EQ(playingTrack(), "solitaire2");
    m_app->setMode(Map);
    m_app->setMode(CardGame);
    EXPECT_EQ(playingTrack(), "solitaire1");
}

TEST_F(ApplicationStagesTest, MapPlayAtAnEyeSpyStageOpensTheScene)
{
    m_app->setMode(Map);
    m_app->loadStage(3);
    m_app->setMode(CardGame);
    EXPECT_EQ(m_app->currentMode, EyeSpy);
}

TEST_F(ApplicationStagesTest, AfterTheStageBeforeAnEyeSpySceneTheStageMovesOnAtOnce)
{
    ScreenFader* fader = m_app->elements().screenFader;
    m_app->loadStage(2);
    m_app->setMode(CardGame);
    m_app->afterStage();
    EXPECT_EQ(m_app->stage(), 3);
    EXPECT_EQ(fader->command(), 0);
    EXPECT_EQ(m_app->currentMode, Map);

    m_app->loadStage(1);
    m_app->setMode(CardGame);
    m_app->afterStage();
    EXPECT_EQ(m_app->stage(), 1);
    // The fader moves the stage on once the map has faded in.
    EXPECT_EQ(fader->command(), 156);
}

TEST_F(ApplicationStagesTest, WithoutAMainMenuTheStartUpPicturesLeadToTheFirstLevel)
{
    m_app->begin();
    ASSERT_TRUE(framesUntil([&] { return m_app->currentMode == CardGame; }, 900));
    EXPECT_EQ(m_app->stage(), 0);
    EXPECT_EQ(m_app->currentLevel().name(), "level1.kxl");
    EXPECT_TRUE(m_area->isOpening());
    EXPECT_FALSE(m_app->elements().pictures[0]->hasFlags(FlagRender));
}

// A cleared level waits for its level completed dialog: the stage does not move on by
// itself, and closing the dialog leads to the map, where the fader moves the stage on.
TEST_F(ApplicationStagesTest, ClearedLevelWaitsForItsDialogAndThenGoesToTheMap)
{
    ASSERT_TRUE(m_app->openCardLevel(1));
    ASSERT_TRUE(framesUntil([&] { return !m_area->isOpening(); }, 400));
    m_app->elements().score->setScore(900);
    m_app->showStageComplete();
    frames(200);
    EXPECT_EQ(m_app->stage(), 0);
    EXPECT_EQ(m_app->currentMode, CardGame);
    EXPECT_EQ(m_app->elements().score->score(), 900);

    m_app->executeCommand(61);
    EXPECT_EQ(m_app->currentMode, Map);
    EXPECT_EQ(m_app->elements().screenFader->command(), 156);
    ASSERT_TRUE(framesUntil([&] { return m_app->stage() == 1; }, 200));
    EXPECT_EQ(m_app->currentLevel().name(), "level2.kxl");
    EXPECT_EQ(m_app->elements().score->score(), 0);
}
