#include "CardFixtures.h"
#include "cards/LevelLimits.h"
#include "cards/WorldBounds.h"

#include "xui/Finder.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

std::vector<int> sizes(const CardPile& pile)
{
    std::vector<int> counts;
    for (int i = 0; i < CardPile::StackCount; ++i)
        counts.push_back(pile.stack(i).count());
    return counts;
}

std::vector<int> values(const Container& stack)
{
    std::vector<int> result;
    for (Widget* child : stack.children())
        result.push_back(static_cast<Card*>(child)->value());
    return result;
}

// A press on the stock's top card, or on the empty stock plate.
void pressStock(CardScreen& screen, CardPile& pile)
{
    Rect plate = pile.plateRect(0).translated(worldBounds(pile).x, worldBounds(pile).y);
    screen.send(press(plate.x + 15, plate.y + 12));
    screen.send(release(plate.x + 15, plate.y + 12));
}

TEST(CardPileTest, PlatesAndLayout)
{
    CardScreen screen;
    CardPile* pile = screen.addPile(3, 100, 450);
    // Stock plate, a gap of 10, three reserve plates 4 pixels into each other.
    EXPECT_EQ(pile->width(), 24 + 10 + 3 * 24 - 2 * 4);
    EXPECT_EQ(pile->height(), 34);
    EXPECT_EQ(pile->plateRect(2), Rect(24 + 10 + 24 - 4, 0, 24, 34));
    Container& stock = pile->stack(0);
    for (int j = 0; j < 3; ++j) {
        Card* card = static_cast<Card*>(stock.childAt(j));
        EXPECT_EQ(card->x(), 5 + j);
        EXPECT_EQ(card->y(), 5 - j);
        EXPECT_EQ(card->orientation(), Orientation::FaceDown);
        EXPECT_EQ(card->category(), CardCategory::Random);
    }
    pile->setCardCount(1);
    EXPECT_EQ(pile->cardCount(), 1);
    pile->setCardCount(5);
    EXPECT_EQ(pile->cardCount(), 5);

    // Without a card set the pile has no size, but keeps its cards.
    CardPile bare;
    bare.setCardCount(2);
    EXPECT_EQ(bare.width(), 0);
    EXPECT_EQ(bare.cardCount(), 2);
}

TEST(CardPileTest, TallStocksShowTheirDepthWithoutRisingOffTheTable)
{
    // A short stock steps a pixel per card as it always has; taller ones keep to the
    // limits, every card at or beyond the one below it, and a taller stock never looks
    // thinner than a shorter one.
    int previousShift = 0;
    for (int count = 1; count <= 24; ++count) {
        CardPile::DepthOffset below;
        for (int j = 0; j < count; ++j) {
            const CardPile::DepthOffset depth = CardPile::depthOffset(j, count);
            EXPECT_GE(depth.right, below.right) << count << " cards, card " << j;
            EXPECT_GE(depth.up, below.up) << count << " cards, card " << j;
            EXPECT_LE(depth.right - below.right, 1) << count << " cards, card " << j;
            EXPECT_LE(depth.up - below.up, 1) << count << " cards, card " << j;
            if (count <= CardPile::MaxDepthRise + 1) {
                EXPECT_EQ(depth.right, j);
                EXPECT_EQ(depth.up, j);
            }
            below = depth;
        }
        EXPECT_LE(below.up, CardPile::MaxDepthRise) << count;
        EXPECT_LE(below.right, CardPile::MaxDepthShift) << count;
        EXPECT_GE(below.right, previousShift) << count;
        previousShift = below.right;
    }
    EXPECT_EQ(CardPile::depthOffset(23, 24).right, CardPile::MaxDepthShift);
    EXPECT_EQ(CardPile::depthOffset(23, 24).up, CardPile::MaxDepthRise);

    // The pile lays a stock of 24 out that way.
    CardScreen screen;
    CardPile* pile = screen.addPile(24, 100, 450);
    Container& stock = pile->stack(0);
    ASSERT_EQ(stock.count(), 24);
    const Widget* bottom = stock.childAt(0);
    const Widget* top = stock.childAt(23);
    EXPECT_EQ(top->x() - bottom->x(), CardPile::MaxDepthShift);
    EXPECT_EQ(bottom->y() - top->y(), CardPile::MaxDepthRise);
    EXPECT_GE(top->y(), 5 - CardPile::MaxDepthRise);
}

TEST(CardPileTest, StockOfSevenDealsThreeThreeOneAndTakesThemBack)
{
    CardScreen screen;
    CardPile* pile = screen.addPile(7);
    screen.frame();
    const std::vector<std::vector<int>> expected {
        { 4, 1, 1, 1 },
        { 1, 2, 2, 2 },
        { 0, 3, 2, 2 },
    };
    for (const auto& counts : expected) {
        pressStock(screen, *pile);
        EXPECT_TRUE(pile->isDealing());
        // A press while the cards fly does nothing.
        pressStock(screen, *pile);
        screen.frames(15);
        EXPECT_FALSE(pile->isDealing());
        EXPECT_EQ(sizes(*pile), counts);
    }
    for (int i = 1; i < CardPile::StackCount; ++i) {
        Container& reserve = pile->stack(i);
        Card* top = static_cast<Card*>(reserve.childAt(reserve.count() - 1));
        EXPECT_EQ(top->orientation(), Orientation::FaceUp);
        EXPECT_TRUE(top->hoverCheck());
    }
    pressStock(screen, *pile);
    EXPECT_EQ(sizes(*pile), (std::vector<int> { 7, 0, 0, 0 }));
    screen.frames(6);
    for (Widget* child : pile->stack(0).children())
        EXPECT_EQ(static_cast<Card*>(child)->orientation(), Orientation::FaceDown);
}

TEST(CardPileTest, RecycleTakesOneCardFromEachReserveStartingOnTheRight)
{
    CardScreen screen;
    CardPile* pile = screen.addPile(6);
    // Value 1x marks reserve 1's cards, 2x reserve 2's and 3x reserve 3's; the last is on top.
    const std::vector<std::vector<int>> reserves { { 11, 12 }, { 21 }, { 31, 32, 33 } };
    Container& stock = pile->stack(0);
    for (size_t r = 0; r < reserves.size(); ++r) {
        for (int value : reserves[r]) {
            Card* card = static_cast<Card*>(stock.childAt(stock.count() - 1));
            stock.remove(card);
            card->setValue(value);
            pile->stack(static_cast<int>(r) + 1).add(card);
        }
    }
    pile->recycle();
    EXPECT_EQ(values(stock), (std::vector<int> { 33, 21, 12, 32, 11, 31 }));
    pile->deal();
    EXPECT_EQ(values(pile->stack(1)), (std::vector<int> { 31 }));
    EXPECT_EQ(values(pile->stack(2)), (std::vector<int> { 11 }));
    EXPECT_EQ(values(pile->stack(3)), (std::vector<int> { 32 }));
}

TEST(CardPileTest, ReserveTopsPlayLikeFreeCards)
{
    CardScreen screen;
    CardPile* pile = screen.addPile(4);
    Container& stock = pile->stack(0);
    static_cast<Card*>(stock.childAt(3))->setValue(5);
    static_cast<Card*>(stock.childAt(0))->setValue(7);
    pile->deal();
    screen.frames(15);
    pile->deal();
    screen.frames(15);
    // Reserve 1 now holds the 5 under the 7.
    Container& first = pile->stack(1);
    ASSERT_EQ(values(first), (std::vector<int> { 5, 7 }));
    Card* seven = static_cast<Card*>(first.childAt(1));
    Card* five = static_cast<Card*>(first.childAt(0));
    // The top card answers where it lies; the card under it is hidden there.
    Rect sevenWorld = worldBounds(*seven);
    EXPECT_EQ(screen.board->cardAt(sevenWorld.x + 10, sevenWorld.y + 15), seven);
    EXPECT_EQ(pile->cardAt(pile->x() + 2, pile->y() + 2), nullptr);

    Card* boardSeven = screen.place(300, 100, CardCategory::Fixed, 7, Suit::Clubs);
    Card* boardFive = screen.place(400, 100, CardCategory::Fixed, 5, Suit::Clubs);
    screen.frame();
    screen.click(300, 100);
    screen.click(sevenWorld.x + 10, sevenWorld.y + 15);
    EXPECT_EQ(seven->parent(), screen.undoBox);
    EXPECT_EQ(values(first), (std::vector<int> { 5 }));
    screen.frames(20);
    Rect fiveWorld = worldBounds(*five);
    screen.click(400, 100);
    screen.click(fiveWorld.x + 10, fiveWorld.y + 15);
    EXPECT_EQ(five->parent(), screen.undoBox);
    EXPECT_EQ(boardFive->parent(), screen.undoBox);
    EXPECT_EQ(boardSeven->parent(), screen.undoBox);
}

TEST(CardPileTest, LoadedPileHasItsCardsAndNoAutomaticSize)
{
    std::string text = R"(<xui><kx:cardboard><kx:cardpile x="50" y="60" cards="9"/>
        <kx:cardpile cards="-3"/></kx:cardboard></xui>)";
    auto document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ASSERT_TRUE(document);
    auto* pile = Finder::findNth<CardPile>(document.get(), 0);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->cardCount(), 9);
    EXPECT_FALSE(pile->hasAutoBounds());
    EXPECT_EQ(pile->x(), 50);
    EXPECT_EQ(Finder::findNth<CardPile>(document.get(), 1)->cardCount(), 0);
}

// A stock holds at most what a level may have: a larger request, up to the largest integer
// a file can give, is cut to the bound instead of freezing the load.
TEST(CardPileTest, CardCountIsBroughtIntoTheLevelBound)
{
    struct Case {
        int requested;
        int held;
    } cases[] = {
        { -3, 0 }, { 0, 0 }, { 24, 24 }, { LevelLimits::MaximumPileCards, LevelLimits::MaximumPileCards },
        { LevelLimits::MaximumPileCards + 1, LevelLimits::MaximumPileCards },
        { 2147483647, LevelLimits::MaximumPileCards },
    };
    CardPile pile;
    for (const Case& c : cases) {
        pile.setCardCount(c.requested);
        EXPECT_EQ(pile.cardCount(), c.held) << c.requested;
        // Every card of the stock lies where the layout puts it, the last one on top.
        if (c.held > 0) {
            const Widget* top = pile.stack(0).childAt(c.held - 1);
            const CardPile::DepthOffset depth = CardPile::depthOffset(c.held - 1, c.held);
            EXPECT_EQ(top->x(), pile.plateRect(0).x + 5 + depth.right) << c.requested;
        }
    }
}

TEST(CardPileTest, AStockFileAskingForTheLargestIntegerLoadsWithinTheBound)
{
    auto document = loadDocument(std::string(QUILLORY_FIXTURES) + "/reproducers/level/huge-stock.kxl");
    ASSERT_TRUE(document);
    auto* pile = Finder::findNth<CardPile>(document.get(), 0);
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->cardCount(), LevelLimits::MaximumPileCards);
}

}
