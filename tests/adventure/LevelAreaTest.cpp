/*
 * Runs the card screen's level area through its two timed sequences, the opening of a level and
 * the shuffle, and checks the board, pile, undo box and button bar at each step. LevelScreen
 * builds the widget tree, and each test attaches a card set, starts a sequence and advances frames
 * until the area is idle again. A callback run at each change of state looks at the screen in the
 * middle of a sequence. attachLevel must come before a start, as it finds the parts that the
 * sequences work on. Further tests cover restoring the board after a pause, the two sounds,
 * incomplete screens and the real data pack.
 */
#include "adventure/LevelArea.h"
#include "cards/CardFixtures.h"
#include "cards/LevelInstaller.h"
#include "platform/AudioFixtures.h"
#include "platform/ResourceLibrary.h"
#include "xui/Finder.h"
#include "xui/FramePasses.h"
#include "xui/Sfx.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

using S = LevelAreaState;

// Plain integers let a list of states be compared with the one range() builds, and they read well
// in a failure message.
int number(LevelAreaState state)
{
    return static_cast<int>(state);
}

// Counts how often the board asks for the matches to be counted again.
struct CountingDisplay : MatchesDisplay {
    int recounts = 0;
    void recount() override { ++recounts; }
};

// A widget at the top of the scene that sees every pointer motion offered there.
class MotionWatcher : public Widget {
public:
    MotionWatcher()
        : Widget(2)
    {
    }
    bool handleEvent(const InputEvent& event) override
    {
        if (event.kind == InputPointerMotion)
            ++motions;
        // Returning false leaves the motion to the widgets beneath, so watching does not change
        // what they get.
        return false;
    }
    int motions = 0;
};

// The card screen as the environment document lays it out: level area > layout, whose
// child 0 is an empty container, child 1 the table picture, then a button bar and the board
// with five cards (one covered), a pile of seven stock cards and an undo box.
struct LevelScreen {
    // The card design and the table texture are declared before the document, so they are
    // destroyed after it and outlive the widgets that use them.
    CardDesign design;
    std::unique_ptr<Surface> tableTexture { solidSurface(800, 600, 30, 90, 40) };
    Document document;
    LevelArea* area { new LevelArea };
    Container* layout { new Container };
    Container* ground { new Container };
    Image* table { new Image };
    Container* bar { new Container };
    // Level-area child 1, a panel hidden until the game shows it.
    Container* panel { new Container };
    CardBoard* board { new CardBoard };
    CardPile* pile { nullptr };
    UndoBox* undoBox { new UndoBox };
    MotionWatcher* watcher { new MotionWatcher };
    RecordingHost host;
    CountingDisplay matches;
    Surface canvas { Surface::createCanvas(800, 600) };

    std::vector<Card*> cards;
    Card* covered { nullptr };

    LevelScreen()
    {
        // The watcher is added after the area and so lies on top of it, where it is offered a
        // motion first.
        document.add(area);
        document.add(watcher);
        area->setAutoBounds(false, false, false, false);
        area->setRect(0, 0, 800, 600, Notify::No);
        area->add(layout);
        layout->setAutoBounds(false, false, false, false);
        layout->setRect(0, 0, 800, 600, Notify::No);
        // The order of adding matters here: the area takes child 1 of the layout as its background
        // and needs an image there.
        layout->add(ground);
        table->setTexture(tableTexture.get());
        table->setRect(0, 0, 800, 600, Notify::No);
        layout->add(table);
        layout->add(bar);
        panel->assignFlags(FlagTraverse);
        area->add(panel);
        board->setAutoBounds(false, false, false, false);
        board->setRect(0, 0, 800, 488, Notify::No);
        layout->add(board);
        board->setHost(&host);
        board->setMatchesLabel(&matches);
        // A fixed seed makes the random values the same in each run.
        board->setSeed(5);

        // The second card lies 6 to the right and 8 below the first and is added later, so it
        // covers it. The other three lie apart, which leaves four free cards: indexes 1 to 4 of
        // the cards list.
        covered = place(200, 200);
        place(206, 208);
        place(100, 100);
        place(350, 120);
        place(100, 300);

        pile = new CardPile;
        pile->setRect(100, 420, 0, 0, Notify::No);
        pile->setCardSet(&design.set);
        // Seven cards make the counts easy to follow: a deal puts one on each of the three
        // reserves and leaves four in the stock.
        pile->setCardCount(7);
        pile->setBoard(board);
        board->add(pile);
        board->setPile(pile);
        undoBox->setRect(600, 420, 0, 0, Notify::No);
        undoBox->setCardSet(&design.set);
        board->add(undoBox);
        board->setUndoBox(undoBox);
        area->setApplication(&host);
    }

    Card* place(int cx, int cy)
    {
        // The card starts without a value or suit; the opening gives it both. release() hands the
        // card over to the board, and the cards list just refers to it.
        Card* card = makeCard(&design.set, cx, cy, CardCategory::Random, 0, Suit::None, Orientation::FaceUp).release();
        board->add(card);
        cards.push_back(card);
        return card;
    }

    void frame(float dt = 0.033f)
    {
        runFramePasses(document, canvas, dt);
    }

    // Runs frames until the area is idle (at most `limit`), calling `onNewState` whenever
    // the state changed, and gives the states in the order they were entered.
    std::vector<int> runToIdle(const std::function<void(LevelAreaState)>& onNewState = {}, int limit = 400)
    {
        // The state at the time of the call is the first entry, so a sequence must be started
        // before this is called.
        std::vector<int> seen { number(area->state()) };
        if (onNewState)
            onNewState(area->state());
        // The limit ends the loop if the area gets stuck. The list then lacks the closing 0 and
        // the comparison with range() fails. 400 frames of 0.033 s are about 13 s of play.
        for (int i = 0; i < limit && area->state() != S::Idle; ++i) {
            frame();
            if (number(area->state()) != seen.back()) {
                seen.push_back(number(area->state()));
                // The callback runs once on entering a state, after the frame that caused the
                // change. It may run frames of its own; a state that such a frame enters is noted
                // after the loop's next frame, if it is still current.
                if (onNewState)
                    onNewState(area->state());
            }
        }
        return seen;
    }

    void open()
    {
        // Attaching resets the area to idle, so it has to come before the start.
        area->attachLevel(&design.set);
        area->startOpening();
        runToIdle();
    }

    std::vector<std::pair<int, int>> dealtValues() const
    {
        std::vector<std::pair<int, int>> values;
        for (Card* card : board->allCards())
            values.emplace_back(card->value(), card->suit());
        // Sorting makes the result independent of which card holds which value, so two results are
        // equal when the same values are on the board in another arrangement.
        std::sort(values.begin(), values.end());
        return values;
    }
};

// Lists the states from first to last and then the idle state 0, so range(11, 13) gives 11, 12,
// 13, 0. The opening runs through 1 to 10 and the shuffle through 11 to 17.
std::vector<int> range(int first, int last)
{
    std::vector<int> states;
    for (int s = first; s <= last; ++s)
        states.push_back(s);
    states.push_back(0);
    return states;
}

// Gives each test a fresh screen with loaded sounds, so that isPlaying() can show which step
// started which sound.
class LevelAreaTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        tone = constantWav(44100, 1000);
        for (Sfx* sound : { &cardLoad, &cardsTurnOver, &shuffleSound })
            ASSERT_TRUE(sound->loadFromMemory(tone.data(), size32(tone)));
        // The area holds two of the sounds, while the shuffle sound belongs to the board.
        screen.area->setSound(LevelAreaSound::CardLoad, &cardLoad);
        screen.area->setSound(LevelAreaSound::CardsTurnOver, &cardsTurnOver);
        screen.board->setSoundSlot(BoardSound::Shuffle, &shuffleSound);
    }

    // The sounds are loaded from these bytes, which are declared first and so outlive them. The
    // sounds in turn outlive the screen that refers to them.
    Bytes tone;
    Sfx cardLoad;
    Sfx cardsTurnOver;
    Sfx shuffleSound;
    LevelScreen screen;
};

TEST_F(LevelAreaTest, OpeningRunsEveryStepAndGivesTheBoardToThePlayer)
{
    LevelScreen& s = screen;
    // Cards on the reserves from an earlier deal must go back to the stock first.
    s.pile->deal();
    for (int i = 0; i < 20; ++i)
        s.frame();
    ASSERT_EQ(s.pile->stack(0).count(), 4);

    // The places are noted before the opening starts, because it gathers the cards in the middle
    // and has to return each one to exactly its own place.
    std::vector<Rect> homes;
    for (Card* card : s.cards)
        homes.push_back(card->rect());
    s.area->attachLevel(&s.design.set);
    EXPECT_EQ(s.area->parts().undoBox, s.undoBox);
    EXPECT_EQ(s.area->parts().pile, s.pile);
    s.area->startOpening();
    ASSERT_TRUE(s.area->isOpening());
    // The opening begins with the board hidden and still and with the bar inactive. The table is
    // invisible at first but updates, so that it can fade in.
    EXPECT_FALSE(s.board->hasFlags(FlagRender) || s.board->hasFlags(FlagUpdate) || s.board->hasFlags(FlagEvents));
    EXPECT_FALSE(s.bar->hasFlags(FlagUpdate) || s.bar->hasFlags(FlagEvents));
    EXPECT_TRUE(s.table->hasFlags(FlagUpdate));
    EXPECT_EQ(s.table->alpha(), 0.0f);

    // A gathered card has its middle at 400, 300, the centre of the 800 x 600 screen, so half its
    // size is taken off.
    const int gatherX = 400 - s.cards[0]->width() / 2;
    const int gatherY = 300 - s.cards[0]->height() / 2;
    int spreadFrames = 0;
    std::vector<int> seen = s.runToIdle([&](LevelAreaState state) {
        switch (state) {
        case S::GatherCards:
            EXPECT_GE(s.table->alpha(), 0.8f);
            EXPECT_FALSE(s.board->hasFlags(FlagRender));
            break;
        case S::SpreadCards:
            // The board becomes visible here for the first time, with all its cards face down on
            // one spot, so the player does not see the layout before it is spread.
            EXPECT_TRUE(s.board->hasFlags(FlagRender));
            EXPECT_TRUE(cardLoad.isPlaying());
            EXPECT_FALSE(cardsTurnOver.isPlaying());
            for (Card* card : s.cards) {
                EXPECT_EQ(card->x(), gatherX);
                EXPECT_EQ(card->y(), gatherY);
                EXPECT_EQ(card->orientation(), Orientation::FaceDown);
            }
            break;
        case S::DealWhenReady:
            // The pile has taken its reserves back and fades in with the undo box.
            EXPECT_EQ(s.pile->stack(0).count(), 7);
            EXPECT_LT(s.pile->alpha(), 0.1f);
            EXPECT_TRUE(s.pile->hasFlags(FlagUpdate | FlagRender));
            EXPECT_FALSE(s.pile->hasFlags(FlagEvents));
            EXPECT_TRUE(s.board->hasFlags(FlagUpdate));
            // The board updates again from here on, but its own refreshing stays off until the
            // opening ends.
            EXPECT_FALSE(s.board->refreshEnabled());
            for (size_t i = 0; i < s.cards.size(); ++i)
                EXPECT_EQ(s.cards[i]->rect(), homes[i]);
            // The cards are back in their places but have no values yet. These are dealt by the
            // time the free cards turn up.
            EXPECT_EQ(s.board->allCards().front()->value(), 0);
            break;
        case S::TurnFreeCardsUp:
            for (Card* card : s.board->allCards())
                EXPECT_NE(card->value(), 0);
            // The free cards, by x then by y, turn up from the first.
            EXPECT_EQ(s.area->freeCards(), (std::vector<Card*> { s.cards[2], s.cards[4], s.cards[1], s.cards[3] }));
            // One frame is enough for the first card to begin its turn while the others still
            // wait.
            s.frame();
            EXPECT_TRUE(s.cards[2]->isFlipping());
            EXPECT_FALSE(s.cards[4]->isFlipping() || s.cards[1]->isFlipping() || s.cards[3]->isFlipping());
            break;
        case S::DealStock:
            EXPECT_EQ(s.pile->stack(1).count(), 0);
            break;
        default:
            break;
        }
        if (state == S::SpreadCards)
            ++spreadFrames;
    });
    // The list also shows that no step was skipped, repeated or entered out of order.
    EXPECT_EQ(seen, range(1, 10));

    for (size_t i = 0; i < s.cards.size(); ++i) {
        EXPECT_EQ(s.cards[i]->rect(), homes[i]);
        EXPECT_TRUE(s.cards[i]->hoverCheck());
        EXPECT_EQ(s.cards[i]->orientation(), s.cards[i] == s.covered ? Orientation::FaceDown : Orientation::FaceUp);
    }
    for (Card* card : s.board->allCards())
        EXPECT_NE(card->value(), 0);
    // Of the seven stock cards, three now lie on the reserves, one on each.
    EXPECT_EQ(s.pile->stack(0).count(), 4);
    for (int reserve = 1; reserve <= 3; ++reserve)
        EXPECT_EQ(s.pile->stack(reserve).count(), 1);
    EXPECT_TRUE(s.board->hasFlags(FlagsDefault));
    EXPECT_TRUE(s.pile->hasFlags(FlagsDefault));
    EXPECT_TRUE(s.undoBox->hasFlags(FlagsDefault));
    EXPECT_TRUE(s.bar->hasFlags(FlagsDefault));
    EXPECT_TRUE(s.board->refreshEnabled());
    // The panel is a child of the area as well, and the opening must not show it.
    EXPECT_EQ(s.panel->flags(), uint32_t(FlagTraverse));
    EXPECT_EQ(s.host.levelStarts, 1);
    // The start of the level is reported once; an idle frame must not report it again.
    s.frame();
    EXPECT_EQ(s.host.levelStarts, 1);
}

TEST_F(LevelAreaTest, SpreadingMovesCardsAlongTheLineByTruncatedSteps)
{
    LevelScreen& s = screen;
    const Rect home = s.cards[3]->rect();
    s.area->attachLevel(&s.design.set);
    s.area->startOpening();
    s.runToIdle([&](LevelAreaState state) {
        if (state != S::SpreadCards)
            return;
        const int gx = s.area->opening().gatherX();
        const int gy = s.area->opening().gatherY();
        // One frame of a quarter second moves a card a quarter of its way. The fraction is cut
        // towards zero, so a way of -50 gives -12.5 and a step of -12.
        s.frame(0.25f);
        EXPECT_EQ(s.cards[3]->x(), gx + static_cast<int>(static_cast<float>(home.x - gx) * 0.25f));
        EXPECT_EQ(s.cards[3]->y(), gy + static_cast<int>(static_cast<float>(home.y - gy) * 0.25f));
    });
    // The cut fractions must not add up: at the end the card lies exactly at its home.
    EXPECT_EQ(s.cards[3]->rect(), home);
}

TEST_F(LevelAreaTest, ShuffleKeepsTheValuesTurnsTheCardsAndGivesInputBack)
{
    LevelScreen& s = screen;
    s.open();
    // Another 20 frames, about 0.66 s, pass before the counts are noted, so that what the opening
    // still causes is not taken for the shuffle's work.
    for (int i = 0; i < 20; ++i)
        s.frame();
    const auto before = s.dealtValues();
    const int recountsBefore = s.matches.recounts;
    const int motionsBefore = s.watcher->motions;

    s.area->startShuffle();
    EXPECT_TRUE(shuffleSound.isPlaying());
    EXPECT_FALSE(s.area->isOpening());
    EXPECT_FALSE(s.board->hasFlags(FlagEvents));
    // Unlike the opening, the shuffle keeps the board drawn and updating and takes away just its
    // events.
    EXPECT_TRUE(s.board->hasFlags(FlagUpdate | FlagRender));
    EXPECT_FALSE(s.pile->hasFlags(FlagEvents));
    EXPECT_FALSE(s.undoBox->hasFlags(FlagEvents));
    EXPECT_FALSE(s.bar->hasFlags(FlagUpdate) || s.bar->hasFlags(FlagEvents));

    std::vector<int> seen = s.runToIdle([&](LevelAreaState state) {
        if (state == S::TurnFreeCardsDown) {
            // They turn down from the last.
            s.frame();
            EXPECT_TRUE(s.area->freeCards().back()->isFlipping());
            EXPECT_FALSE(s.area->freeCards().front()->isFlipping());
        }
        if (state == S::ShuffleValues) {
            // Every free card lies face down and the reserves are back in the stock.
            for (Card* card : s.area->freeCards())
                EXPECT_EQ(card->orientation(), Orientation::FaceDown);
            EXPECT_EQ(s.pile->stack(0).count(), 7);
        }
        if (state == S::GiveShuffledBoardBack) {
            // The pile must have finished dealing before the board takes input again.
            EXPECT_FALSE(s.pile->isDealing());
        }
    });
    EXPECT_EQ(seen, range(11, 17));

    // The same values and suits are still there; the shuffle exchanges them between cards and does
    // not draw new ones.
    EXPECT_EQ(s.dealtValues(), before);
    for (Card* card : s.cards)
        EXPECT_EQ(card->orientation(), card == s.covered ? Orientation::FaceDown : Orientation::FaceUp);
    for (int reserve = 1; reserve <= 3; ++reserve)
        EXPECT_EQ(s.pile->stack(reserve).count(), 1);
    EXPECT_TRUE(s.board->hasFlags(FlagsDefault));
    EXPECT_TRUE(s.pile->hasFlags(FlagEvents));
    EXPECT_TRUE(s.undoBox->hasFlags(FlagEvents));
    EXPECT_TRUE(s.bar->hasFlags(FlagsDefault));
    EXPECT_TRUE(s.board->refreshEnabled());
    EXPECT_GT(s.matches.recounts, recountsBefore);
    // Ending the shuffle sends exactly one pointer motion through the scene, which lets the
    // widgets look again at what lies under the pointer.
    EXPECT_EQ(s.watcher->motions, motionsBefore + 1);
    // The one report comes from the opening; a shuffle does not count as a start of the level.
    EXPECT_EQ(s.host.levelStarts, 1);
}

TEST_F(LevelAreaTest, UnpausingDuringTheOpeningGivesTheBoardOnlyWhatTheOpeningHadGiven)
{
    LevelScreen& s = screen;
    s.area->attachLevel(&s.design.set);
    s.area->startOpening();
    std::vector<int> seen = s.runToIdle([&](LevelAreaState state) {
        if (state == S::Idle)
            return;
        SCOPED_TRACE(number(state));
        // The pause panel hides the board; the unpause hot spot asks the area to restore it.
        s.board->clearFlags(FlagsVisible);
        // Both settings are put wrong on purpose for some steps, so restoring has to bring back
        // the flags and the refresh setting that belong to the current step.
        s.board->setRefreshEnabled(true);
        s.area->restoreBoardForOpening();
        // These comparisons rely on the states being numbered in the order they run. Drawing comes
        // back from SpreadCards on and updating from DealWhenReady on, while events stay off until
        // the opening has ended.
        EXPECT_EQ(s.board->hasFlags(FlagRender), state >= S::SpreadCards);
        EXPECT_EQ(s.board->hasFlags(FlagUpdate), state >= S::DealWhenReady);
        EXPECT_EQ(s.board->refreshEnabled(), state < S::DealWhenReady);
        EXPECT_FALSE(s.board->hasFlags(FlagEvents));
    });
    // Paused and restored at every step, the opening still ends with the board playable.
    EXPECT_EQ(seen, range(1, 10));
    EXPECT_TRUE(s.board->hasFlags(FlagsDefault));
    EXPECT_TRUE(s.board->refreshEnabled());
    for (Card* card : s.cards)
        EXPECT_EQ(card->orientation(), card == s.covered ? Orientation::FaceDown : Orientation::FaceUp);
}

TEST_F(LevelAreaTest, UnpausingInTheGatheringStepLeavesTheBoardHiddenUntilTheCardsGather)
{
    LevelScreen& s = screen;
    s.area->attachLevel(&s.design.set);
    s.area->startOpening();
    // The loop stops at the first frame in the gathering step. The assertion after it tells this
    // apart from running out of frames.
    for (int i = 0; i < 200 && s.area->state() != S::GatherCards; ++i)
        s.frame();
    ASSERT_EQ(s.area->state(), S::GatherCards);
    s.board->clearFlags(FlagsVisible);
    s.area->restoreBoardForOpening();
    EXPECT_FALSE(s.board->hasFlags(FlagRender));
    // The next frame enters the spreading step, which shows the board by itself, whatever the
    // restoring did before.
    s.frame();
    EXPECT_EQ(s.area->state(), S::SpreadCards);
    EXPECT_TRUE(s.board->hasFlags(FlagRender));
    EXPECT_FALSE(s.board->hasFlags(FlagEvents));
}

TEST_F(LevelAreaTest, RestoringWhileIdleOrShufflingChangesNothing)
{
    LevelScreen& s = screen;
    s.area->attachLevel(&s.design.set);
    // This mix of flags is neither fully visible nor hidden, so a restore that touched the board
    // would be noticed.
    s.board->assignFlags(FlagTraverse | FlagRender);
    s.area->restoreBoardForOpening();
    EXPECT_EQ(s.board->flags(), uint32_t(FlagTraverse | FlagRender));
    EXPECT_TRUE(s.board->refreshEnabled());

    s.board->assignFlags(FlagsDefault);
    s.area->startShuffle();
    s.frame();
    // The flags are noted with the shuffle already running, because starting it takes the events
    // away.
    const uint32_t flags = s.board->flags();
    s.area->restoreBoardForOpening();
    EXPECT_EQ(s.board->flags(), flags);
    EXPECT_TRUE(s.board->refreshEnabled());
}

TEST_F(LevelAreaTest, AttachingFindsTheLastPileAndUndoBoxAndPreparesTheTurningPictures)
{
    LevelScreen& s = screen;
    // A second undo box is added after the first. The search goes through all the children and
    // keeps the last match.
    auto* later = new UndoBox;
    s.board->add(later);
    CardDesign other;
    // Asking for a picture fills this set's cache, so the count of 0 after attaching shows that
    // attachLevel emptied it.
    other.set.texture(CardSlot::Back, 0.0f, 0.5f, 1.0f);
    ASSERT_GT(other.set.cachedCount(), 0u);

    s.area->attachLevel(&other.set);
    EXPECT_EQ(s.area->parts().layout, s.layout);
    EXPECT_EQ(s.area->parts().background, s.table);
    EXPECT_EQ(s.area->parts().board, s.board);
    EXPECT_EQ(s.area->parts().pile, s.pile);
    EXPECT_EQ(s.area->parts().undoBox, later);
    EXPECT_EQ(other.set.cachedCount(), 0u);
    // The board's own cards turn with their design's x-scaled pictures, made in advance.
    EXPECT_GE(s.design.set.cachedCount(), CardSet::turnOverScales().size());
}

TEST_F(LevelAreaTest, AttachingDropsARunningSequence)
{
    LevelScreen& s = screen;
    s.area->attachLevel(&s.design.set);
    s.area->startOpening();
    // One frame makes sure that the sequence is really under way before it is dropped.
    s.frame();
    s.area->attachLevel(&s.design.set);
    EXPECT_EQ(s.area->state(), S::Idle);
    EXPECT_FALSE(s.area->isOpening());
    // Another frame must not pick the dropped opening up again.
    s.frame();
    EXPECT_EQ(s.area->state(), S::Idle);
}

TEST_F(LevelAreaTest, PausingSoundsLeavesSoundsThatDoNotPlayAlone)
{
    LevelArea& area = *screen.area;
    // Just one of the two sounds is started, so the other shows whether pausing and resuming touch
    // a silent sound.
    cardLoad.play();
    area.pauseSounds();
    EXPECT_TRUE(cardLoad.isPaused());
    EXPECT_FALSE(cardsTurnOver.isPaused());
    area.resumeSounds();
    EXPECT_TRUE(cardLoad.isPlaying());
    EXPECT_FALSE(cardsTurnOver.isPlaying());
    EXPECT_FALSE(cardsTurnOver.isPaused());

    // A sound that has ended is not paused and so does not start again on resuming.
    cardLoad.stop();
    area.pauseSounds();
    area.resumeSounds();
    EXPECT_FALSE(cardLoad.isPlaying());
}

TEST(LevelAreaSounds, SlotsOutsideTheTwoAreIgnored)
{
    LevelArea area;
    Sfx sound;
    // The valid slots are 0 and 1, so 2 and -1 lie just outside on either side. Reading them gives
    // null as well.
    area.setSound(2, &sound);
    area.setSound(-1, &sound);
    EXPECT_EQ(area.sound(2), nullptr);
    EXPECT_EQ(area.sound(-1), nullptr);
    EXPECT_EQ(area.sound(0), nullptr);
    area.setSound(1, &sound);
    EXPECT_EQ(area.sound(1), &sound);
    // Without sounds both calls do nothing.
    area.setSound(1, nullptr);
    area.pauseSounds();
    area.resumeSounds();
}

// The ways a card screen can lack what the sequences need.
struct BrokenScreen {
    // The name labels a failure. breakIt changes a freshly built screen before the area is
    // attached to it.
    const char* name;
    std::function<void(LevelScreen&)> breakIt;
};

TEST_F(LevelAreaTest, StartingWithoutLayoutTableOrBoardDoesNothing)
{
    const BrokenScreen cases[] = {
        { "no layout", [](LevelScreen& s) {
             s.area->remove(s.layout);
             // The removed layout goes into the document, so it still has an owner but is no
             // longer below the area.
             s.document.add(s.layout);
         } },
        { "layout not a container", [](LevelScreen& s) { s.area->insertAt(new Image, 0); } },
        { "child 1 not an image", [](LevelScreen& s) { s.layout->swap(0, 1); } },
        { "no board", [](LevelScreen& s) { s.layout->remove(s.board); s.area->add(s.board); } },
    };
    for (const BrokenScreen& broken : cases) {
        SCOPED_TRACE(broken.name);
        // Each case breaks its own screen, so the changes do not mix and the fixture's screen
        // stays whole.
        LevelScreen s;
        broken.breakIt(s);
        s.board->assignFlags(FlagsDefault);
        s.area->attachLevel(&s.design.set);
        s.area->startOpening();
        EXPECT_EQ(s.area->state(), S::Idle);
        s.area->startShuffle();
        EXPECT_EQ(s.area->state(), S::Idle);
        s.frame();
        EXPECT_EQ(s.area->state(), S::Idle);
        // A start that is refused must leave no trace: the opening would have taken the board's
        // flags away and set the table's alpha to 0.
        EXPECT_EQ(s.board->flags(), uint32_t(FlagsDefault));
        EXPECT_EQ(s.table->alpha(), 1.0f);
    }
}

TEST_F(LevelAreaTest, WithoutPileOrUndoBoxTheOpeningSkipsTheirSteps)
{
    LevelScreen& s = screen;
    // The board lets go of both parts before they are deleted, so it keeps no pointer to freed
    // widgets. removeAt hands the widget back, and the caller deletes it.
    s.board->setPile(nullptr);
    s.board->setUndoBox(nullptr);
    delete s.board->removeAt(s.board->indexOf(s.pile));
    delete s.board->removeAt(s.board->indexOf(s.undoBox));
    // An even number of open cards, so that every one gets a value.
    s.place(500, 100);
    s.area->attachLevel(&s.design.set);
    s.area->startOpening();
    // All ten states are still passed through; a step whose part is absent just has nothing to do
    // for it.
    EXPECT_EQ(s.runToIdle(), range(1, 10));
    for (Card* card : s.board->allCards())
        EXPECT_NE(card->value(), 0);
    s.area->startShuffle();
    EXPECT_EQ(s.runToIdle(), range(11, 17));
    EXPECT_EQ(s.host.levelStarts, 1);
}

TEST(LevelAreaLoading, ReadsItsTwoSoundsFromTheDocument)
{
    std::string text = R"(<xui><sfx id="load"/><sfx id="turn"/><texture id="t"/>
        <kx:levelarea cardloadsfx="load" cardsturnoversfx="turn"/>
        <kx:levelarea cardloadsfx="t"/></xui>)";
    auto document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    ASSERT_TRUE(document);
    std::vector<Element*> areas = Finder::findAll(document.get(), LevelArea::Kind);
    ASSERT_EQ(areas.size(), 2u);
    auto* area = static_cast<LevelArea*>(areas[0]);
    EXPECT_TRUE(area->isKindOf(Container::Kind));
    // Slot 0 is the card load sound and slot 1 the turn-over sound, matching the two attributes of
    // the first area.
    EXPECT_EQ(area->sound(0), Finder::findNth(document.get(), Sfx::Kind, 0));
    EXPECT_EQ(area->sound(1), Finder::findNth(document.get(), Sfx::Kind, 1));
    // A reference to something that is not a sound leaves the slot empty.
    EXPECT_EQ(static_cast<LevelArea*>(areas[1])->sound(0), nullptr);
    EXPECT_EQ(area->state(), S::Idle);
}

// The real card screen of the data pack with its largest level: the area finds its parts
// and sounds there, and the opening deals the level and gives it to the player.
TEST(LevelAreaInThePack, OpensTheLargestLevelOnTheRealCardScreen)
{
    // QUILLORY_PACK names another build's pack, for builds that bake none.
    const char* chosen = std::getenv("QUILLORY_PACK");
    const std::string pack = chosen ? chosen : std::string(QUILLORY_BINARY_DIR) + "/Resources.dll";
    if (!std::filesystem::exists(pack))
        GTEST_SKIP() << "the data pack is not baked in this build";
    ASSERT_TRUE(ResourceLibrary::instance().open(pack));
    {
        // The documents live in an inner block so that they are destroyed before the library is
        // closed.
        std::unique_ptr<Document> environment = loadDocument("envs.kxe");
        std::unique_ptr<Document> level = loadDocument("level63.kxl");
        ASSERT_TRUE(environment && level);
        auto* area = Finder::findFirst<LevelArea>(environment.get());
        auto* design = Finder::findFirst<CardSet>(environment.get());
        auto* board = Finder::findFirst<CardBoard>(environment.get());
        ASSERT_TRUE(area && design && board);
        EXPECT_NE(area->sound(LevelAreaSound::CardLoad), nullptr);
        EXPECT_NE(area->sound(LevelAreaSound::CardsTurnOver), nullptr);
        // Installing comes before attaching, because attachLevel looks for the pile and the undo
        // box on the board.
        ASSERT_TRUE(LevelInstaller::install(*board, *level, design));
        RecordingHost host;
        area->setApplication(&host);
        area->setFlags(FlagsVisible, true);
        area->attachLevel(design);
        ASSERT_TRUE(area->parts().complete());
        // Entering the card game shows the layout with the area.
        area->parts().layout->setFlags(FlagsVisible, true);
        EXPECT_EQ(area->parts().board, board);
        EXPECT_EQ(area->parts().pile, board->pile());
        EXPECT_EQ(area->parts().undoBox, board->undoBox());

        area->startOpening();
        for (int i = 0; i < 400 && area->state() != S::Idle; ++i) {
            // The screen is updated and validated but not drawn; the sequence needs nothing more
            // to advance.
            runUpdatePass(*environment, 0.033f);
            environment->validate();
        }
        EXPECT_EQ(area->state(), S::Idle);
        EXPECT_EQ(host.levelStarts, 1);
        int undealt = 0;
        for (Card* card : board->allCards())
            undealt += card->category() == CardCategory::Random && card->value() == 0;
        // One random card may stay without a value, as happens when their number is odd.
        EXPECT_LE(undealt, 1);
        EXPECT_TRUE(board->hasFlags(FlagsDefault));
        // The level is taken off the board while both documents still exist.
        LevelInstaller::uninstall(*board, *level);
    }
    ResourceLibrary::instance().close();
}

}
