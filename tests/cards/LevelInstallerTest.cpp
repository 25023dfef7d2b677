#include "cards/LevelInstaller.h"

#include "CardFixtures.h"
#include "xui/Finder.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace quillory;
using namespace quillory::testing;

namespace {

// The pile and the undo box come first in the file; installing puts them above the cards.
const char* Level = R"(<xui>
  <kx:cardboard seed="5" difficulty="20">
    <kx:cardpile x="150" y="54" cards="6"/>
    <kx:undobox x="712" y="54"/>
    <kx:card x="100" y="200" w="20" h="30" orientation="facedown"/>
    <kx:card x="110" y="210" w="20" h="30" value="7" suit="hearts"/>
    <kx:card x="300" y="200" w="20" h="30" category="joker"/>
    <kx:card x="400" y="200" w="20" h="30"/>
    <kx:card x="420" y="210" w="20" h="30" rotate="30"/>
    <kx:card x="500" y="200" w="20" h="30" value="7" suit="clubs"/>
  </kx:cardboard>
</xui>)";

std::unique_ptr<Document> parse(const char* text)
{
    return loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
}

std::vector<Card*> boardCards(CardBoard& board)
{
    std::vector<Card*> cards;
    for (Widget* child : board.children()) {
        if (auto* card = kindCast<Card>(child))
            cards.push_back(card);
    }
    return cards;
}

}

TEST(LevelInstaller, MovesTheLayoutOntoTheBoardAndDealsIt)
{
    CardScreen screen(false);
    std::unique_ptr<Document> level = parse(Level);
    ASSERT_TRUE(level);
    ASSERT_TRUE(LevelInstaller::install(*screen.board, *level, &screen.design.set));
    EXPECT_EQ(screen.board->seed(), 5);
    EXPECT_EQ(screen.board->difficulty(), 20);

    // Cards first in file order, then the pile and the undo box above them.
    ASSERT_EQ(screen.board->count(), 8);
    EXPECT_TRUE(screen.board->childAt(6)->isKindOf(CardPile::Kind));
    EXPECT_TRUE(screen.board->childAt(7)->isKindOf(UndoBox::Kind));
    ASSERT_TRUE(screen.board->pile());
    EXPECT_EQ(screen.board->pile()->cardCount(), 6);
    EXPECT_EQ(screen.board->pile()->board(), screen.board);
    EXPECT_TRUE(screen.board->undoBox());

    std::vector<Card*> cards = boardCards(*screen.board);
    ASSERT_EQ(cards.size(), 6u);
    for (Card* card : cards)
        EXPECT_EQ(card->cardSet(), &screen.design.set);
    // A card keeps the centre of the rectangle the file gives.
    EXPECT_EQ(cards[0]->x() + cards[0]->width() / 2, 110);
    EXPECT_EQ(cards[0]->y() + cards[0]->height() / 2, 215);
    EXPECT_EQ(cards[1]->category(), CardCategory::Fixed);
    EXPECT_EQ(cards[2]->category(), CardCategory::Joker);
    EXPECT_FLOAT_EQ(cards[4]->rotation(), 30.0f);

    // The install's own deal found no cards; the opening's deal gives the three board
    // Random cards and the six stock cards values: eight of them, as a pool of nine
    // keeps one card undealt.
    for (Card* card : screen.board->allCards())
        EXPECT_TRUE(card->category() != CardCategory::Random || card->value() == 0);
    screen.board->deal();
    int dealt = 0;
    for (Card* card : screen.board->allCards())
        dealt += card->category() == CardCategory::Random && card->value() != 0;
    EXPECT_EQ(dealt, 8);
    EXPECT_EQ(cards[1]->value(), 7);
    EXPECT_EQ(cards[1]->suit(), Suit::Hearts);
    EXPECT_EQ(cards[2]->value(), 0);

    LevelInstaller::uninstall(*screen.board, *level);
    EXPECT_EQ(screen.board->count(), 0);
    EXPECT_EQ(screen.board->pile(), nullptr);
    EXPECT_EQ(screen.board->undoBox(), nullptr);
    auto* home = static_cast<CardBoard*>(Finder::findFirst(level.get(), CardBoard::Kind));
    ASSERT_TRUE(home);
    EXPECT_EQ(home->count(), 8);
    level.reset();

    // The next level goes onto the same board.
    std::unique_ptr<Document> next = parse(Level);
    ASSERT_TRUE(LevelInstaller::install(*screen.board, *next, &screen.design.set));
    EXPECT_EQ(boardCards(*screen.board).size(), 6u);
    LevelInstaller::uninstall(*screen.board, *next);
}

TEST(LevelInstaller, ADocumentWithoutACardBoardInstallsNothing)
{
    CardScreen screen(false);
    screen.board->setSeed(77);
    screen.board->setDifficultyValue(12);
    std::unique_ptr<Document> level = parse("<xui><kx:card x=\"1\" y=\"2\" w=\"20\" h=\"30\"/></xui>");
    ASSERT_TRUE(level);
    EXPECT_FALSE(LevelInstaller::install(*screen.board, *level, &screen.design.set));
    EXPECT_EQ(screen.board->seed(), 77);
    EXPECT_EQ(screen.board->difficulty(), 12);
    EXPECT_EQ(screen.board->count(), 0);
}

// Levels the game cannot play are refused whole, with the card that is wrong named, and
// the board keeps what it had.
TEST(LevelInstaller, RefusesLevelsBeyondWhatALevelMayHold)
{
    struct Case {
        const char* file;
        const char* problem;
    } cases[] = {
        { "card-value-16.kxl", "card 2 has the value 16, outside 0 to 14" },
        { "card-value-minus-1.kxl", "card 2 has the value -1, outside 0 to 14" },
        { "crowded-board.kxl", "the board holds 417 cards, more than the 416 a level may hold" },
    };
    for (const Case& c : cases) {
        CardScreen screen(false);
        screen.board->setSeed(77);
        std::unique_ptr<Document> level
            = loadDocument(std::string(QUILLORY_FIXTURES) + "/reproducers/level/" + c.file);
        ASSERT_TRUE(level) << c.file;
        EXPECT_EQ(LevelInstaller::problemWith(*level), c.problem) << c.file;
        std::string problem;
        EXPECT_FALSE(LevelInstaller::install(*screen.board, *level, &screen.design.set, &problem)) << c.file;
        EXPECT_EQ(problem, c.problem) << c.file;
        EXPECT_EQ(screen.board->seed(), 77) << c.file;
        EXPECT_EQ(screen.board->count(), 0) << c.file;
    }
    // The shipped layout itself is fit.
    std::unique_ptr<Document> fit = parse(Level);
    EXPECT_EQ(LevelInstaller::problemWith(*fit), "");
}
