/*
 * Tests a scrolling list of selectable rows, as used for choosing a player. Keys, clicks and
 * direct calls all change one current index; the tests check that exactly one row is marked, that
 * the current row is scrolled into view, and that indexes out of range are ignored. A recorder
 * stands in for the application to catch the request for a new player. The last test draws the
 * list and reads back single pixels.
 */
#include "WidgetFixtures.h"
#include "xui/ApplicationLink.h"
#include "xui/ListBox.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

constexpr int KeyUp = 273;
constexpr int KeyDown = 274;

// Keeps the argument of each request for the new player dialog, so a test can check the number of
// requests as well as their origin. The other calls are ignored.
class PlayerListRecorder : public ApplicationLink {
public:
    void executeCommand(int) override { }
    void openNewPlayerDialog(bool fromList) override { calls.push_back(fromList); }
    void previewMusicVolume(int) override { }
    void previewSoundVolume(int) override { }
    int32_t currentStage() const override { return 0; }
    std::vector<bool> calls;
};

// A list at (20, 40) showing four 28-pixel rows (116 high, 4 kept free) of six players.
struct PlayerList {
    ListBox list;

    PlayerList()
    {
        list.setRect(20, 40, 200, 116, Notify::Yes);
        // The entry that creates a player takes index 0, so the names start at 1 and Bob is row 2.
        list.addItem("Click to Create a New Player", 0);
        for (const char* name : { "Ann", "Bob", "Cy", "Dee", "Eve" })
            list.addItem(name, 0);
    }

    // Collects all marked rows instead of trusting the current index, so a row that stayed marked
    // after a move would show up.
    std::vector<int> selected() const
    {
        std::vector<int> indexes;
        for (int i = 0; i < list.count(); ++i) {
            if (list.itemAt(i)->selected)
                indexes.push_back(i);
        }
        return indexes;
    }
};

}

TEST(ListBox, KeysMoveWithinTheList)
{
    struct Case {
        int start;
        int key;
        int current;
    } cases[] = {
        { 5, KeyDown, 5 }, { 0, KeyUp, 0 }, { 2, KeyDown, 3 }, { 2, KeyUp, 1 }, { -1, KeyDown, 0 }, { -1, KeyUp, 0 },
    };
    // The ends do not wrap round: down on row 5 and up on row 0 stay put. With nothing selected,
    // at -1, either key goes to row 0. The move stops being pending once the key is released.
    for (const Case& c : cases) {
        PlayerList players;
        players.list.select(c.start);
        EXPECT_TRUE(players.list.handleEvent(keyDown(c.key)));
        EXPECT_EQ(players.list.current(), c.current) << c.start << " " << c.key;
        EXPECT_EQ(players.selected(), (std::vector<int> { c.current }));
        EXPECT_TRUE(players.list.handleEvent(keyUp(c.key)));
        EXPECT_EQ(players.list.pendingMove(), ListMove::None);
    }
    ListBox empty;
    empty.handleEvent(keyDown(KeyDown));
    EXPECT_EQ(empty.current(), -1);
}

TEST(ListBox, MovesScrollTheCurrentRowIntoView)
{
    PlayerList players;
    // Four rows fill 112 pixels, so row 3 still fits without scrolling. Row 4 ends at 140 and
    // needs an offset of 140 - 112 = 28, and row 5 ends at 168 and needs 56. Going up, the offset
    // becomes the top of the row: 28 for row 1 and 0 for row 0.
    players.list.select(3);
    EXPECT_EQ(players.list.scrollOffset(), 0);
    players.list.handleEvent(keyDown(KeyDown));
    EXPECT_EQ(players.list.scrollOffset(), 28);
    players.list.select(5);
    EXPECT_EQ(players.list.scrollOffset(), 56);
    players.list.select(1);
    EXPECT_EQ(players.list.scrollOffset(), 28);
    players.list.handleEvent(keyDown(KeyUp));
    EXPECT_EQ(players.list.scrollOffset(), 0);
    // Scrolling by hand moves only the view and leaves the selection where it was.
    players.list.scroll(3);
    EXPECT_EQ(players.list.current(), 1);
}

TEST(ListBox, ClickingARowSelectsItAndTheFirstAsksForANewPlayer)
{
    PlayerList players;
    PlayerListRecorder application;
    players.list.setApplication(&application);
    EXPECT_TRUE(players.list.handleEvent(press(100, 40 + 28 * 2 + 10)));
    EXPECT_EQ(players.list.current(), 2);
    EXPECT_EQ(players.list.selectedText(), "Bob");
    EXPECT_TRUE(application.calls.empty());

    // Height 45 is 5 pixels into the list and so in row 0, which is selected like any other row
    // and also asks for the dialog, with true as the argument.
    EXPECT_TRUE(players.list.handleEvent(press(100, 45)));
    EXPECT_EQ(players.list.current(), 0);
    EXPECT_EQ(application.calls, (std::vector<bool> { true }));
    EXPECT_EQ(players.selected(), (std::vector<int> { 0 }));

    // On the edge two rows share, the later row wins.
    players.list.handleEvent(press(100, 40 + 28));
    EXPECT_EQ(players.list.current(), 1);
    EXPECT_FALSE(players.list.handleEvent(press(10, 45))) << "a press outside is passed on";
    EXPECT_FALSE(players.list.handleEvent(release(100, 45)));
}

TEST(ListBox, RemovingTheCurrentItemSelectsTheOneBefore)
{
    PlayerList players;
    players.list.select(3);
    // Removing Cy shifts Dee from 4 to 3, and the selection goes to the row before, not to the one
    // that moved up.
    players.list.removeItem(3);
    EXPECT_EQ(players.list.current(), 2);
    EXPECT_EQ(players.list.selectedText(), "Bob");
    EXPECT_EQ(players.list.indexOf("Dee"), 3);
    // Bob moves from 2 to 1 when the first row goes, and the current index must follow him.
    players.list.removeItem(0);
    EXPECT_EQ(players.list.current(), 1);
    EXPECT_EQ(players.list.selectedText(), "Bob");
    players.list.removeItem(99);
    EXPECT_EQ(players.list.count(), 4);
    EXPECT_EQ(players.list.indexOf("Zed"), -1);
    players.list.select(7);
    EXPECT_EQ(players.list.current(), 1);
}

TEST(ListBox, DrawsVisibleRowsWithTheHighlightAndKeepsTheBottomFree)
{
    EvenFont even(6, 10);
    auto highlight = solidSurface(4, 4, 255, 0, 0);
    ListBox list;
    list.setFont(&even.font);
    // The red highlight is told apart from the text by its colour. Row 1's own glyph starts only
    // at y 40, so the pixel read at (5, 32) belongs to the highlight alone.
    list.setHighlightTexture(highlight.get());
    // Two rows and a half: the third row is cut off 4 pixels above the bottom edge.
    list.setRect(0, 0, 100, 74, Notify::Yes);
    for (const char* name : { "A", "B", "C" })
        list.addItem(name, 0);
    list.select(1);
    Canvas canvas(100, 100);
    list.render(canvas.painter);
    // Row 0's text: x 4, centred in the 28-pixel band from y 3 (rows 12 to 21).
    EXPECT_EQ(canvas.target.channelAt(6, 16, 3), 255);
    EXPECT_EQ(canvas.target.channelAt(6, 10, 3), 0);
    // Row 1 is selected: the highlight sits at the row's text position (4, 31).
    EXPECT_EQ(canvas.pixel(5, 32), 0xFF0000FFu);
    // Row 2's glyph (rows 68 to 77) is cut at y 70.
    EXPECT_EQ(canvas.target.channelAt(6, 69, 3), 255);
    EXPECT_EQ(canvas.target.channelAt(6, 71, 3), 0);
}
