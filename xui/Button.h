#pragma once

#include "xui/ElementClass.h"
#include "xui/Widget.h"

#include <array>
#include <string>

namespace quillory {

class Cursor;
class Font;
class Sfx;
class Surface;

// The five states of a push button.
enum class ButtonState : int {
    Normal = 0,
    Hover = 1,
    Pressed = 2,
    PressedOutside = 3,
    Disabled = 4,
};

// A push button with a texture per state and a caption. A click is deferred: the release
// marks it pending, the next drawing of the released button acknowledges it and the update
// pass after that runs onClick, never the input handler itself.
class Button : public Widget {
public:
    static constexpr ElementKind Kind = 3;
    static const ElementClass elementClass;
    static constexpr int StateCount = 5;

    Button();
    bool isKindOf(ElementKind kind) const override;

    void update(float dt) override;
    float stillFor() const override;
    void render(Painter& painter) override;
    bool handleEvent(const InputEvent& event) override;

    // Sets the pointer shape over the button; true when it did. A plain button does not.
    virtual bool updateCursor(Cursor* cursor);
    // The button's action; nothing in a plain button.
    virtual void onClick();

    // States outside 0 to 4 are ignored.
    void setState(int state);
    int state() const { return m_state; }
    void setTexture(int state, Surface* texture);
    Surface* texture(int state) const;
    void setPressSound(Sfx* sound) { m_pressSound = sound; }
    Sfx* pressSound() const { return m_pressSound; }
    void setCaption(const std::string& caption);
    const std::string& caption() const { return m_caption; }
    void setFont(Font* font);
    Font* font() const { return m_font; }
    void setGlobalCaptionOffset(int x, int y);
    void setStateCaptionOffset(int state, int x, int y);
    void setCaptionAlpha(float alpha);
    float captionAlpha() const { return m_captionAlpha; }

    // Runs the action at once, as a program's own click: a click of the player's still
    // waiting for its update pass is taken with it, so the action does not run again when
    // the button is next updated (perhaps long after, behind a panel it opened).
    void clickNow();

    bool clickPending() const { return m_clickPending; }
    bool clickAcknowledged() const { return m_clickAcknowledged; }

protected:
    explicit Button(ElementKind kind);

private:
    struct Offset {
        int x { 0 };
        int y { 0 };
    };

    bool handleMotion(bool inside, bool leftHeld);
    bool handleRelease(bool inside);

    int m_state { 0 };
    std::array<Surface*, StateCount> m_textures {};
    Sfx* m_pressSound { nullptr };
    std::string m_caption;
    Font* m_font { nullptr };
    Offset m_globalCaptionOffset;
    std::array<Offset, StateCount> m_stateCaptionOffsets {};
    bool m_clickPending { false };
    bool m_clickAcknowledged { false };
    float m_captionAlpha { 1.0f };
};

}
