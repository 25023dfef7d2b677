/*
 * Drives the edit box through input events and checks its text, selection, clipboard, state and
 * caret. Key and mouse events go to handleEvent, whose result tells whether the box took the
 * event; drawing is a separate step that also cuts text too wide for the box. The fixture bundles
 * a box with a fixed-width font, a process-local clipboard and a small canvas, so positions can be
 * worked out by hand. A new box starts active and takes typing without a click.
 */
#include "WidgetFixtures.h"
#include "platform/Clipboard.h"
#include "xui/ApplicationLink.h"
#include "xui/EditBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

constexpr int KeyLeft = 276;
constexpr int KeyEnd = 279;
constexpr int KeyReturn = 13;
constexpr int KeyBackspace = 8;
constexpr int Shift = 1;
constexpr int Control = 64;

// Records command numbers in order of arrival; the other calls are stubs that the interface
// requires.
class CommandRecorder : public ApplicationLink {
public:
    void executeCommand(int command) override { commands.push_back(command); }
    void openNewPlayerDialog(bool) override { }
    void previewMusicVolume(int) override { }
    void previewSoundVolume(int) override { }
    int32_t currentStage() const override { return 0; }
    std::vector<int> commands;
};

// A box at (10, 10), 92 pixels wide: with 9-pixel glyphs, ten characters fit in the 90
// pixels the text may take.
struct NameBox {
    // The font and clipboard are declared before the box because it is given pointers to them:
    // members are destroyed in reverse order, so both outlive it.
    EvenFont even { 9, 10 };
    Clipboard clipboard { ClipboardBackend::ProcessLocal };
    EditBox box;
    Canvas canvas { 200, 60 };

    NameBox()
    {
        box.setFont(&even.font);
        box.setClipboard(&clipboard);
        box.setRect(10, 10, 92, 30, Notify::Yes);
    }

    // Ignores whether a character was taken, so tests about refusal call handleEvent themselves.
    void type(const std::string& text)
    {
        for (char c : text)
            box.handleEvent(typed(c));
    }

    void draw() { box.render(canvas.painter); }
};

}

TEST(EditBox, TypingStopsAtTwelveCharacters)
{
    NameBox name;
    name.type("abcdefghijkl");
    EXPECT_FALSE(name.box.handleEvent(typed('m')));
    EXPECT_EQ(name.box.text(), "abcdefghijkl");
}

TEST(EditBox, ForbiddenCharactersAreNotTyped)
{
    NameBox name;
    // Codes on both sides of the accepted range, 32 to 122; 'z' (122) and the space (32) below are
    // its two ends.
    for (int code : { 123, 124, 125, 126, 31, 9 }) {
        EXPECT_FALSE(name.box.handleEvent(keyDown(code, static_cast<uint8_t>(code)))) << code;
    }
    EXPECT_TRUE(name.box.handleEvent(typed('z')));
    EXPECT_TRUE(name.box.handleEvent(typed(' ')));
    EXPECT_EQ(name.box.text(), "z ");
    EXPECT_TRUE(name.box.handleEvent(keyDown(KeyBackspace, 8)));
    EXPECT_EQ(name.box.text(), "z");
}

TEST(EditBox, ShiftSelectionAndCopy)
{
    NameBox name;
    name.type("abcd");
    EXPECT_TRUE(name.box.handleEvent(keyDown(KeyLeft, 0, Shift)));
    name.draw();
    EXPECT_TRUE(name.box.handleEvent(keyDown(KeyLeft, 0, Shift)));
    name.draw();
    EXPECT_EQ(name.box.edit().selectedText(), "cd");
    EXPECT_TRUE(name.box.handleEvent(keyDown('c', 3, Control)));
    name.draw();
    EXPECT_EQ(name.clipboard.text(), "cd");
    // Typing replaces the selection.
    name.type("X");
    EXPECT_EQ(name.box.text(), "abX");
}

TEST(EditBox, KeysFasterThanTheFramesAreAllCarriedOut)
{
    NameBox name;
    name.type("abcdef");
    // No drawing happens between the keys, so a key must not wait for a frame. Four steps left
    // from caret 6 reach 2, which selects "cdef".
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(name.box.handleEvent(keyDown(KeyLeft, 0, Shift)));
    EXPECT_TRUE(name.box.handleEvent(keyDown('c', 3, Control)));
    EXPECT_EQ(name.box.lastCommand(), EditCommand::Copy);
    EXPECT_EQ(name.box.edit().selectedText(), "cdef");
    EXPECT_EQ(name.clipboard.text(), "cdef");
    // End, then a character: the character goes at the end and replaces nothing.
    EXPECT_TRUE(name.box.handleEvent(keyDown(KeyEnd)));
    EXPECT_TRUE(name.box.handleEvent(typed('x')));
    EXPECT_EQ(name.box.text(), "abcdefx");
}

TEST(EditBox, PasteInsertsEverythingThenDrawingsCutItBack)
{
    NameBox name;
    name.type("abc");
    name.clipboard.setText("def\nghijklmnop");
    EXPECT_TRUE(name.box.handleEvent(keyDown('v', 22, Control)));
    EXPECT_EQ(name.box.text(), "abcdefghijklmnop") << "the limit does not apply; the line break is dropped";
    // The pasted text has 16 characters, and this drawing already removes one. The loop therefore
    // starts its record at 14 and settles at 10, since 10 * 9 = 90 pixels just fit.
    name.draw();
    std::vector<size_t> lengths;
    for (int frame = 0; frame < 8; ++frame) {
        name.box.update(0.033f);
        name.draw();
        lengths.push_back(name.box.shownText().size());
    }
    EXPECT_EQ(lengths, (std::vector<size_t> { 14, 13, 12, 11, 10, 10, 10, 10 }));
    EXPECT_EQ(name.box.text(), "abcdefghij");
}

TEST(EditBox, ClickingOutsideDeactivatesAndInsideActivates)
{
    NameBox name;
    EXPECT_EQ(name.box.state(), EditBoxState::Active);
    // Losing activation does not consume the press, so false here still goes with a change of
    // state.
    EXPECT_FALSE(name.box.handleEvent(press(150, 50))) << "the press goes on to what is under it";
    EXPECT_EQ(name.box.state(), EditBoxState::Inactive);
    EXPECT_FALSE(name.box.handleEvent(typed('a')));
    EXPECT_EQ(name.box.text(), "");
    EXPECT_FALSE(name.box.handleEvent(press(150, 50)));
    EXPECT_TRUE(name.box.handleEvent(press(20, 20)));
    EXPECT_EQ(name.box.state(), EditBoxState::Active);
    EXPECT_TRUE(name.box.handleEvent(typed('a')));
}

TEST(EditBox, ReturnSendsTheConfirmCommandEvenWhenEmpty)
{
    NameBox name;
    CommandRecorder application;
    // Without an application there is nobody to tell, and this Return is not kept for later: only
    // the second one shows up in the list.
    EXPECT_FALSE(name.box.handleEvent(keyDown(KeyReturn, 13)));
    name.box.setApplication(&application);
    EXPECT_FALSE(name.box.handleEvent(keyDown(KeyReturn, 13)));
    EXPECT_EQ(application.commands, (std::vector<int> { 1 }));
}

TEST(EditBox, MouseDragSelects)
{
    NameBox name;
    name.type("abcdef");
    // The text starts at x 12 (box x + 2); characters are 9 pixels wide.
    ASSERT_TRUE(name.box.handleEvent(press(12 + 10, 20)));
    name.draw();
    EXPECT_EQ(name.box.edit().caret(), 1);
    // A caret lands past a character once the pointer is beyond its right edge. Offset 10 passes
    // one 9-pixel glyph, giving 1; offset 37 passes four (36 pixels), giving 4, so characters 1 to
    // 3 are selected.
    ASSERT_TRUE(name.box.handleEvent(motion(12 + 37, 20, 1)));
    EXPECT_EQ(name.box.state(), EditBoxState::Selecting);
    name.draw();
    EXPECT_EQ(name.box.edit().selectedText(), "bcd");
    EXPECT_TRUE(name.box.handleEvent(release(12 + 37, 20)));
    EXPECT_EQ(name.box.state(), EditBoxState::Active);
    EXPECT_TRUE(name.box.handleEvent(keyDown(KeyEnd)));
    name.draw();
    EXPECT_FALSE(name.box.edit().hasSelection());
    EXPECT_EQ(name.box.edit().caret(), 6);
}

TEST(EditBox, CaretBlinksAndShowsOnlyWhileActive)
{
    NameBox name;
    auto caret = solidSurface(2, 28, 255, 0, 0);
    name.box.setCaretTexture(caret.get());
    name.type("ab");
    name.box.update(0.55f);
    EXPECT_TRUE(name.box.caretVisible());
    name.draw();
    // Caret at the end: box x 10 + two glyphs (18) + 4; drawn 4 below the box's top.
    EXPECT_EQ(name.canvas.pixel(32, 20), 0xFF0000FFu);
    // Together 1.1 seconds have passed, and the caret is in the hidden half of its blink.
    name.box.update(0.55f);
    EXPECT_FALSE(name.box.caretVisible());

    NameBox inactive;
    inactive.box.setCaretTexture(caret.get());
    // Brings the blink to the point where an active box shows its caret, so the blank pixel is due
    // to the lost activation.
    inactive.box.update(0.55f);
    inactive.box.handleEvent(press(150, 50));
    inactive.draw();
    EXPECT_EQ(inactive.canvas.pixel(13, 20), 0u);
    // The box claims the pointer even while inactive, and accepts a null cursor.
    EXPECT_TRUE(inactive.box.updateCursor(nullptr));
}
