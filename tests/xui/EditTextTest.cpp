/*
 * Checks the text model behind an edit box without any window, font or event. Commands go through
 * runCommand, which takes a pointer position, a function that measures text and a clipboard that
 * may be null; typing, backspace and trimming have calls of their own. Text, caret and selection
 * anchor are the shared state, and a selection is the stretch between anchor and caret. Typing is
 * limited to twelve characters, while pasting passes that limit and relies on later trimming by
 * width.
 */
#include "platform/Clipboard.h"
#include "xui/EditText.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

// Every character is 10 pixels wide.
int tenPixelsEach(const std::string& text)
{
    return static_cast<int>(text.size()) * 10;
}

// Goes to the start and then steps right, so the result does not depend on where setText leaves
// the caret. The returned text has no selection.
EditText withText(const std::string& text, int caret)
{
    EditText edit;
    edit.setText(text);
    edit.runCommand(EditCommand::CaretHome, 0, tenPixelsEach, nullptr);
    for (int i = 0; i < caret; ++i)
        edit.runCommand(EditCommand::CaretRight, 0, tenPixelsEach, nullptr);
    return edit;
}

}

TEST(EditText, TypingStopsAtTheLimit)
{
    EditText edit;
    for (char c : std::string("abcdefghijkl"))
        EXPECT_TRUE(edit.typeCharacter(static_cast<uint8_t>(c)));
    EXPECT_FALSE(edit.typeCharacter('m'));
    EXPECT_EQ(edit.text(), "abcdefghijkl");
    EXPECT_EQ(edit.caret(), 12);
}

TEST(EditText, OnlyCharactersFrom32To122CanBeTyped)
{
    EditText edit;
    // 31 and 123 are the direct neighbours of the accepted range; return (13), backspace (8) and
    // zero are refused as characters too.
    for (int code : { 31, 123, 124, 126, 127, 13, 8, 0 })
        EXPECT_FALSE(edit.typeCharacter(static_cast<uint8_t>(code))) << code;
    for (int code : { 32, 65, 122 })
        EXPECT_TRUE(edit.typeCharacter(static_cast<uint8_t>(code))) << code;
    EXPECT_EQ(edit.text(), " Az");
}

TEST(EditText, TypingReplacesTheSelectionEvenWhenFull)
{
    EditText edit = withText("abcdefghijkl", 12);
    // Selects the full text, so the typed character replaces twelve others and the limit does not
    // refuse it.
    edit.runCommand(EditCommand::SelectHome, 0, tenPixelsEach, nullptr);
    EXPECT_TRUE(edit.typeCharacter('Z'));
    EXPECT_EQ(edit.text(), "Z");
    EXPECT_EQ(edit.caret(), 1);
    // An anchor of -1 means that there is no selection.
    EXPECT_EQ(edit.anchor(), -1);
}

TEST(EditText, SelectionCommands)
{
    // The commands of a row run one after the other on "abcdef". In "plain move clears",
    // SelectHome takes the caret from 3 to 0, then CaretRight moves it to 1 and drops the
    // selection.
    struct Case {
        const char* name;
        int caretBefore;
        std::vector<EditCommand> commands;
        int caret;
        std::string selected;
    } cases[] = {
        { "shift left twice", 4, { EditCommand::SelectLeft, EditCommand::SelectLeft }, 2, "cd" },
        { "shift right", 1, { EditCommand::SelectRight }, 2, "b" },
        { "shift home", 3, { EditCommand::SelectHome }, 0, "abc" },
        { "shift end", 3, { EditCommand::SelectEnd }, 6, "def" },
        { "shift left at start", 0, { EditCommand::SelectLeft }, 0, "" },
        { "shift right at end", 6, { EditCommand::SelectRight }, 6, "" },
        { "plain move clears", 3, { EditCommand::SelectHome, EditCommand::CaretRight }, 1, "" },
        { "shift down moves left", 3, { EditCommand::SelectDown }, 2, "c" },
        { "up and down do nothing", 3, { EditCommand::CaretUp, EditCommand::CaretDown, EditCommand::SelectUp }, 3, "" },
    };
    for (const Case& c : cases) {
        EditText edit = withText("abcdef", c.caretBefore);
        for (EditCommand command : c.commands)
            edit.runCommand(command, 0, tenPixelsEach, nullptr);
        EXPECT_EQ(edit.caret(), c.caret) << c.name;
        EXPECT_EQ(edit.selectedText(), c.selected) << c.name;
    }
}

TEST(EditText, DeletingAndBackspace)
{
    EditText edit = withText("abcdef", 2);
    // Removes the character after the caret, here 'c', and leaves the caret at 2.
    edit.runCommand(EditCommand::DeleteForward, 0, tenPixelsEach, nullptr);
    EXPECT_EQ(edit.text(), "abdef");
    edit.runCommand(EditCommand::SelectEnd, 0, tenPixelsEach, nullptr);
    EXPECT_FALSE(edit.backspace()) << "backspace leaves a selection alone";
    // With "def" selected, the same command removes the selection instead of a single character.
    edit.runCommand(EditCommand::DeleteForward, 0, tenPixelsEach, nullptr);
    EXPECT_EQ(edit.text(), "ab");
    EXPECT_EQ(edit.caret(), 2);
    EXPECT_TRUE(edit.backspace());
    EXPECT_EQ(edit.text(), "a");
    edit.runCommand(EditCommand::CaretHome, 0, tenPixelsEach, nullptr);
    EXPECT_FALSE(edit.backspace());
    edit.runCommand(EditCommand::CaretEnd, 0, tenPixelsEach, nullptr);
    edit.runCommand(EditCommand::DeleteForward, 0, tenPixelsEach, nullptr);
    EXPECT_EQ(edit.text(), "a") << "delete at the end removes nothing";
}

TEST(EditText, CaretPlacementByPointer)
{
    // A character is passed only when x goes beyond its right edge: 10 still gives caret 0 and 11
    // gives 1, 60 gives 5 and 61 gives 6. Positions outside the text stop at its ends.
    struct Case {
        int x;
        int caret;
    } cases[] = { { -5, 0 }, { 0, 0 }, { 10, 0 }, { 11, 1 }, { 35, 3 }, { 60, 5 }, { 61, 6 }, { 500, 6 } };
    for (const Case& c : cases) {
        EditText edit = withText("abcdef", 0);
        edit.runCommand(EditCommand::PlaceCaret, c.x, tenPixelsEach, nullptr);
        EXPECT_EQ(edit.caret(), c.caret) << c.x;
    }
    EditText edit = withText("abcdef", 0);
    edit.runCommand(EditCommand::PlaceCaret, 15, tenPixelsEach, nullptr);
    // The press at 15 sets one end of the selection at 1 and the drag to 45 moves the caret to 4,
    // which takes in characters 1 to 3.
    edit.runCommand(EditCommand::DragCaret, 45, tenPixelsEach, nullptr);
    EXPECT_EQ(edit.selectedText(), "bcd");
}

TEST(EditText, PasteIgnoresTheLimitAndDropsControlCharacters)
{
    Clipboard clipboard(ClipboardBackend::ProcessLocal);
    // The line break, the tab and the character 1 are dropped, but the braces stay although they
    // cannot be typed. That leaves 25 characters, so the caret goes from 1 to 26.
    clipboard.setText("Anna\r\nMaria\tvon\x01 Hohen{stein}");
    EditText edit = withText("[]", 1);
    edit.runCommand(EditCommand::Paste, 0, tenPixelsEach, &clipboard);
    EXPECT_EQ(edit.text(), "[AnnaMariavon Hohen{stein}]");
    EXPECT_EQ(edit.caret(), 26);

    // A long name is cut back one character per drawing until it fits 120 pixels.
    int drawings = 0;
    // The call returns true when it removed a character. From 27 characters down to 12 takes 15
    // calls, and exactly 120 pixels count as fitting; the caret follows the shrinking end from 26
    // to 12.
    while (edit.trimToWidth(120, tenPixelsEach))
        ++drawings;
    EXPECT_EQ(drawings, 15);
    EXPECT_EQ(edit.text(), "[AnnaMariavo");
    EXPECT_EQ(edit.caret(), 12);
}

TEST(EditText, PasteReplacesTheSelectionAndIsBounded)
{
    Clipboard clipboard(ClipboardBackend::ProcessLocal);
    clipboard.setText(std::string(5000, 'x'));
    EditText edit = withText("abc", 3);
    edit.runCommand(EditCommand::SelectLeft, 0, tenPixelsEach, nullptr);
    edit.runCommand(EditCommand::Paste, 0, tenPixelsEach, &clipboard);
    // The bound applies to the resulting text, including the "ab" that was kept; the selected "c"
    // was replaced by the first 'x'.
    EXPECT_EQ(edit.text().size(), EditText::MaximumPastedLength);
    EXPECT_EQ(edit.text().substr(0, 3), "abx");

    EditText empty = withText("abc", 1);
    Clipboard nothing(ClipboardBackend::ProcessLocal);
    // Pasting from an empty clipboard or from none leaves the text as it is.
    empty.runCommand(EditCommand::Paste, 0, tenPixelsEach, &nothing);
    empty.runCommand(EditCommand::Paste, 0, tenPixelsEach, nullptr);
    EXPECT_EQ(empty.text(), "abc");
}

TEST(EditText, CopyPutsOnlyASelectionOnTheClipboard)
{
    Clipboard clipboard(ClipboardBackend::ProcessLocal);
    clipboard.setText("before");
    EditText edit = withText("abcdef", 4);
    // Nothing is selected yet, so the copy must not wipe what the clipboard holds.
    edit.runCommand(EditCommand::Copy, 0, tenPixelsEach, &clipboard);
    EXPECT_EQ(clipboard.text(), "before");
    edit.runCommand(EditCommand::SelectHome, 0, tenPixelsEach, nullptr);
    edit.runCommand(EditCommand::Copy, 0, tenPixelsEach, &clipboard);
    EXPECT_EQ(clipboard.text(), "abcd");
    EXPECT_EQ(edit.text(), "abcdef");
}

TEST(EditText, TrimmingKeepsTheSelectionInsideTheText)
{
    EditText edit = withText("abcdef", 6);
    edit.runCommand(EditCommand::SelectHome, 0, tenPixelsEach, nullptr);
    edit.runCommand(EditCommand::CaretEnd, 0, tenPixelsEach, nullptr);
    // Leaves the anchor at 6 and the caret at 5. The two trims shorten the text to 4 characters,
    // so both positions have to be pulled back.
    edit.runCommand(EditCommand::SelectLeft, 0, tenPixelsEach, nullptr);
    ASSERT_TRUE(edit.trimToWidth(40, tenPixelsEach));
    ASSERT_TRUE(edit.trimToWidth(40, tenPixelsEach));
    EXPECT_LE(edit.anchor(), static_cast<int>(edit.text().size()));
    EXPECT_LE(edit.caret(), static_cast<int>(edit.text().size()));
    // A leftover selection would be deleted here; the unchanged "abcd" shows that none remains.
    edit.runCommand(EditCommand::DeleteForward, 0, tenPixelsEach, nullptr);
    EXPECT_EQ(edit.text(), "abcd");
}
