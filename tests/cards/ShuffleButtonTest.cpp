/*
 * Presses the shuffle button on a small board and checks when a shuffle starts and what it costs.
 * The fixture links the shuffle and hint buttons to one board, and the host counts the shuffles
 * that get through. A press during a hint or while a special pair is still settling must leave
 * that count alone, yet still return the button to its normal state.
 */
#include "CardFixtures.h"
#include "cards/HintButton.h"
#include "cards/ShuffleButton.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

// A card screen with the shuffle and hint buttons linked to the board; the shuffle button
// was just pressed and released over itself, so it shows its hover state.
struct ShuffleScreen : CardScreen {
    ShuffleButton* shuffle { new ShuffleButton };
    HintButton* hint { new HintButton };
    Card* a { nullptr };

    // The two nines form a free pair for the hint to show. The clock is set last, so each test
    // starts from exactly 100 seconds.
    ShuffleScreen()
    {
        shuffle->setRect(330, 524, 80, 40, Notify::No);
        layout->add(shuffle);
        layout->add(hint);
        shuffle->setBoard(board);
        hint->setBoard(board);
        a = place(100, 100, CardCategory::Fixed, 9, Suit::Clubs);
        place(200, 100, CardCategory::Fixed, 9, Suit::Hearts);
        frame();
        clock.setSeconds(100.0f);
    }

    void press()
    {
        // Starting from Hover makes the later check for Normal prove that onClick() reset the
        // button.
        shuffle->setState(static_cast<int>(ButtonState::Hover));
        shuffle->onClick();
    }
};

TEST(ShuffleButtonTest, StartsTheShuffleAndCostsThirtySeconds)
{
    ShuffleScreen screen;
    // A card is selected first so the test can see the shuffle drop the selection.
    screen.clickCard(*screen.a);
    ASSERT_EQ(screen.board->selectedCard(), screen.a);
    screen.press();
    EXPECT_EQ(screen.host.shuffles, 1);
    EXPECT_EQ(screen.board->selectedCard(), nullptr);
    EXPECT_FLOAT_EQ(screen.clock.seconds(), 130.0f);
    // The price is time alone: the clock goes from 100 to 130 and the score stays put.
    EXPECT_EQ(screen.score.score(), 0);
    EXPECT_EQ(screen.shuffle->state(), static_cast<int>(ButtonState::Normal));
    screen.frame();
    ASSERT_EQ(screen.board->floatingLabels().size(), 1u);
    EXPECT_EQ(screen.board->floatingLabels()[0]->caption(), " + 30 seconds");
}

TEST(ShuffleButtonTest, IgnoredWhileAHintShakesOrASpecialPairFliesIn)
{
    ShuffleScreen screen;
    screen.hint->showHint();
    ASSERT_TRUE(screen.board->isBusy());
    screen.press();
    // The press ends the hint and only resets the button.
    EXPECT_EQ(screen.host.shuffles, 0);
    EXPECT_FLOAT_EQ(screen.clock.seconds(), 100.0f);
    EXPECT_EQ(screen.shuffle->state(), static_cast<int>(ButtonState::Normal));
    EXPECT_EQ(screen.a->partner(), nullptr);
    EXPECT_FALSE(screen.board->isBusy());

    Card* joker = screen.place(400, 300, CardCategory::Joker);
    screen.frame();
    screen.match(*joker, *screen.a);
    // Guards the next press: it must arrive before the joker's pair has settled, or it would start
    // a shuffle.
    ASSERT_FALSE(screen.undoBox->specialsSettled());
    screen.press();
    EXPECT_EQ(screen.host.shuffles, 0);
    EXPECT_EQ(screen.shuffle->state(), static_cast<int>(ButtonState::Normal));
    screen.frames(20);
    screen.press();
    // The count runs over the whole test, so 1 means that only the third press got through.
    EXPECT_EQ(screen.host.shuffles, 1);
}

}
