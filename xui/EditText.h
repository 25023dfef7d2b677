#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace quillory {

class Clipboard;

// The commands an edit box's input sets and its next drawing carries out. The numbers are
// the ones the edit box has always used.
enum class EditCommand : int {
    None = 0,
    DeleteForward = 1,
    CaretLeft = 3,
    CaretRight = 4,
    CaretUp = 5,
    CaretDown = 6,
    CaretHome = 7,
    CaretEnd = 8,
    Paste = 9,
    Copy = 10,
    SelectRight = 11,
    SelectLeft = 12,
    SelectDown = 13,
    SelectUp = 14,
    SelectHome = 15,
    SelectEnd = 16,
    PlaceCaret = 19,
    DragCaret = 20,
    Typed = 22,
};

// Measures the width in pixels of a piece of text in the edit box's font.
using TextMeasure = std::function<int(const std::string&)>;

// The text, caret and selection of a one-line edit box, with the editing operations its
// keys and commands perform. Drawing and input belong to EditBox.
class EditText {
public:
    static constexpr int DefaultMaximumLength = 12;
    // A paste never makes the text longer than this, so a huge clipboard cannot leave the
    // box trimming one character per frame for minutes.
    static constexpr std::size_t MaximumPastedLength = 300;

    EditText() = default;

    const std::string& text() const { return m_text; }
    // Replaces the text; the caret and the selection are kept within it.
    void setText(std::string text);

    int caret() const { return m_caret; }
    // The other end of the selection, or -1 when there is none.
    int anchor() const { return m_anchor; }
    bool hasSelection() const { return m_anchor >= 0 && m_anchor != m_caret; }
    std::string selectedText() const;
    void clearSelection() { m_anchor = -1; }

    int maximumLength() const { return m_maximumLength; }
    void setMaximumLength(int length) { m_maximumLength = length; }

    // Typing: a character from 32 to 122 goes in at the caret, replacing the selection,
    // while the text has room for it. True when the character was inserted.
    bool typeCharacter(uint8_t character);
    // Deletes the character before the caret when there is no selection. True when one was.
    bool backspace();

    // Carries out one command. `clickX` is the remembered pointer position measured from the
    // left edge of the drawn text; `measure` measures text in the box's font.
    void runCommand(EditCommand command, int clickX, const TextMeasure& measure,
        Clipboard* clipboard);

    // Removes the last character when the text is wider than `width`. True when one was.
    bool trimToWidth(int width, const TextMeasure& measure);

private:
    void deleteSelection();
    void insertAt(int position, const std::string& text);
    void setAnchorIfNone();
    void limit();
    int caretForX(int x, const TextMeasure& measure) const;

    std::string m_text;
    int m_caret { 0 };
    int m_anchor { -1 };
    int m_maximumLength { DefaultMaximumLength };
};

// Keeps only the printable characters 32 to 126 of pasted text, so that a player's name
// never holds a line break, a tab or a control character.
std::string printableOnly(const std::string& text);

}
