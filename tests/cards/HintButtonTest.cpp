#include "CardFixtures.h"
#include "cards/HintButton.h"
#include "xui/Finder.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

// A card screen with the hint button on its bar, linked to the board.
struct HintScreen : CardScreen {
    HintButton* hint { new HintButton };

    HintScreen()
    {
        hint->setRect(130, 524, 80, 40, Notify::No);
        layout->add(hint);
        hint->setBoard(board);
    }

    std::vector<int> shownValues() const
    {
        std::vector<int> values;
        for (const Card* card : hint->shown())
            values.push_back(card->value());
        return values;
    }
};

TEST(HintButtonTest, PressCostsPointsButNeverBelowZero)
{
    HintScreen screen;
    screen.place(100, 100, CardCategory::Fixed, 4, Suit::Clubs);
    screen.place(200, 100, CardCategory::Fixed, 4, Suit::Hearts);
    screen.frame();
    screen.score.setScore(300);
    screen.hint->onClick();
    EXPECT_EQ(screen.score.score(), 0);
    EXPECT_EQ(screen.hint->shown().size(), 2u);
    EXPECT_TRUE(screen.board->isBusy());
    screen.frame();
    ASSERT_EQ(screen.board->floatingLabels().size(), 1u);
    EXPECT_EQ(screen.board->floatingLabels()[0]->caption(), " - 500");
    screen.score.setScore(1300);
    screen.hint->onClick();
    EXPECT_EQ(screen.score.score(), 800);
}

TEST(HintButtonTest, HintsWalkThroughTheValuesAndStartAgain)
{
    HintScreen screen;
    // Listed front to back the nines come first; the hints still go by ascending value.
    for (int value : { 7, 3, 9 }) {
        int y = 100 + 100 * value / 3;
        screen.place(100, y, CardCategory::Fixed, value, Suit::Clubs);
        screen.place(300, y, CardCategory::Random, value, Suit::Hearts);
    }
    screen.frame();
    std::vector<std::vector<int>> seen;
    std::vector<const Card*> previous;
    for (int n = 0; n < 4; ++n) {
        screen.hint->showHint();
        seen.push_back(screen.shownValues());
        // The previous hint's cards stop shaking; the new ones shake and the board stays
        // busy while they do.
        for (const Card* card : previous)
            EXPECT_EQ(card->partner(), nullptr);
        for (const Card* card : screen.hint->shown())
            EXPECT_NE(card->partner(), nullptr);
        EXPECT_TRUE(screen.board->isBusy());
        previous.assign(screen.hint->shown().begin(), screen.hint->shown().end());
    }
    EXPECT_EQ(seen, (std::vector<std::vector<int>> { { 3, 3 }, { 7, 7 }, { 9, 9 }, { 3, 3 } }));
    // The penalty belongs to the press only.
    EXPECT_EQ(screen.score.score(), 0);
    // When the shake ends by itself the board is free again.
    screen.frames(60);
    EXPECT_FALSE(screen.board->isBusy());
    EXPECT_EQ(previous[0]->partner(), nullptr);
}

TEST(HintButtonTest, GroupsTakeFreeCardsAndPileTopsThenSpecialCards)
{
    HintScreen screen;
    CardPile* pile = screen.addPile(3);
    pile->deal();
    screen.frames(20);
    static_cast<Card*>(pile->stack(1).childAt(0))->setValue(8);
    static_cast<Card*>(pile->stack(2).childAt(0))->setValue(5);
    static_cast<Card*>(pile->stack(3).childAt(0))->setValue(6);
    // An eight on the board pairs with the reserve's eight; the covered six does not count.
    Card* eight = screen.place(100, 100, CardCategory::Fixed, 8, Suit::Clubs);
    screen.place(300, 300, CardCategory::Fixed, 6, Suit::Clubs, Orientation::FaceDown);
    screen.place(305, 305, CardCategory::Fixed, 13, Suit::Clubs);
    Card* key = screen.place(500, 100, CardCategory::Key);
    screen.place(560, 100, CardCategory::Lock);
    Card* magnet = screen.place(620, 100, CardCategory::Magnet);
    Card* joker = screen.place(680, 100, CardCategory::Joker);
    screen.frame();

    auto groups = HintButton::hintGroups(*screen.board);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0], (std::vector<Card*> { eight, static_cast<Card*>(pile->stack(1).childAt(0)) }));

    // With no pair left the special cards are shown by kind, keys first; a lock never.
    eight->setValue(2);
    groups = HintButton::hintGroups(*screen.board);
    EXPECT_EQ(groups, (std::vector<std::vector<Card*>> { { key }, { joker }, { magnet } }));
}

TEST(HintButtonTest, AHintedSelectedCardIsDeselected)
{
    HintScreen screen;
    Card* a = screen.place(100, 100, CardCategory::Fixed, 4, Suit::Clubs);
    screen.place(200, 100, CardCategory::Fixed, 4, Suit::Hearts);
    screen.frame();
    screen.clickCard(*a);
    ASSERT_EQ(screen.board->selectedCard(), a);
    screen.hint->showHint();
    EXPECT_EQ(screen.board->selectedCard(), nullptr);
    EXPECT_NE(a->state(), CardState::Selected);
}

TEST(HintButtonTest, NothingToShowOrSpecialsInFlight)
{
    HintScreen screen;
    screen.place(100, 100, CardCategory::Fixed, 4, Suit::Clubs);
    screen.place(300, 100, CardCategory::Fixed, 9, Suit::Clubs);
    screen.place(500, 100, CardCategory::Lock);
    screen.frame();
    screen.score.setScore(2000);
    screen.hint->onClick();
    // The penalty is taken, but nothing shakes and nothing waits for a hint.
    EXPECT_EQ(screen.score.score(), 1500);
    EXPECT_TRUE(screen.hint->shown().empty());
    EXPECT_FALSE(screen.board->isBusy());

    // While a joker's pair flies in, the button does nothing at all.
    Card* four = screen.place(200, 300, CardCategory::Fixed, 4, Suit::Hearts);
    Card* joker = screen.place(400, 300, CardCategory::Joker);
    screen.frame();
    screen.match(*joker, *four);
    ASSERT_FALSE(screen.undoBox->specialsSettled());
    const int score = screen.score.score();
    screen.hint->onClick();
    EXPECT_EQ(screen.score.score(), score);
}

TEST(HintButtonTest, CardsOfALevelThatWentAreLeftAlone)
{
    HintScreen screen;
    Card* a = screen.place(100, 100, CardCategory::Fixed, 4, Suit::Clubs);
    Card* b = screen.place(200, 100, CardCategory::Fixed, 4, Suit::Hearts);
    screen.frame();
    screen.hint->showHint();
    ASSERT_EQ(screen.hint->shown().size(), 2u);
    // The level is left while the hint shakes: its cards go, their doubles stay behind
    // until they notice.
    for (Card* card : { a, b }) {
        screen.board->remove(card);
        delete card;
    }
    screen.board->resetForLevel();
    screen.place(100, 300, CardCategory::Fixed, 6, Suit::Clubs);
    screen.place(200, 300, CardCategory::Fixed, 6, Suit::Hearts);
    screen.frame();
    screen.hint->showHint();
    EXPECT_EQ(screen.shownValues(), (std::vector<int> { 6, 6 }));
    screen.hint->clearShown();
    EXPECT_TRUE(screen.hint->shown().empty());
}

TEST(HintButtonTest, LoadsAsAButton)
{
    std::string text = R"(<xui><kx:hintbutton x="5" y="6" w="7" h="8" caption="Hint"/></xui>)";
    auto document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ASSERT_TRUE(document);
    auto* button = Finder::findFirst<HintButton>(document.get());
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isKindOf(Button::Kind));
    EXPECT_TRUE(button->isKindOf(2));
    EXPECT_EQ(button->caption(), "Hint");
    EXPECT_EQ(button->rect(), Rect(5, 6, 7, 8));
}

}
