#include "CardFixtures.h"
#include "cards/MatchesAvailableLabel.h"
#include "xui/Finder.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

TEST(MatchesAvailableLabelTest, CountsDisjointPairsAmongFreeCardsAndReserveTops)
{
    CardScreen screen;
    auto* label = new MatchesAvailableLabel;
    label->setRect(418, 451, 46, 27, Notify::No);
    label->setFont(&screen.font.font);
    screen.layout->add(label);
    label->setBoard(screen.board);
    screen.board->setMatchesLabel(label);

    CardPile* pile = screen.addPile(4);
    pile->deal();
    screen.frames(20);
    // Reserves 5, K and 7 face up; the stock keeps a face-down 7 that does not count.
    const int reserveValues[] = { 5, 14, 7 };
    for (int i = 0; i < 3; ++i)
        static_cast<Card*>(pile->stack(i + 1).childAt(0))->setValue(reserveValues[i]);
    static_cast<Card*>(pile->stack(0).childAt(0))->setValue(7);
    // On the board: two free threes, a free three more (only one pair of them), a free
    // king over a covered five, and a joker, which is never counted.
    Card* three = screen.place(100, 100, CardCategory::Fixed, 3, Suit::Clubs);
    Card* otherThree = screen.place(160, 100, CardCategory::Random, 3, Suit::Hearts);
    screen.place(220, 100, CardCategory::Fixed, 3, Suit::Spades);
    screen.place(300, 300, CardCategory::Fixed, 5, Suit::Clubs, Orientation::FaceDown);
    screen.place(305, 305, CardCategory::Fixed, 14, Suit::Clubs);
    screen.place(500, 100, CardCategory::Joker);
    screen.board->requestRefresh();
    screen.frame();
    // Threes once, kings once; the covered five waits for its reserve partner.
    EXPECT_EQ(label->count(), 2);
    EXPECT_EQ(label->text(), "2");
    EXPECT_EQ(screen.board->availableMatches(), 2);

    // After a match the board asks again.
    screen.match(*three, *otherThree);
    EXPECT_EQ(label->count(), 1);
    screen.frames(12);
    EXPECT_EQ(label->text(), "1");
}

TEST(MatchesAvailableLabelTest, LoadsItsFontAndStartsAtZero)
{
    std::string text = R"(<xui><font id="f"/>
        <kx:matchesavailablelabel x="418" y="451" w="46" h="27" font="f"/></xui>)";
    auto document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ASSERT_TRUE(document);
    auto* label = Finder::findFirst<MatchesAvailableLabel>(document.get());
    ASSERT_NE(label, nullptr);
    EXPECT_NE(label->font(), nullptr);
    EXPECT_EQ(label->rect(), Rect(418, 451, 46, 27));
    EXPECT_EQ(label->text(), "0");
    // Without a board there is nothing to count.
    label->recount();
    EXPECT_EQ(label->count(), 0);
    EXPECT_TRUE(label->isKindOf(2));
}

}
