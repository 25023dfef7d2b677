#include "CardFixtures.h"

#include "xui/Finder.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

TEST(UndoBoxTest, PlatesDecideTheSizeAroundAFixedCentre)
{
    CardDesign design;
    design.set.setUndoPlateMargins(3, 4);
    UndoBox box;
    box.setRect(100, 100, 0, 0, Notify::No);
    EXPECT_EQ(box.width(), 0);
    box.setCardSet(&design.set);
    box.setSpacing(6);
    EXPECT_EQ(box.rect(), Rect(100 - (2 * kSelectW + 6) / 2, 100 - kSelectH / 2, 2 * kSelectW + 6, kSelectH));
    EXPECT_EQ(box.slotPosition(1).x, kSelectW + 6 + 3);
    EXPECT_EQ(box.slotPosition(1).y, 4);
    box.setAlignment(PlateAlignment::Vertical);
    EXPECT_EQ(box.width(), kSelectW);
    EXPECT_EQ(box.height(), 2 * kSelectH + 6);
    EXPECT_EQ(box.slotPosition(1).y, kSelectH + 6 + 4);
    EXPECT_EQ(box.popScore(), 0);
    box.pushScore(300);
    EXPECT_EQ(box.popScore(), 300);
}

TEST(UndoBoxTest, LoadedBoxReadsItsAttributesAndKeepsNoAutomaticSize)
{
    std::string text = R"(<xui><kx:undobox x="10" y="20" alignment="vertical" spacing="7"/>
        <kx:undobox alignment="Vertical"/></xui>)";
    auto document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ASSERT_TRUE(document);
    auto* box = Finder::findNth<UndoBox>(document.get(), 0);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->alignment(), PlateAlignment::Vertical);
    EXPECT_EQ(box->spacing(), 7);
    EXPECT_FALSE(box->hasAutoBounds());
    EXPECT_TRUE(box->isKindOf(5));
    EXPECT_EQ(Finder::findNth<UndoBox>(document.get(), 1)->alignment(), PlateAlignment::Horizontal);
}

TEST(UndoBoxTest, PairLandsOnThePlatesLeftCardLeft)
{
    CardScreen screen;
    Card* right = screen.place(300, 100, CardCategory::Fixed, 8, Suit::Clubs);
    Card* left = screen.place(100, 100, CardCategory::Fixed, 8, Suit::Hearts, Orientation::FaceUp, 20.0f);
    screen.frame();
    screen.click(300, 100);
    screen.click(100, 100);
    EXPECT_FALSE(screen.undoBox->isIdle());
    EXPECT_TRUE(screen.undoBox->canUnlock(*right, *left));
    screen.frames(11);
    EXPECT_TRUE(screen.undoBox->isIdle());
    // The card further left goes to plate 0 and arrives upright.
    EXPECT_EQ(left->x(), screen.undoBox->slotPosition(0).x);
    EXPECT_EQ(right->x(), screen.undoBox->slotPosition(1).x);
    EXPECT_FLOAT_EQ(left->rotation(), 0.0f);
    EXPECT_EQ(screen.undoBox->historySize(), 2u);

    // The next pair covers the plates; the first is hidden.
    screen.place(100, 200, CardCategory::Fixed, 2, Suit::Clubs);
    screen.place(300, 200, CardCategory::Fixed, 2, Suit::Hearts);
    screen.frame();
    screen.click(100, 200);
    screen.click(300, 200);
    screen.frames(11);
    EXPECT_FALSE(left->hasFlags(FlagRender));
    EXPECT_FALSE(right->hasFlags(FlagRender));
}

TEST(UndoBoxTest, SpecialPairsKeepTheBoxBusyUntilTheyLand)
{
    CardScreen screen;
    screen.place(100, 100, CardCategory::Fixed, 8, Suit::Clubs);
    Card* joker = screen.place(300, 100, CardCategory::Joker);
    screen.frame();
    screen.click(300, 100);
    screen.click(100, 100);
    EXPECT_FALSE(screen.undoBox->specialsSettled());
    // A key and lock wait for a joker pair no more than for any other; only a key or lock
    // pair in flight blocks them.
    Card key;
    key.setCategory(CardCategory::Key);
    Card lock;
    lock.setCategory(CardCategory::Lock);
    EXPECT_TRUE(screen.undoBox->canUnlock(key, lock));
    screen.frames(12);
    EXPECT_TRUE(screen.undoBox->specialsSettled());
    EXPECT_EQ(joker->parent(), screen.undoBox);
}

}
