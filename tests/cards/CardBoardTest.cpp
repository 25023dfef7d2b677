/*
 * Plays short rounds on a small card table and checks which cards can be pressed, matched and
 * uncovered, what they score, which sounds start and how a level ends. A typical test places
 * cards, runs frames so that the board works out what covers what, sends clicks and then reads the
 * cards, score, undo box and host. A matching click moves the cards and books any points at once,
 * while turning, flying and the end-of-level check take later frames, so the frame counts between
 * steps matter. Table-driven tests build a new screen per case to keep selection and score apart.
 */
#include "CardFixtures.h"
#include "cards/WorldBounds.h"
#include "platform/AudioFixtures.h"
#include "xui/Finder.h"
#include "xui/Sfx.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <array>

using namespace quillory;
using namespace quillory::testing;

namespace {

// A card screen with every board sound loaded on the mixer's null output, so that what
// the board plays can be asked of each sound.
class BoardTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        Bytes tone = constantWav(44100, 1000);
        for (int slot = 0; slot < BoardSound::Count; ++slot) {
            ASSERT_TRUE(sounds[static_cast<size_t>(slot)].loadFromMemory(tone.data(), size32(tone)));
            screen.board->setSoundSlot(slot, &sounds[static_cast<size_t>(slot)]);
        }
    }

    bool playing(int slot) const { return sounds[static_cast<size_t>(slot)].isPlaying(); }
    // A started sound keeps playing after the press that caused it, so a test that expects
    // silence, or the same sound a second time, stops them all first.
    void silence()
    {
        for (Sfx& sound : sounds)
            sound.stop();
    }
    bool inUndoBox(const Card* card) const { return card->parent() == screen.undoBox; }

    // Declared before the screen and therefore destroyed after it: the board holds pointers to
    // these sounds until the screen is gone.
    std::array<Sfx, BoardSound::Count> sounds;
    CardScreen screen;
};

TEST_F(BoardTest, TwoEqualFreeCardsMatchAndUncoverWhatLayBelow)
{
    // Placed before the nine at (100, 100) and partly under it, so it lies below that card;
    // place() takes the centre of a card.
    Card* below = screen.place(110, 110, CardCategory::Fixed, 3, Suit::Spades, Orientation::FaceDown);
    Card* first = screen.place(100, 100, CardCategory::Fixed, 9, Suit::Clubs);
    Card* second = screen.place(300, 100, CardCategory::Fixed, 9, Suit::Hearts);
    screen.frame();
    ASSERT_EQ(below->orientation(), Orientation::FaceDown);
    ASSERT_EQ(first->orientation(), Orientation::FaceUp);

    screen.click(100, 100);
    EXPECT_EQ(screen.board->selectedCard(), first);
    EXPECT_EQ(first->state(), CardState::Selected);
    EXPECT_TRUE(playing(BoardSound::CardFree));
    EXPECT_EQ(screen.host.autoHintResets, 1);

    // The second nine completes the pair within the click: both cards change parent, the selection
    // is cleared and 9 * 200 = 1800 points are booked before another frame runs.
    screen.click(300, 100);
    EXPECT_TRUE(inUndoBox(first));
    EXPECT_TRUE(inUndoBox(second));
    EXPECT_TRUE(playing(BoardSound::Match));
    EXPECT_EQ(screen.board->selectedCard(), nullptr);
    EXPECT_EQ(screen.score.score(), 9 * 200);
    EXPECT_EQ(screen.undoBox->scoreStackSize(), 1u);
    // The uncovered card turns only with the refresh of the next update.
    EXPECT_EQ(below->orientation(), Orientation::FaceDown);
    EXPECT_FALSE(below->isFlipping());

    screen.frame();
    EXPECT_TRUE(below->isFlipping());
    // The score text floats as a copy of the template next to the board.
    ASSERT_EQ(screen.board->floatingLabels().size(), 1u);
    Label* floating = screen.board->floatingLabels()[0];
    EXPECT_EQ(floating->caption(), "+ 1800");
    EXPECT_EQ(floating->parent(), screen.layout);
    EXPECT_TRUE(floating->hasFlags(FlagsVisible));
    int startY = floating->y();
    // Four more frames finish the turn of the card, while the text has started to rise and fade.
    screen.frames(4);
    EXPECT_EQ(below->orientation(), Orientation::FaceUp);
    EXPECT_LT(floating->y(), startY);
    EXPECT_LT(floating->alpha(), 1.0f);

    // Once the text has faded and the pair has landed, the copy is gone and the board is
    // checked for its end: one face-up card left is the single-card case.
    screen.frames(60);
    EXPECT_TRUE(screen.board->floatingLabels().empty());
    EXPECT_EQ(screen.layout->count(), 6);
    EXPECT_TRUE(screen.undoBox->isIdle());
    EXPECT_EQ(screen.host.messages, (std::vector<std::string> { "single card" }));
}

// One press on a table where another card is already selected. A pressed value of 0 goes with a
// card that has no suit, and a selected playing card is the seven of hearts.
struct PressCase {
    const char* name;
    CardCategory selected;
    // The pressed card lies half under another card (true) or free on top.
    bool pressedCovered;
    CardCategory pressed;
    int pressedValue;
    bool pressedInPile;
    bool matches;
};

TEST_F(BoardTest, MatchKindsByPress)
{
    const PressCase cases[] = {
        { "seven and seven of another suit", CardCategory::Fixed, false, CardCategory::Fixed, 7, false, true },
        { "seven and eight", CardCategory::Fixed, false, CardCategory::Fixed, 8, false, false },
        { "key on a covered lock", CardCategory::Key, true, CardCategory::Lock, 0, false, true },
        { "magnet on a covered card", CardCategory::Magnet, true, CardCategory::Random, 4, false, true },
        { "magnet on a pile card", CardCategory::Magnet, false, CardCategory::Random, 4, true, false },
        { "joker on a free card", CardCategory::Joker, false, CardCategory::Fixed, 5, false, true },
        { "joker on a covered card", CardCategory::Joker, true, CardCategory::Fixed, 5, false, false },
        { "key on a free card", CardCategory::Key, false, CardCategory::Fixed, 5, false, false },
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.name);
        CardScreen s;
        Card* pressed = nullptr;
        int px = 0;
        int py = 0;
        if (c.pressedInPile) {
            // Dealing moves cards from the stock to stack 1. Twenty frames give the deal time to
            // land, and the value is then set by hand so that the case knows what it presses.
            CardPile* pile = s.addPile(3, 100, 450);
            pile->deal();
            s.frames(20);
            pressed = static_cast<Card*>(pile->stack(1).childAt(0));
            pressed->setValue(c.pressedValue);
            px = worldBounds(*pressed).x + 10;
            py = worldBounds(*pressed).y + 15;
        } else if (c.pressedCovered) {
            // The card at (210, 210) is placed later and so lies on top. The press at (192, 187)
            // is 18 and 23 pixels from that card's centre, beyond its edge, but just 8 and 13 from
            // the centre of the card below, so it reaches the covered one.
            pressed = s.place(200, 200, c.pressed, c.pressedValue, c.pressedValue ? Suit::Clubs : Suit::None,
                Orientation::FaceDown);
            s.place(210, 210, CardCategory::Fixed, 13, Suit::Hearts, Orientation::FaceDown);
            px = 192;
            py = 187;
        } else {
            pressed = s.place(200, 200, c.pressed, c.pressedValue, c.pressedValue ? Suit::Clubs : Suit::None);
            px = 200;
            py = 200;
        }
        Card* selected = s.place(400, 100, c.selected, c.selected == CardCategory::Fixed ? 7 : 0,
            c.selected == CardCategory::Fixed ? Suit::Hearts : Suit::None);
        s.frames(6);
        s.click(400, 100);
        ASSERT_EQ(s.board->selectedCard(), selected);
        s.click(px, py);
        // Both cards go or neither does. A card pulled by a magnet counts here too: it enters the
        // box with the click and returns to the board later.
        EXPECT_EQ(pressed->parent() == s.undoBox, c.matches);
        EXPECT_EQ(selected->parent() == s.undoBox, c.matches);
        // A refused free card becomes the selection; a refused covered one changes nothing.
        if (!c.matches) {
            Card* expected = pressed->orientation() == Orientation::FaceUp ? pressed : selected;
            EXPECT_EQ(s.board->selectedCard(), expected);
        }
    }
}

TEST_F(BoardTest, PressesOnFaceDownCards)
{
    Card* covered = screen.place(200, 200, CardCategory::Fixed, 4, Suit::Clubs, Orientation::FaceDown);
    screen.place(210, 210, CardCategory::Fixed, 6, Suit::Clubs, Orientation::FaceDown);
    Card* free = screen.place(400, 100, CardCategory::Fixed, 6, Suit::Hearts);
    screen.frames(6);
    screen.click(400, 100);
    // Selecting has just started a sound; stopping them all makes sure that what plays next comes
    // from the press on the covered card.
    silence();
    screen.click(192, 187);
    EXPECT_TRUE(playing(BoardSound::CardNotFree));
    EXPECT_EQ(screen.board->selectedCard(), free);
    EXPECT_EQ(covered->state(), CardState::Normal);

    // A card still turning on its way to a reserve is face down, but the pile stays silent.
    CardPile* pile = screen.addPile(3, 100, 450);
    screen.frames(2);
    silence();
    int sx = worldBounds(*pile).x + 10;
    int sy = worldBounds(*pile).y + 15;
    screen.send(press(sx, sy));
    EXPECT_TRUE(pile->isDealing());
    EXPECT_TRUE(playing(BoardSound::CardPile));
    // The dealt card belongs to stack 1 from the start of its flight, so the press below hits a
    // card that is still face down and moving.
    Card* flying = static_cast<Card*>(pile->stack(1).childAt(0));
    ASSERT_EQ(flying->orientation(), Orientation::FaceDown);
    silence();
    screen.send(press(worldBounds(*flying).x + 10, worldBounds(*flying).y + 15));
    EXPECT_FALSE(playing(BoardSound::CardNotFree));
    EXPECT_FALSE(playing(BoardSound::CardPile));
}

struct ReleaseCase {
    const char* name;
    CardCategory category;
    bool sound;
};

TEST_F(BoardTest, PressingTheSelectedCardAndReleasingDeselectsIt)
{
    const ReleaseCase cases[] = {
        { "a playing card clicks", CardCategory::Fixed, true },
        { "a joker is silent", CardCategory::Joker, false },
        { "a magnet is silent", CardCategory::Magnet, false },
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        CardScreen s;
        s.board->setSoundSlot(BoardSound::CardFree, &sounds[BoardSound::CardFree]);
        Card* card = s.place(200, 200, c.category, c.category == CardCategory::Fixed ? 5 : 0, Suit::Clubs);
        s.frame();
        s.click(200, 200);
        ASSERT_EQ(s.board->selectedCard(), card);
        silence();
        s.send(press(200, 200));
        // Still selected while the button is held.
        EXPECT_EQ(card->state(), CardState::Selected);
        // The button goes up well away from the card. The release itself deselects, wherever it
        // happens, and the card keeps the hover it had from the press.
        s.send(release(250, 300));
        EXPECT_EQ(s.board->selectedCard(), nullptr);
        EXPECT_EQ(s.board->hoverCard(), card);
        EXPECT_EQ(card->state(), CardState::Hover);
        EXPECT_EQ(playing(BoardSound::CardFree), c.sound);
    }
}

// The steps run one after another: the key's picture flies for up to 18 frames, the lock takes 16
// more to open, and both cards stay on the layout until then before they move to the undo box.
TEST_F(BoardTest, KeyOpensTheLockThenBothFlyIntoTheBox)
{
    Card* lock = screen.place(200, 200, CardCategory::Lock, 0, Suit::None, Orientation::FaceDown);
    screen.place(210, 210, CardCategory::Fixed, 13, Suit::Hearts, Orientation::FaceDown);
    Card* key = screen.place(400, 100, CardCategory::Key);
    // The document's picture is some other design's key; the flight shows this key's own.
    screen.keyImage->setTexture(screen.design.set.slot(CardSlot::Lock));
    screen.frames(2);
    screen.click(400, 100);
    EXPECT_TRUE(playing(BoardSound::Key));
    screen.click(192, 187);
    EXPECT_FALSE(playing(BoardSound::Key));
    EXPECT_TRUE(screen.board->keyAnimationActive());
    EXPECT_TRUE(screen.keyImage->hasFlags(FlagsVisible));
    EXPECT_EQ(screen.keyImage->texture(), screen.design.set.slot(CardSlot::Key));
    // A second key cannot open anything while this pair is on its way.
    EXPECT_EQ(screen.board->matchKind(key, *lock), MatchKind::None);
    screen.frame();
    EXPECT_EQ(key->state(), CardState::Used);
    screen.frames(17);
    EXPECT_FALSE(screen.board->keyAnimationActive());
    EXPECT_FALSE(screen.keyImage->hasFlags(FlagRender));
    EXPECT_EQ(lock->state(), CardState::Used);
    EXPECT_TRUE(playing(BoardSound::Lock));
    // The pair waits on the layout until the lock has opened.
    Rect waiting = lock->rect();
    screen.frames(15);
    EXPECT_FALSE(lock->isUnlocked());
    EXPECT_EQ(lock->rect(), waiting);
    screen.frame();
    EXPECT_TRUE(lock->isUnlocked());
    screen.frames(12);
    EXPECT_NE(lock->rect(), waiting);
    EXPECT_TRUE(screen.undoBox->isIdle());
    EXPECT_EQ(screen.score.score(), 0);
}

TEST_F(BoardTest, JokerSweepsEveryCardOfThePressedValue)
{
    CardPile* pile = screen.addPile(2);
    // Gives one of the two stock cards the value the joker will sweep, to show that the sweep
    // reaches into the stock; the pile then counts one card less.
    static_cast<Card*>(pile->stack(0).childAt(0))->setValue(5);
    Card* fiveA = screen.place(100, 100, CardCategory::Fixed, 5, Suit::Clubs);
    // The two at (205, 310) lies over this five, so the sweep must also take covered, face-down
    // cards.
    Card* fiveB = screen.place(200, 300, CardCategory::Fixed, 5, Suit::Hearts, Orientation::FaceDown);
    screen.place(205, 310, CardCategory::Fixed, 2, Suit::Hearts, Orientation::FaceDown);
    screen.place(400, 100, CardCategory::Joker);
    screen.frames(2);
    screen.click(400, 100);
    EXPECT_TRUE(playing(BoardSound::Joker));
    screen.click(100, 100);
    // The pressed five, the covered five and the stock's five: 5 x 3 x 100.
    EXPECT_EQ(screen.score.score(), 1500);
    EXPECT_TRUE(inUndoBox(fiveA));
    EXPECT_TRUE(inUndoBox(fiveB));
    EXPECT_EQ(pile->cardCount(), 1);
    screen.frames(40);
    EXPECT_FALSE(fiveB->hasFlags(FlagRender));
}

// Four aces of different suits. Each pair earns 13 * 200 = 2600, and the second pair of the same
// value adds 2500, for 7700 in all.
TEST_F(BoardTest, SecondPairOfTheSameValueEarnsTheBonus)
{
    Card* cards[4];
    for (int i = 0; i < 4; ++i)
        cards[i] = screen.place(100 + 60 * i, 100, CardCategory::Fixed, 1, i);
    screen.frame();
    screen.click(100, 100);
    screen.click(160, 100);
    EXPECT_EQ(screen.score.score(), 2600);
    screen.frames(3);
    screen.click(220, 100);
    screen.click(280, 100);
    EXPECT_EQ(screen.score.score(), 2600 + 2600 + 2500);
    EXPECT_TRUE(playing(BoardSound::Bonus));
    EXPECT_EQ(screen.undoBox->scoreStackSize(), 2u);
    // The value taken back is 2600, so the bonus of 2500 is not part of it.
    EXPECT_EQ(screen.undoBox->popScore(), 2600);
    screen.frame();
    // One text for each pair and one for the bonus, which comes last; the first pair's is still
    // floating, as few frames have passed.
    EXPECT_EQ(screen.board->floatingLabels().size(), 3u);
    EXPECT_EQ(screen.board->floatingLabels().back()->caption(), "+ 2500 bonus");
    (void)cards;
}

struct PairPointsCase {
    int value;
    int points;
};

TEST_F(BoardTest, PairsScoreTheirValuePointsTimes200)
{
    // An ace counts 13, ten and the face cards 10, the others their number.
    const PairPointsCase cases[] = { { 1, 2600 }, { 14, 2000 }, { 13, 2000 }, { 12, 2000 }, { 10, 2000 }, { 7, 1400 },
        { 2, 400 } };
    for (const PairPointsCase& c : cases) {
        SCOPED_TRACE(c.value);
        CardScreen s;
        // Starting from 50 shows that the points are added to the score and do not replace it.
        s.score.setScore(50);
        Card* a = s.place(100, 100, CardCategory::Fixed, c.value, Suit::Clubs);
        Card* b = s.place(160, 100, CardCategory::Random, c.value, Suit::Hearts);
        s.frame();
        s.match(*a, *b);
        EXPECT_EQ(s.score.score(), 50 + c.points);
        s.frame();
        ASSERT_EQ(s.board->floatingLabels().size(), 1u);
        EXPECT_EQ(s.board->floatingLabels()[0]->caption(), "+ " + std::to_string(c.points));
    }
}

TEST_F(BoardTest, AMagnetNeverClearsTheLayout)
{
    // The pulled card comes back in the magnet's place: taking the last playing card with a
    // magnet earns no clearance and shows no end messages.
    screen.addPile(0);
    Card* last = screen.place(200, 200, CardCategory::Fixed, 6, Suit::Clubs);
    Card* magnet = screen.place(400, 100, CardCategory::Magnet);
    screen.frame();
    screen.match(*magnet, *last);
    EXPECT_EQ(screen.score.score(), 0);
    EXPECT_FALSE(screen.messageA->hasFlags(FlagRender));
    screen.frames(3);
    // While the pulled card flies the board holds no playing card, but it is coming back:
    // play stays open.
    EXPECT_EQ(screen.host.playDisabled, 0);
    screen.frames(60);
    EXPECT_EQ(last->parent(), screen.board);
    EXPECT_EQ(screen.score.score(), 0);
    EXPECT_EQ(screen.host.completed, 0);
    EXPECT_EQ(screen.host.playDisabled, 0);
}

TEST_F(BoardTest, MagnetPullsACoveredCardIntoItsPlace)
{
    Card* target = screen.place(200, 200, CardCategory::Random, 6, Suit::Clubs, Orientation::FaceDown);
    screen.place(210, 210, CardCategory::Fixed, 13, Suit::Hearts, Orientation::FaceDown);
    Card* magnet = screen.place(400, 100, CardCategory::Magnet, 0, Suit::None, Orientation::FaceUp, 30.0f);
    Card* underMagnet = screen.place(405, 108, CardCategory::Fixed, 2, Suit::Clubs, Orientation::FaceDown);
    // The card at (405, 108) was placed after the magnet and would lie over it. Moving the magnet
    // to the end puts it on top, and the undo box follows so that it comes last.
    screen.board->moveToEnd(magnet);
    screen.board->moveToEnd(screen.undoBox);
    screen.frames(2);
    ASSERT_EQ(underMagnet->orientation(), Orientation::FaceDown);
    screen.click(400, 100);
    screen.click(192, 187);
    EXPECT_TRUE(inUndoBox(magnet));
    // A ghost holds the magnet's place while the pulled card travels. Without it the card
    // underneath would count as free and turn up, though the target is about to land on it.
    EXPECT_EQ(screen.board->ghostCount(), 1u);
    // Whatever the magnet covered stays covered while it is away.
    screen.frames(2);
    EXPECT_EQ(underMagnet->orientation(), Orientation::FaceDown);
    screen.frames(30);
    EXPECT_EQ(screen.board->ghostCount(), 0u);
    EXPECT_EQ(target->parent(), screen.board);
    EXPECT_FLOAT_EQ(target->rotation(), 30.0f);
    EXPECT_NEAR(target->x() + target->width() / 2, 400, 1);
    // The target was face down when it was pulled. Now that nothing covers it, the board turns it
    // up within six frames.
    screen.frames(6);
    EXPECT_EQ(target->orientation(), Orientation::FaceUp);
}

// What lies on the table besides a matching pair of fours, and the messages the host receives
// after that pair is gone.
struct EndCase {
    const char* name;
    std::vector<int> leftValues;
    bool withJoker;
    std::vector<std::string> messages;
};

TEST_F(BoardTest, EndOfLevelMessages)
{
    // A special card changes the answer from a dead end to using it, and a pair still on the table
    // means that nothing is said at all.
    const EndCase cases[] = {
        { "no pair left", { 2, 9 }, false, { "no more matches" } },
        { "no pair left but a special card", { 2, 9 }, true, { "use special" } },
        { "one card left", { 2 }, false, { "single card" } },
        { "one card left and a special card", { 2 }, true, { "use special" } },
        { "a pair is still there", { 2, 2 }, false, {} },
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        CardScreen s;
        s.place(100, 100, CardCategory::Fixed, 4, Suit::Clubs);
        s.place(160, 100, CardCategory::Fixed, 4, Suit::Hearts);
        int x = 300;
        for (int value : c.leftValues) {
            s.place(x, 300, CardCategory::Fixed, value, Suit::Spades);
            x += 60;
        }
        if (c.withJoker)
            s.place(x, 300, CardCategory::Joker);
        s.frame();
        s.click(100, 100);
        s.click(160, 100);
        // The end check waits for the matched pair to land, so the messages are read after 60
        // frames and not straight after the click.
        s.frames(60);
        EXPECT_EQ(s.host.messages, c.messages);
        EXPECT_EQ(s.host.completed, 0);
    }
}

TEST_F(BoardTest, LastPlayingCardCompletesTheLevelWhateverIsLeft)
{
    // Four cards in the stock do not keep the level from completing, as the check looks at the
    // playing cards on the board; they do take away the clearance bonus.
    CardPile* pile = screen.addPile(4);
    screen.place(100, 100, CardCategory::Fixed, 4, Suit::Clubs);
    screen.place(160, 100, CardCategory::Fixed, 4, Suit::Hearts);
    screen.place(300, 300, CardCategory::Magnet);
    screen.place(500, 300, CardCategory::Key);
    screen.frame();
    EXPECT_EQ(screen.host.playDisabled, 0);
    screen.click(100, 100);
    screen.click(160, 100);
    // Only special cards are left on the board, so no move with board cards remains.
    screen.frame();
    // Play is already closed one frame after the last pair is taken; the completion is read later,
    // when the cards have had time to land.
    EXPECT_GT(screen.host.playDisabled, 0);
    screen.frames(60);
    EXPECT_EQ(screen.host.completed, 1);
    EXPECT_TRUE(screen.host.messages.empty());
    EXPECT_EQ(pile->cardCount(), 4);
    // The stock still holds playing cards, so there is no clearance bonus.
    EXPECT_EQ(screen.score.score(), 800);
}

TEST_F(BoardTest, ClearingEverythingWithAPileShowsTheMessagesAndAddsTheClearance)
{
    // The pile exists but holds no cards, which the clearance needs: 4 * 200 = 800 for the pair
    // and 10000 on top, both booked by the second click.
    screen.addPile(0);
    screen.place(100, 100, CardCategory::Fixed, 4, Suit::Clubs);
    screen.place(160, 100, CardCategory::Fixed, 4, Suit::Hearts);
    screen.frame();
    screen.click(100, 100);
    screen.click(160, 100);
    EXPECT_EQ(screen.score.score(), 800 + 10000);
    EXPECT_TRUE(screen.messageA->hasFlags(FlagsVisible));
    EXPECT_TRUE(screen.messageB->hasFlags(FlagsVisible));
    screen.frames(40);
    EXPECT_TRUE(screen.board->endMessagesDone());
    screen.board->hideEndMessages();
    // The same answer serves both directions: it turns false when hiding starts and true again
    // once the messages are gone.
    EXPECT_FALSE(screen.board->endMessagesDone());
    screen.frames(40);
    EXPECT_TRUE(screen.board->endMessagesDone());
    EXPECT_FALSE(screen.messageA->hasFlags(FlagRender));
}

TEST_F(BoardTest, WithoutUndoBoxCardsAreSelectedButNeverMatched)
{
    // Built without an undo box, so a matching pair has nowhere to go. The second click moves the
    // selection to the other four and sets the first back to Normal.
    CardScreen bare(false);
    Card* a = bare.place(100, 100, CardCategory::Fixed, 4, Suit::Clubs);
    Card* b = bare.place(160, 100, CardCategory::Fixed, 4, Suit::Hearts);
    bare.frame();
    bare.click(100, 100);
    bare.click(160, 100);
    EXPECT_EQ(a->parent(), bare.board);
    EXPECT_EQ(bare.board->selectedCard(), b);
    EXPECT_EQ(a->state(), CardState::Normal);
}

TEST_F(BoardTest, RotatedCardsCoverOnlyWhereTheirOutlinesOverlap)
{
    // A card turned by 45 degrees near another's corner: their rectangles overlap, their
    // outlines do not.
    Card* lower = screen.place(200, 200, CardCategory::Fixed, 3, Suit::Clubs, Orientation::FaceDown);
    Card* turned = screen.place(226, 230, CardCategory::Fixed, 8, Suit::Clubs, Orientation::FaceUp, 45.0f);
    // Guards the setup: if the rectangles did not overlap, the next check would pass even for a
    // board that compared rectangles alone.
    ASSERT_TRUE(lower->rect().intersects(turned->rect()));
    EXPECT_FALSE(screen.board->isCovered(*lower));
    // Presses find cards by their pictures: the turned card's clear corner shows the card below.
    EXPECT_EQ(screen.board->cardAt(turned->x() + 1, turned->y() + 1), lower);
    EXPECT_EQ(screen.board->cardAt(226, 230), turned);
    // Turned upright the same card covers it.
    turned->setRotation(0.0f);
    turned->setPosition(205, 210);
    EXPECT_TRUE(screen.board->isCovered(*lower));
    // A card never covers what lies above it.
    EXPECT_FALSE(screen.board->isCovered(*turned));
    // The lower card must stay down through frames in which a free one would turn up; the same
    // number of frames does turn it once the other card has moved away.
    screen.frames(6);
    EXPECT_EQ(lower->orientation(), Orientation::FaceDown);
    // Moving the card away makes the board look again.
    turned->setPosition(500, 500);
    screen.frames(6);
    EXPECT_EQ(lower->orientation(), Orientation::FaceUp);
}

TEST_F(BoardTest, SelectionHighlightInvalidatesExactlyItsArea)
{
    Card* card = screen.place(200, 200, CardCategory::Fixed, 3, Suit::Clubs);
    Card* turned = screen.place(400, 200, CardCategory::Fixed, 3, Suit::Hearts, Orientation::FaceUp, 30.0f);
    screen.frame();
    screen.document.validate();
    card->setState(CardState::Selected);
    Rect highlight { 200 - SelectW / 2, 200 - SelectH / 2, SelectW, SelectH };
    RectList within = screen.document.invalidAreasWithin(highlight);
    // The areas are cut to the highlight. As long as they do not overlap, they add up to its full
    // size when no part of it is missing.
    int area = 0;
    for (const Rect& r : within)
        area += r.w * r.h;
    EXPECT_EQ(area, SelectW * SelectH);

    // Drawn over the card in the highlight's colour, half transparent.
    screen.frame();
    // The first pixel column of the highlight reads about 128 in green, half of 255, while the
    // column just left of it is still 0.
    EXPECT_NEAR(screen.canvas.channelAt(200 - SelectW / 2, 200, 1), 128, 1);
    EXPECT_EQ(screen.canvas.channelAt(200 - SelectW / 2 - 1, 200, 1), 0);

    screen.document.validate();
    turned->setState(CardState::Selected);
    // The expected size comes from the picture the set gives for the same 30 degrees, since a
    // turned highlight needs a different rectangle than SelectW by SelectH.
    Surface* rotated = screen.design.set.texture(CardSlot::Select, 30.0f, 1.0f, 1.0f);
    ASSERT_NE(rotated, nullptr);
    RectList all = screen.document.invalidAreas();
    Rect united;
    for (const Rect& r : all)
        united = united.isEmpty() ? r : united.united(r);
    EXPECT_EQ(united.w, rotated->width());
    EXPECT_EQ(united.h, rotated->height());
}

TEST(CardBoardAttributes, SoundsSeedAndDifficulty)
{
    // The sound's file does not exist, yet its element is still created and the board's slot
    // refers to it, because the reference goes by id.
    std::string text = R"(<xui><sfx id="m" uri="missing.wav"/><texture id="t"/>
        <kx:cardboard seed="42" difficulty="3" matchsfx="m" undosfx="t" bonussfx="nothing">
        <kx:card value="3" suit="clubs"/></kx:cardboard></xui>)";
    auto document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ASSERT_TRUE(document);
    auto* board = Finder::findFirst<CardBoard>(document.get());
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->seed(), 42);
    EXPECT_EQ(board->difficulty(), 3);
    EXPECT_EQ(board->soundSlot(BoardSound::Match), Finder::findFirst(document.get(), Sfx::Kind));
    // A reference to something that is not a sound, or to nothing, leaves the slot empty.
    EXPECT_EQ(board->soundSlot(BoardSound::Undo), nullptr);
    EXPECT_EQ(board->soundSlot(BoardSound::Bonus), nullptr);
    EXPECT_EQ(board->soundSlot(14), nullptr);
    EXPECT_EQ(board->allCards().size(), 1u);
    EXPECT_TRUE(board->isKindOf(5));
    EXPECT_TRUE(board->isKindOf(2));
}

TEST_F(BoardTest, SpecialSoundsPauseAndOnlyTheSelectedOnesResume)
{
    screen.place(200, 200, CardCategory::Joker);
    screen.frame();
    screen.click(200, 200);
    ASSERT_TRUE(playing(BoardSound::Joker));
    // Started by hand, as no key is selected. Pausing stops both sounds, but resuming goes by the
    // selected card, so the key's sound stays off.
    sounds[BoardSound::Key].play();
    screen.board->pauseSpecialSounds();
    EXPECT_FALSE(playing(BoardSound::Joker));
    EXPECT_FALSE(playing(BoardSound::Key));
    screen.board->resumeSpecialSounds();
    EXPECT_TRUE(playing(BoardSound::Joker));
    EXPECT_FALSE(playing(BoardSound::Key));
    screen.board->deselect();
    EXPECT_FALSE(playing(BoardSound::Joker));
}

TEST_F(BoardTest, CardsWithHoverCheckFindThePointerThemselves)
{
    // Before the video starts the pointer reads as (0, 0), which this card covers.
    Card* card = screen.place(5, 10, CardCategory::Fixed, 6, Suit::Clubs, Orientation::FaceDown);
    card->setHoverCheck(true);
    // The hover check has to be on before the card turns up, because turning makes it look for the
    // pointer. No mouse event is sent here that could set the hover instead.
    card->setOrientation(Orientation::FaceUp);
    EXPECT_EQ(screen.board->hoverCard(), card);
    EXPECT_EQ(card->state(), CardState::Hover);

    // A card moving away from under the pointer gives up the hover.
    card->setPosition(300, 300);
    EXPECT_EQ(screen.board->hoverCard(), nullptr);
    EXPECT_EQ(card->state(), CardState::Normal);
    // The move has asked for a new look at what covers what, although no frame has run yet.
    EXPECT_TRUE(screen.board->refreshNeeded());
}

TEST_F(BoardTest, CardCoveredWhileItTurnsUpTurnsBackDown)
{
    Card* lower = screen.place(200, 200, CardCategory::Fixed, 3, Suit::Clubs, Orientation::FaceDown);
    Card* upper = screen.place(400, 400, CardCategory::Fixed, 8, Suit::Clubs);
    screen.frame();
    ASSERT_TRUE(lower->isFlipping());
    // Moved over the lower card in the middle of its turn. The turn must not stop halfway or end
    // face up: after 12 frames the card is at rest and face down.
    upper->setPosition(195, 190);
    screen.frames(12);
    EXPECT_FALSE(lower->isFlipping());
    EXPECT_EQ(lower->orientation(), Orientation::FaceDown);
}

}
