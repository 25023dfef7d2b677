#include "CardFixtures.h"
#include "cards/HintButton.h"
#include "cards/UndoButton.h"
#include "platform/AudioFixtures.h"
#include "xui/Sfx.h"

#include <gtest/gtest.h>

using namespace quillory;
using namespace quillory::testing;

namespace {

// A card screen with the undo and hint buttons linked to the board, and the undo sound
// loaded on the mixer's null output.
class UndoButtonTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        Bytes tone = constantWav(44100, 1000);
        ASSERT_TRUE(undoSound.loadFromMemory(tone.data(), size32(tone)));
        screen.board->setSoundSlot(BoardSound::Undo, &undoSound);
        screen.layout->add(undo);
        screen.layout->add(hint);
        undo->setBoard(screen.board);
        hint->setBoard(screen.board);
        a1 = screen.place(100, 100, CardCategory::Fixed, 9, Suit::Clubs);
        a2 = screen.place(200, 100, CardCategory::Fixed, 9, Suit::Hearts);
        screen.place(100, 300, CardCategory::Fixed, 2, Suit::Clubs);
        screen.place(200, 300, CardCategory::Fixed, 2, Suit::Hearts);
        screen.frame();
    }

    Sfx undoSound;
    CardScreen screen;
    UndoButton* undo { new UndoButton };
    HintButton* hint { new HintButton };
    Card* a1 { nullptr };
    Card* a2 { nullptr };
};

TEST_F(UndoButtonTest, UndoGivesBackTheScoreFromBeforeTheMatch)
{
    screen.score.setScore(700);
    screen.match(*a1, *a2);
    screen.frames(12);
    ASSERT_EQ(screen.score.score(), 700 + 1800);
    // A hint after the match is paid for, and its penalty goes with the match's points.
    hint->onClick();
    screen.frames(60);
    ASSERT_EQ(screen.score.score(), 700 + 1800 - 500);
    undo->onClick();
    EXPECT_EQ(screen.score.score(), 700);
    EXPECT_TRUE(undoSound.isPlaying());
    EXPECT_EQ(screen.undoBox->scoreStackSize(), 0u);
    screen.frames(12);
    EXPECT_EQ(a1->parent(), screen.board);
}

TEST_F(UndoButtonTest, NothingAtRestToUndoIsSilent)
{
    screen.score.setScore(700);
    undo->onClick();
    EXPECT_FALSE(undoSound.isPlaying());
    EXPECT_EQ(screen.score.score(), 700);

    // The pair still on its way in cannot be undone yet.
    screen.match(*a1, *a2);
    const int afterMatch = screen.score.score();
    undo->onClick();
    EXPECT_FALSE(undoSound.isPlaying());
    EXPECT_EQ(screen.score.score(), afterMatch);
    EXPECT_EQ(screen.undoBox->scoreStackSize(), 1u);
    EXPECT_EQ(a1->parent(), screen.undoBox);
}

TEST_F(UndoButtonTest, APressWhileAHintShowsOnlyEndsTheHint)
{
    screen.match(*a1, *a2);
    screen.frames(12);
    hint->showHint();
    ASSERT_TRUE(screen.board->isBusy());
    undo->onClick();
    EXPECT_FALSE(screen.board->isBusy());
    for (const Card* card : hint->shown())
        EXPECT_EQ(card->partner(), nullptr);
    EXPECT_EQ(screen.undoBox->historySize(), 2u);
    EXPECT_FALSE(undoSound.isPlaying());
    undo->onClick();
    EXPECT_TRUE(undoSound.isPlaying());
}

TEST_F(UndoButtonTest, TheUndoBoxIsTheCurrentLevels)
{
    // Each level brings its own box; the button asks the board for it at every press.
    screen.match(*a1, *a2);
    screen.frames(12);
    UndoBox* first = screen.undoBox;
    screen.board->setUndoBox(nullptr);
    undo->onClick();
    EXPECT_EQ(first->historySize(), 2u);
    screen.board->setUndoBox(first);
    undo->onClick();
    EXPECT_TRUE(undoSound.isPlaying());
    EXPECT_TRUE(undo->isKindOf(161));
    EXPECT_TRUE(undo->isKindOf(3));
}

}
