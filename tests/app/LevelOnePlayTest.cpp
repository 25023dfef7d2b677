// Level 1 played from its opening to its end with the pointer, on the real data pack: the
// level checker's solver finds the clearing line on the dealt board, and every move is
// carried out by pointer motion, press and release on the cards' centres, as a player's
// mouse would. The frames advance exactly 33 ms each, so every run is the same.

#include "LevelModel.h"
#include "LevelSolver.h"
#include "PackGameFixture.h"
#include "adventure/DoneButton.h"
#include "adventure/LevelArea.h"
#include "adventure/LevelCompletedDialog.h"
#include "adventure/Map.h"
#include "adventure/MapPlayButton.h"
#include "adventure/StageCompleteTexts.h"
#include "adventure/StageRoute.h"
#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/CardPile.h"
#include "cards/UndoBox.h"
#include "platform/PngWriter.h"
#include "platform/Surface.h"
#include "xui/Finder.h"
#include "xui/Image.h"
#include "xui/Label.h"
#include "xui/Score.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

using namespace quillory;
using namespace quillory::testing;

namespace {

class LevelOnePlay : public PackGameTest {
protected:
    // A press on the stock: its top card, or its plate once it is empty.
    void clickStock(CardPile& pile)
    {
        const std::vector<Widget*>& stock = pile.stack(0).children();
        if (!stock.empty()) {
            clickCentreOf(*stock.back());
            return;
        }
        const Rect at = pile.getBounds(Space::World);
        const Rect plate = pile.plateRect(0).translated(at.x, at.y);
        click(plate.x + plate.w / 2, plate.y + plate.h / 2);
    }

    // Nothing moves on the board any more: the undo box has taken its cards in, the
    // floating texts are gone and the stock has finished dealing.
    bool boardSettled(CardBoard& board) const
    {
        UndoBox* box = board.undoBox();
        CardPile* pile = board.pile();
        return (!box || box->isIdle()) && !board.effectsRunning() && !board.keyAnimationActive()
            && (!pile || !pile->isDealing());
    }
};

int playingCardsOnBoard(const CardBoard& board)
{
    int count = 0;
    for (Widget* child : board.children()) {
        if (auto* card = kindCast<Card>(child); card && isPlayingCard(card->category()))
            ++count;
    }
    return count;
}

// The two end messages: the fourth and fifth elements after the board in its container.
std::array<Label*, 2> endMessages(CardBoard& board)
{
    std::array<Label*, 2> labels {};
    auto* layout = static_cast<Container*>(board.parent());
    const int32_t at = layout->indexOf(&board);
    for (int i = 0; i < 2; ++i) {
        if (auto* found = kindCast<Label>(layout->childAt(at + 4 + i)))
            labels[size_t(i)] = found;
    }
    return labels;
}

bool shown(const Label* label)
{
    return label && label->hasFlags(FlagRender) && label->alpha() >= 0.99f;
}

}

// QUILLORY_ROUTE_SHOTS names a folder for pictures of the route's screens as this run
// reaches them, for looking at; without it nothing is written.
void shoot(const Surface& screen, const char* name)
{
    const char* folder = std::getenv("QUILLORY_ROUTE_SHOTS");
    if (folder && *folder)
        writePng(screen.surface(), std::string(folder) + "/" + name);
}

TEST_F(LevelOnePlay, LevelOneIsClearedWithThePointerAndTheRouteLeadsToTheNextLevel)
{
    // The route's first stage with a profile that is never written.
    ASSERT_TRUE(m_app->openRouteStage(0));
    EXPECT_EQ(m_app->stage(), 0);
    EXPECT_EQ(m_app->currentMode, CardGame);
    EXPECT_EQ(m_app->currentLevel().name(), "level1.kxl");
    CardBoard* board = m_app->elements().cardBoard;
    LevelArea* area = m_app->elements().levelArea;
    ASSERT_NE(board, nullptr);
    ASSERT_NE(area, nullptr);

    // The opening runs by itself and hands the board over by arming the automatic hint.
    ASSERT_TRUE(area->isOpening());
    ASSERT_TRUE(framesUntil([&] { return !area->isOpening() && m_app->autoHint().armed(); }, 600));
    ASSERT_TRUE(board->hasFlags(FlagsVisible));
    const int openingFrames = m_framesRun;

    LevelModel model;
    std::string problem;
    ASSERT_TRUE(LevelModel::fromBoard(*board, model, problem)) << problem;
    // The whole sweep, pile included, is what earns the end messages.
    LevelSolver::Result solution = LevelSolver(model, 400'000, LevelSolver::Goal::ClearBoardAndPile).solve();
    ASSERT_TRUE(solution.cleared);
    ASSERT_FALSE(solution.moves.empty());
    // The solver's card numbers are places in the board's card list as play begins.
    const std::vector<Card*> cards = board->allCards();
    ASSERT_EQ(cards.size(), model.cards.size());

    using Kind = LevelSolver::SolutionMove::Kind;
    for (size_t m = 0; m < solution.moves.size(); ++m) {
        const LevelSolver::SolutionMove& move = solution.moves[m];
        SCOPED_TRACE("move " + std::to_string(m) + ": " + solution.line[m]);
        if (move.kind == Kind::DealStock || move.kind == Kind::RecycleStock) {
            ASSERT_NE(board->pile(), nullptr);
            clickStock(*board->pile());
        } else {
            // Level 1 has no magnet, whose pulled card lies covered where no centre is free.
            ASSERT_NE(move.kind, Kind::Magnet);
            clickCentreOf(*cards.at(size_t(move.first)));
            clickCentreOf(*cards.at(size_t(move.second)));
        }
        // The last match shows the end messages at once; the board settles after them.
        if (m + 1 < solution.moves.size()) {
            ASSERT_TRUE(framesUntil([&] { return boardSettled(*board); }, 300));
        }
    }

    EXPECT_EQ(playingCardsOnBoard(*board), 0);
    const std::array<Label*, 2> messages = endMessages(*board);
    ASSERT_NE(messages[0], nullptr);
    ASSERT_NE(messages[1], nullptr);
    EXPECT_TRUE(framesUntil([&] { return shown(messages[0]) && shown(messages[1]); }, 120));
    // Once the board has settled, the level-complete sequence runs.
    EXPECT_TRUE(framesUntil([&] { return m_app->endOfLevel(); }, 120));

    // Once the end messages have faded, the level completed dialog shows the result.
    LevelCompletedDialog* dialog = m_app->elements().levelCompletedDialog;
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->content(), nullptr);
    ASSERT_TRUE(framesUntil([&] { return dialog->content()->hasFlags(FlagRender) && !m_app->transition().running(); }, 600));
    EXPECT_FALSE(messages[0]->hasFlags(FlagRender));
    EXPECT_EQ(m_app->stage(), 0);
    std::vector<std::string> texts;
    for (Widget* child : static_cast<Container*>(dialog->content())->children()) {
        if (auto* label = kindCast<Label>(child))
            texts.push_back(label->caption());
    }
    ASSERT_GE(texts.size(), 6u);
    const std::string score = groupedNumber(m_app->elements().score->score());
    EXPECT_GT(m_app->elements().score->score(), 0);
    EXPECT_EQ(texts[2].rfind("TIME: 00:00:", 0), 0u) << texts[2];
    EXPECT_EQ(texts[3], "SCORE: " + score);
    EXPECT_EQ(texts[4], "Best: " + texts[2].substr(6));
    EXPECT_EQ(texts[5], "Best: " + score);
    shoot(m_canvas, "route-level-completed.png");

    // Its button, clicked: the screen darkens, the map fades in and the marker travels on.
    auto* done = Finder::findFirst<DoneButton>(dialog->content());
    ASSERT_NE(done, nullptr);
    clickCentreOf(*done);
    ASSERT_TRUE(framesUntil([&] { return m_app->currentMode == Map; }, 200));
    ASSERT_TRUE(framesUntil([&] { return m_app->stage() == 1; }, 200));
    class Map* map = m_app->elements().map;
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(framesUntil([&] { return map->moving(); }, 10));
    frames(14);
    shoot(m_canvas, "route-map-travel.png");
    ASSERT_TRUE(framesUntil([&] { return !map->moving(); }, 60));
    EXPECT_EQ(map->marker()->rect().x, 146);
    EXPECT_EQ(map->marker()->rect().y, 439);

    // The map's play button, clicked: the next level with its opening.
    auto* play = Finder::findFirst<MapPlayButton>(map);
    ASSERT_NE(play, nullptr);
    clickCentreOf(*play);
    ASSERT_TRUE(framesUntil([&] { return m_app->currentMode == CardGame; }, 200));
    EXPECT_EQ(m_app->currentLevel().name(), "level2.kxl");
    EXPECT_TRUE(framesUntil([&] { return area->isOpening(); }, 120));
    EXPECT_GT(playingCardsOnBoard(*board), 0);
    // About five seconds of opening and well under a minute of play in all.
    EXPECT_LT(openingFrames, 300);
    EXPECT_LT(m_framesRun, 2400);
}
