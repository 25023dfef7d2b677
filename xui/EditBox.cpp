/*
 * Turns key and pointer events into editing commands on an EditText and draws the result with a
 * blinking caret. handleEvent filters input by state and position, handleKey maps keys to
 * commands, and runCommand carries each one out at once with the box's font, clipboard and last
 * pointer position. Consumed input invalidates the box. Rendering can also shorten the text, and
 * it then leaves a flag through which the next update requests another drawing.
 */
#include "xui/EditBox.h"

#include "platform/Clipboard.h"
#include "platform/Font.h"
#include "platform/Painter.h"
#include "platform/Surface.h"
#include "xui/ApplicationLink.h"
#include "xui/AttributeContext.h"
#include "xui/Cursor.h"
#include "xui/Label.h"
#include "xui/PointerPosition.h"

#include <algorithm>

namespace quillory {

namespace {

// SDL 1.2 key symbols and modifier bits the edit box reacts to.
constexpr int KeyBackspace = 8;
constexpr int KeyReturn = 13;
constexpr int KeyDelete = 127;
constexpr int KeyUp = 273;
constexpr int KeyDown = 274;
constexpr int KeyRight = 275;
constexpr int KeyLeft = 276;
constexpr int KeyHome = 278;
constexpr int KeyEnd = 279;
constexpr int KeyC = 99;
constexpr int KeyV = 118;
// In SDL 1.2 the left and right keys have separate bits, so a test against the pair accepts either
// key.
constexpr int ModifierShift = 1 | 2;
constexpr int ModifierControl = 64 | 128;
constexpr uint8_t KeyPressed = 1;

// Return in the name box confirms the name.
constexpr int CommandConfirmName = 1;

}

EditBox::EditBox()
    : Widget(Kind)
    , m_clipboard(&Clipboard::shared())
{
}

bool EditBox::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

bool EditBox::updateCursor(Cursor* cursor)
{
    if (cursor)
        cursor->setShape("ibeam");
    // True tells the caller that the pointer has been chosen, so it does not fall back to the
    // arrow.
    return true;
}

void EditBox::setText(const std::string& text)
{
    m_edit.setText(text);
    invalidateSelf();
}

void EditBox::setFont(Font* font)
{
    m_font = font;
    invalidateSelf();
}

void EditBox::setCaretTexture(Surface* texture)
{
    m_caretTexture = texture;
    invalidateSelf();
}

void EditBox::setState(EditBoxState state)
{
    m_state = state;
    invalidateSelf();
}

int EditBox::measure(const std::string& text) const
{
    // Without a font every text measures 0, so the caret position no longer depends on the
    // characters before it.
    if (!m_font)
        return 0;
    int width = 0;
    for (char character : text)
        width += m_font->advance(character);
    return width;
}

void EditBox::runCommand(EditCommand command)
{
    m_lastCommand = command;
    TextMeasure measureText = [this](const std::string& text) { return measure(text); };
    // Converts the click from canvas pixels to text pixels. The 2 matches the offset at which
    // render places the label: with the box at x = 100, a click at 150 becomes 48. Change both
    // together, or clicks will miss the drawn characters.
    m_edit.runCommand(command, m_clickX - (x() + 2), measureText, m_clipboard);
}

void EditBox::update(float dt)
{
    // Handled before the blink check, so a shortened text is redrawn even when blinking is off.
    if (m_redrawWanted) {
        m_redrawWanted = false;
        invalidateSelf();
    }
    if (m_blinkInterval <= 0.0f)
        return;
    m_blinkTimer += dt;
    if (m_blinkTimer >= m_blinkInterval) {
        // The excess is discarded, so one long frame toggles the caret once and not several times.
        m_blinkTimer = 0.0f;
        m_caretVisible = !m_caretVisible;
        invalidateSelf();
    }
}

float EditBox::stillFor() const
{
    if (m_redrawWanted)
        return 0.0f;
    if (m_blinkInterval <= 0.0f)
        return StillForever;
    // With an interval of 0.55 and 0.25 on the timer, the box stays unchanged for another 0.30
    // seconds.
    return std::max(m_blinkInterval - m_blinkTimer, 0.0f);
}

bool EditBox::handleKey(const InputEvent& event)
{
    int key = event.keySymbol;
    bool shift = (event.keyModifiers & ModifierShift) != 0;
    bool control = (event.keyModifiers & ModifierControl) != 0;
    // Shifted navigation keys arrive without a character and extend the selection. A shifted
    // letter carries one, so it skips this block and is typed further down.
    if (shift && event.character == 0) {
        switch (key) {
        case KeyLeft: runCommand(EditCommand::SelectLeft); return true;
        case KeyRight: runCommand(EditCommand::SelectRight); return true;
        case KeyUp: runCommand(EditCommand::SelectUp); return true;
        case KeyDown: runCommand(EditCommand::SelectDown); return true;
        case KeyHome: runCommand(EditCommand::SelectHome); return true;
        case KeyEnd: runCommand(EditCommand::SelectEnd); return true;
        default: break;
        }
    }
    // Tested before typing, so that Control with V or C runs the command and is never offered to
    // typeCharacter.
    if (control) {
        if (key == KeyV) {
            runCommand(EditCommand::Paste);
            return true;
        }
        if (key == KeyC) {
            runCommand(EditCommand::Copy);
            return true;
        }
    }
    switch (key) {
    case KeyReturn:
        // The Application acts on the name; the key itself is left to others.
        if (m_application)
            m_application->executeCommand(CommandConfirmName);
        return false;
    case KeyLeft: runCommand(EditCommand::CaretLeft); return true;
    case KeyRight: runCommand(EditCommand::CaretRight); return true;
    case KeyUp: runCommand(EditCommand::CaretUp); return true;
    case KeyDown: runCommand(EditCommand::CaretDown); return true;
    case KeyHome: runCommand(EditCommand::CaretHome); return true;
    case KeyEnd: runCommand(EditCommand::CaretEnd); return true;
    case KeyDelete: runCommand(EditCommand::DeleteForward); return true;
    case KeyBackspace:
        m_lastCommand = EditCommand::None;
        // False when nothing was deleted; the key then counts as unconsumed and causes no redraw.
        return m_edit.backspace();
    default: break;
    }
    // The character is already in the text when the Typed command runs. A refused one, such as a
    // character outside the accepted range or one with no room left, goes back to the caller as
    // unconsumed.
    if (m_edit.typeCharacter(event.character)) {
        runCommand(EditCommand::Typed);
        return true;
    }
    m_lastCommand = EditCommand::None;
    return false;
}

bool EditBox::handleEvent(const InputEvent& event)
{
    int px = pointerX(event);
    int py = pointerY(event);
    bool inside = rect().containsPoint(px, py);
    bool consumed = false;
    switch (event.kind) {
    case InputKeyDown:
        // Keys count only in the Active state, so typing is ignored during a mouse drag as well as
        // when the box is inactive.
        if (event.code == KeyPressed && m_state == EditBoxState::Active)
            consumed = handleKey(event);
        break;
    case InputPointerMotion:
        // A nonzero code is needed here, so plain hovering selects nothing. Motion outside the box
        // is not consumed but leaves the state at Selecting, and the drag resumes if the pointer
        // comes back.
        if (event.code != 0 && inside && (m_state == EditBoxState::Active || m_state == EditBoxState::Selecting)) {
            m_state = EditBoxState::Selecting;
            m_clickX = px;
            m_clickY = py;
            runCommand(EditCommand::DragCaret);
            consumed = true;
        }
        break;
    case InputPointerDown:
        if (event.code != LeftButton)
            break;
        if (inside && (m_state == EditBoxState::Inactive || m_state == EditBoxState::Active)) {
            m_state = EditBoxState::Active;
            // The old selection has to go before the caret is placed, so that a plain click does
            // not extend it.
            m_edit.clearSelection();
            m_clickX = px;
            m_clickY = py;
            runCommand(EditCommand::PlaceCaret);
            consumed = true;
        } else if (!inside && m_state == EditBoxState::Active) {
            // A press elsewhere ends the typing, and still reaches the widget it was meant
            // for (the dialog's OK button, say).
            m_state = EditBoxState::Inactive;
            m_edit.clearSelection();
            // This press stays unconsumed, so the redraw at the end of the function does not cover
            // it and the caret would remain on screen.
            invalidateSelf();
        }
        break;
    case InputPointerUp:
        if (event.code == LeftButton && m_state == EditBoxState::Selecting) {
            // Releasing outside the box ends the typing as well as the drag.
            m_state = inside ? EditBoxState::Active : EditBoxState::Inactive;
            consumed = true;
        }
        break;
    default:
        break;
    }
    if (consumed)
        invalidateSelf();
    return consumed;
}

int EditBox::caretX(const TextMeasure& measure) const
{
    int caret = m_edit.caret();
    int length = static_cast<int>(m_edit.text().size());
    int before = measure ? measure(m_edit.text().substr(0, caret)) : 0;
    // The gap is 3 at the start, 4 at the end and 2 in between. With the box at x = 100 and "abc"
    // at 10 pixels a character, caret 1 gives 100 + 10 + 2 = 112 and caret 3 gives 134. An empty
    // text takes the first case.
    int gap = caret == 0 ? 3 : (caret == length ? 4 : 2);
    return x() + before + gap;
}

void EditBox::render(Painter& painter)
{
    TextMeasure measureText = [this](const std::string& text) { return measure(text); };

    // An over-long text (a paste) loses its last character per drawing until it fits.
    if (m_edit.trimToWidth(width() - 2, measureText))
        m_redrawWanted = true;
    m_shownText = m_edit.text();

    Label text;
    text.setFont(m_font);
    // The temporary label is placed in canvas coordinates, since it has no parent to position it.
    text.setRect(rect().translated(2, 1), Notify::No);
    text.setCaption(m_shownText);
    text.render(painter);

    // Drawn after the text so that it lies on top, and only while Active, so it disappears during
    // a drag.
    if (m_caretTexture && m_state == EditBoxState::Active && m_caretVisible)
        painter.blit(*m_caretTexture, { 0, 0, 2, 28 }, caretX(measureText), y() + 4);
}

namespace {

void applyEditBoxAttributes(AttributeContext& a)
{
    auto& box = static_cast<EditBox&>(a.element);
    box.setFont(a.reference<Font>("font"));
    box.setText(a.text("caption"));
    box.setCaretTexture(a.texture("caretcursor"));
}

}

const ElementClass EditBox::elementClass { "kx", "editbox", EditBox::Kind, createElement<EditBox>,
    applyEditBoxAttributes };

}
