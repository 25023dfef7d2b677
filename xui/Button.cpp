#include "xui/Button.h"

#include "platform/Font.h"
#include "platform/Painter.h"
#include "xui/AttributeContext.h"
#include "xui/PointerPosition.h"
#include "xui/Sfx.h"
#include "xui/SoundCue.h"

namespace quillory {

Button::Button()
    : Button(Kind)
{
}

Button::Button(ElementKind kind)
    : Widget(kind)
{
}

// A class that passes its own kind to the protected-style constructor above is still recognised as
// a button here.
bool Button::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

bool Button::updateCursor(Cursor*)
{
    return false;
}

void Button::onClick()
{
}

void Button::setState(int state)
{
    // Ignoring bad values keeps m_state a valid index for the arrays that render reads without a
    // check.
    if (state < 0 || state >= StateCount)
        return;
    m_state = state;
    // Every accepted state change overwrites an opacity given through setCaptionAlpha, so a custom
    // value must be set afterwards.
    m_captionAlpha = state == static_cast<int>(ButtonState::Disabled) ? 0.6f : 1.0f;
    invalidateSelf();
}

void Button::setTexture(int state, Surface* texture)
{
    if (state < 0 || state >= StateCount)
        return;
    m_textures[state] = texture;
    invalidateSelf();
}

Surface* Button::texture(int state) const
{
    if (state < 0 || state >= StateCount)
        return nullptr;
    return m_textures[state];
}

void Button::setCaption(const std::string& caption)
{
    m_caption = caption;
    invalidateSelf();
}

void Button::setFont(Font* font)
{
    m_font = font;
    invalidateSelf();
}

void Button::setGlobalCaptionOffset(int x, int y)
{
    m_globalCaptionOffset = { x, y };
    invalidateSelf();
}

void Button::setStateCaptionOffset(int state, int x, int y)
{
    if (state < 0 || state >= StateCount)
        return;
    m_stateCaptionOffsets[state] = { x, y };
    invalidateSelf();
}

void Button::setCaptionAlpha(float alpha)
{
    m_captionAlpha = alpha;
    invalidateSelf();
}

void Button::update(float)
{
    if (!m_clickAcknowledged)
        return;
    // Both flags are cleared before the action runs, so an action that leads back into update
    // cannot fire the same click twice.
    m_clickPending = false;
    m_clickAcknowledged = false;
    onClick();
}

void Button::clickNow()
{
    m_clickPending = false;
    m_clickAcknowledged = false;
    onClick();
}

float Button::stillFor() const
{
    // A released button acts in the next update pass.
    return m_clickAcknowledged ? 0.0f : StillForever;
}

void Button::render(Painter& painter)
{
    const Rect& r = rect();
    // A state without a texture draws no picture, but its caption still appears.
    if (Surface* picture = m_textures[m_state])
        painter.blit(*picture, { 0, 0, r.w, r.h }, r.x, r.y);
    if (m_font && !m_caption.empty()) {
        // The caption's anchor is the middle less one pixel, plus both offsets: with x 100, width
        // 80 and no offsets it is 139.
        const Offset& stateOffset = m_stateCaptionOffsets[m_state];
        painter.setFont(m_font);
        painter.setTextAlignment(1);
        painter.setTextVerticalAlignment(2);
        painter.setTextAlpha(static_cast<int>(m_captionAlpha * 255.0f));
        // Summed wide: the rectangle may lie at the edge of the coordinate space.
        painter.drawText(m_caption,
            saturate32(int64_t { r.x } + r.w / 2 - 1 + stateOffset.x + m_globalCaptionOffset.x),
            saturate32(int64_t { r.y } + r.h / 2 - 1 + stateOffset.y + m_globalCaptionOffset.y));
    }
    // The released button has now been drawn in its new state; its action may run.
    if (m_clickPending)
        m_clickAcknowledged = true;
}

bool Button::handleMotion(bool inside, bool leftHeld)
{
    if (leftHeld) {
        if (m_state == static_cast<int>(ButtonState::PressedOutside) && inside)
            setState(static_cast<int>(ButtonState::Pressed));
        else if (m_state == static_cast<int>(ButtonState::Pressed) && !inside)
            setState(static_cast<int>(ButtonState::PressedOutside));
        else
            return false;
        return true;
    }
    if (m_state == static_cast<int>(ButtonState::Normal) && inside) {
        setState(static_cast<int>(ButtonState::Hover));
        return true;
    }
    // The pointer has left for somewhere else: the motion goes on to what lies there, so
    // that a button it jumped onto in one move learns of it too.
    if (m_state == static_cast<int>(ButtonState::Hover) && !inside)
        setState(static_cast<int>(ButtonState::Normal));
    return false;
}

bool Button::handleRelease(bool inside)
{
    if (m_state == static_cast<int>(ButtonState::Pressed)) {
        if (inside) {
            setState(static_cast<int>(ButtonState::Hover));
            m_clickPending = true;
        } else {
            setState(static_cast<int>(ButtonState::Normal));
        }
        return true;
    }
    if (inside) {
        setState(static_cast<int>(ButtonState::Hover));
        return true;
    }
    if (m_state == static_cast<int>(ButtonState::Normal))
        return false;
    // Pressed here and let go elsewhere: the press was this button's, and so is its end.
    // A hover left over instead (the move away was lost during a fade) ends quietly, and
    // the release goes on to the button it happened on.
    const bool pressedHere = m_state == static_cast<int>(ButtonState::PressedOutside);
    setState(static_cast<int>(ButtonState::Normal));
    return pressedHere;
}

bool Button::handleEvent(const InputEvent& event)
{
    if (m_state == static_cast<int>(ButtonState::Disabled))
        return false;
    bool inside = rect().containsPoint(pointerX(event), pointerY(event));
    bool consumed = false;
    switch (event.kind) {
    case InputPointerMotion:
        consumed = handleMotion(inside, (event.code & LeftButton) != 0);
        break;
    case InputPointerDown:
        // A press inside counts also when the button never saw the pointer arrive: a move
        // made while a fade ran is lost, and a press needs no move before it.
        if (event.code == LeftButton && inside
            && (m_state == static_cast<int>(ButtonState::Hover) || m_state == static_cast<int>(ButtonState::Normal))) {
            setState(static_cast<int>(ButtonState::Pressed));
            playSound(m_pressSound);
            consumed = true;
        }
        break;
    case InputPointerUp:
        if (event.code == LeftButton)
            consumed = handleRelease(inside);
        break;
    default:
        break;
    }
    if (consumed)
        invalidateSelf();
    return consumed;
}

namespace {

void applyButtonAttributes(AttributeContext& a)
{
    auto& button = static_cast<Button&>(a.element);
    Surface* hover = a.texture("texhover");
    button.setTexture(static_cast<int>(ButtonState::Normal), a.texture("texnormal"));
    button.setTexture(static_cast<int>(ButtonState::Hover), hover);
    button.setTexture(static_cast<int>(ButtonState::Pressed), a.texture("texpushed"));
    // A press dragged off the button shows the hover picture, as the tag has no texture of its own
    // for that state.
    button.setTexture(static_cast<int>(ButtonState::PressedOutside), hover);
    button.setTexture(static_cast<int>(ButtonState::Disabled), a.texture("texdisabled"));
    button.setPressSound(a.reference<Sfx>("sfx"));
    button.setCaption(a.text("caption"));
    button.setFont(a.reference<Font>("font"));
    // Only the Pressed state takes its own caption offset from the tag; the global offset below is
    // added in every state.
    button.setStateCaptionOffset(static_cast<int>(ButtonState::Pressed), a.coordinate("captionoffsetx"),
        a.coordinate("captionoffsety"));
    button.setGlobalCaptionOffset(a.coordinate("globalcaptionoffsetx"), a.coordinate("globalcaptionoffsety"));
    // Must follow the setTexture calls, since it measures the textures they stored.
    applyAutomaticSize(a, button, { button.texture(0), button.texture(1), button.texture(2), button.texture(3),
        button.texture(4) });
}

}

const ElementClass Button::elementClass { "", "button", Button::Kind, createElement<Button>, applyButtonAttributes };

}
