#pragma once

#include "xui/ElementClass.h"
#include "xui/EditText.h"
#include "xui/Widget.h"

#include <string>

namespace quillory {

class ApplicationLink;
class Clipboard;
class Cursor;
class Font;
class Surface;

// What an edit box is doing.
enum class EditBoxState : int {
    Inactive = 0,
    Active = 2,    // keys accepted, caret shown
    Selecting = 3, // the mouse drags a selection
};

// The one-line text entry of the player name: a blinking caret, a selection made with the
// mouse or with Shift and the arrow keys, and copy and paste through the clipboard. Every
// key and click is carried out when it arrives, in order, measuring with the box's font,
// so keys that come faster than the frames are neither lost nor reordered; drawing only
// cuts an over-long text back and shows the result.
class EditBox : public Widget {
public:
    static constexpr ElementKind Kind = 111;
    static const ElementClass elementClass;
    static constexpr float DefaultBlinkInterval = 0.55f;

    EditBox();
    bool isKindOf(ElementKind kind) const override;

    void update(float dt) override;
    float stillFor() const override;
    void render(Painter& painter) override;
    bool handleEvent(const InputEvent& event) override;
    // The I-beam pointer over the box.
    bool updateCursor(Cursor* cursor);

    void setText(const std::string& text);
    const std::string& text() const { return m_edit.text(); }
    // The text as last drawn (long pastes shrink one character per drawing).
    const std::string& shownText() const { return m_shownText; }
    void setFont(Font* font);
    Font* font() const { return m_font; }
    void setCaretTexture(Surface* texture);
    void setApplication(ApplicationLink* application) { m_application = application; }
    // The process's clipboard unless another is given (tests give a private one).
    void setClipboard(Clipboard* clipboard) { m_clipboard = clipboard; }
    void setMaximumLength(int length) { m_edit.setMaximumLength(length); }

    EditBoxState state() const { return m_state; }
    void setState(EditBoxState state);
    // The command the last input carried out (None when it was not a command).
    EditCommand lastCommand() const { return m_lastCommand; }
    bool caretVisible() const { return m_caretVisible; }
    const EditText& edit() const { return m_edit; }
    // Where the caret texture is drawn, from the box's x: past the text before the caret.
    int caretX(const TextMeasure& measure) const;

private:
    bool handleKey(const InputEvent& event);
    void runCommand(EditCommand command);
    int measure(const std::string& text) const;

    EditBoxState m_state { EditBoxState::Active };
    Font* m_font { nullptr };
    EditText m_edit;
    std::string m_shownText;
    EditCommand m_lastCommand { EditCommand::None };
    float m_blinkInterval { DefaultBlinkInterval };
    float m_blinkTimer { 0.0f };
    bool m_caretVisible { false };
    int m_clickX { 0 };
    int m_clickY { 0 };
    Surface* m_caretTexture { nullptr };
    ApplicationLink* m_application { nullptr };
    Clipboard* m_clipboard { nullptr };
    // A drawing cut the text back; the next update asks for another drawing, since
    // invalidation during drawing is discarded.
    bool m_redrawWanted { false };
};

}
