/*
 * Edits a line of text through two indexes into it, the caret and the anchor; the selection is the
 * span between them in either order, and a negative anchor means none. Commands may move the caret
 * one step out of range, because runCommand ends with limit, which pulls both indexes back into
 * the text. Typing and backspace bypass runCommand and report whether they changed anything.
 */
#include "xui/EditText.h"

#include "platform/Clipboard.h"

#include <algorithm>

namespace quillory {

std::string printableOnly(const std::string& text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        // Bytes above 126 are dropped one by one, so a multi-byte UTF-8 character disappears
        // whole.
        auto code = static_cast<unsigned char>(c);
        if (code >= 32 && code <= 126)
            result.push_back(c);
    }
    return result;
}

void EditText::setText(std::string text)
{
    m_text = std::move(text);
    limit();
}

std::string EditText::selectedText() const
{
    if (!hasSelection())
        return {};
    int from = std::min(m_anchor, m_caret);
    int to = std::max(m_anchor, m_caret);
    return m_text.substr(from, to - from);
}

bool EditText::typeCharacter(uint8_t character)
{
    if (character < 32 || character > 122)
        return false;
    // The selection is replaced by the character, so it does not count against the limit.
    int length = static_cast<int>(m_text.size());
    if (hasSelection())
        length -= std::abs(m_anchor - m_caret);
    // With a limit of 12, a full text with 3 characters selected counts as 9 and accepts the key.
    // A refusal comes before the deletion, so it leaves the selection alone.
    if (length >= m_maximumLength)
        return false;
    deleteSelection();
    insertAt(m_caret, std::string(1, static_cast<char>(character)));
    m_caret += 1;
    limit();
    return true;
}

bool EditText::backspace()
{
    if (hasSelection() || m_caret <= 0)
        return false;
    m_text.erase(m_caret - 1, 1);
    m_caret -= 1;
    // An anchor equal to the caret is no selection, but left in place it would become one as the
    // caret moves back.
    m_anchor = -1;
    limit();
    return true;
}

void EditText::runCommand(EditCommand command, int clickX, const TextMeasure& measure,
    Clipboard* clipboard)
{
    switch (command) {
    case EditCommand::PlaceCaret:
        m_caret = caretForX(clickX, measure);
        m_anchor = -1;
        break;
    case EditCommand::DragCaret:
        // The selection reaches back to where the press placed the caret, so the characters
        // passed before the first motion event are selected too.
        setAnchorIfNone();
        m_caret = caretForX(clickX, measure);
        break;
    case EditCommand::SelectLeft:
        setAnchorIfNone();
        m_caret -= 1;
        break;
    case EditCommand::SelectRight:
        setAnchorIfNone();
        m_caret += 1;
        break;
    case EditCommand::SelectDown:
        if (m_anchor < 0 && m_caret > 0)
            m_anchor = m_caret;
        m_caret -= 1;
        break;
    case EditCommand::SelectHome:
        setAnchorIfNone();
        m_caret = 0;
        break;
    case EditCommand::SelectEnd:
        setAnchorIfNone();
        m_caret = static_cast<int>(m_text.size());
        break;
    case EditCommand::CaretLeft:
        m_caret -= 1;
        m_anchor = -1;
        break;
    case EditCommand::CaretRight:
        m_caret += 1;
        m_anchor = -1;
        break;
    case EditCommand::CaretHome:
        m_caret = 0;
        m_anchor = -1;
        break;
    case EditCommand::CaretEnd:
        m_caret = static_cast<int>(m_text.size());
        m_anchor = -1;
        break;
    case EditCommand::DeleteForward:
        if (hasSelection())
            deleteSelection();
        else if (m_caret >= 0 && m_caret < static_cast<int>(m_text.size()))
            m_text.erase(m_caret, 1);
        m_anchor = -1;
        break;
    case EditCommand::Typed:
        m_anchor = -1;
        break;
    case EditCommand::Paste: {
        // Deleting first makes the selection's characters count as room; it happens even when the
        // clipboard is empty.
        deleteSelection();
        m_anchor = -1;
        std::string pasted = clipboard ? printableOnly(clipboard->text()) : std::string();
        // The sizes are unsigned, so the comparison keeps the subtraction from wrapping: 290
        // characters leave room for 10, 310 leave 0. The maximum length does not limit a paste.
        std::size_t room = MaximumPastedLength > m_text.size() ? MaximumPastedLength - m_text.size() : 0;
        if (pasted.size() > room)
            pasted.resize(room);
        limit();
        insertAt(m_caret, pasted);
        m_caret += static_cast<int>(pasted.size());
        break;
    }
    case EditCommand::Copy:
        if (clipboard && hasSelection())
            clipboard->setText(selectedText());
        break;
    case EditCommand::None:
    case EditCommand::CaretUp:
    case EditCommand::CaretDown:
    case EditCommand::SelectUp:
        break;
    }
    limit();
}

bool EditText::trimToWidth(int width, const TextMeasure& measure)
{
    if (m_text.empty() || !measure || measure(m_text) <= width)
        return false;
    // One character goes per call: at 10 pixels each, "abcde" in a width of 40 loses the e, and
    // the next call returns false.
    m_text.pop_back();
    limit();
    return true;
}

void EditText::deleteSelection()
{
    if (m_anchor < 0)
        return;
    // Indexes past the end would make the erase throw, so they are brought into range first.
    limit();
    int from = std::min(m_anchor, m_caret);
    int to = std::max(m_anchor, m_caret);
    m_text.erase(from, to - from);
    m_caret = from;
    m_anchor = -1;
}

void EditText::insertAt(int position, const std::string& text)
{
    position = std::clamp(position, 0, static_cast<int>(m_text.size()));
    m_text.insert(static_cast<std::size_t>(position), text);
}

void EditText::setAnchorIfNone()
{
    if (m_anchor < 0)
        m_anchor = m_caret;
}

void EditText::limit()
{
    int length = static_cast<int>(m_text.size());
    m_caret = std::clamp(m_caret, 0, length);
    // Only the upper end is checked, because -1 has to survive as the mark for no selection.
    if (m_anchor > length)
        m_anchor = length;
}

int EditText::caretForX(int x, const TextMeasure& measure) const
{
    if (!measure)
        return 0;
    int length = static_cast<int>(m_text.size());
    int caret = 0;
    // Finds the longest start of the text that is narrower than x: with letters 10 wide, x 25
    // gives 2 and x 20 gives 1. A position at or left of the start gives 0, one past the end the
    // full length.
    for (int n = 1; n <= length; ++n) {
        if (measure(m_text.substr(0, n)) >= x)
            break;
        caret = n;
    }
    return caret;
}

}
