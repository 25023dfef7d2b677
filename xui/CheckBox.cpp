/*
 * Flips the state on a left press inside the widget, plays its sounds and draws the texture and
 * offset stored for the current state. Loading fills textures, sounds and offsets from the
 * attributes, while onRectChanged keeps the hit area at the widget's size. The setters drop an
 * index other than 0 or 1, so m_state can index both arrays in render without a check.
 */
#include "xui/CheckBox.h"

#include "platform/Painter.h"
#include "xui/AttributeContext.h"
#include "xui/PointerPosition.h"
#include "xui/Sfx.h"
#include "xui/SoundCue.h"

namespace quillory {

CheckBox::CheckBox()
    : CheckBox(Kind)
{
}

CheckBox::CheckBox(ElementKind kind)
    : Widget(kind)
{
}

bool CheckBox::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

void CheckBox::onRectChanged(int32_t, int32_t, int32_t w, int32_t h)
{
    // Kept at origin 0,0 whatever the widget's position; handleEvent adds the position at each
    // press.
    m_hitArea = { 0, 0, w, h };
}

void CheckBox::setState(int state)
{
    if (state != Off && state != On)
        return;
    m_state = state;
    invalidateSelf();
}

void CheckBox::setTexture(int index, Surface* texture)
{
    if (index != Off && index != On)
        return;
    m_textures[index] = texture;
    invalidateSelf();
}

Surface* CheckBox::texture(int index) const
{
    return index == Off || index == On ? m_textures[index] : nullptr;
}

void CheckBox::setOffset(int index, int x, int y)
{
    if (index != Off && index != On)
        return;
    m_offsets[index] = { x, y };
    invalidateSelf();
}

void CheckBox::render(Painter& painter)
{
    Surface* picture = m_textures[m_state];
    if (!picture)
        return;
    const Rect& r = rect();
    // The widget's size selects the source area from the texture's top-left corner. The offset
    // shifts only the drawing, not the hit area.
    painter.blit(*picture, { 0, 0, r.w, r.h }, r.x + m_offsets[m_state].x, r.y + m_offsets[m_state].y);
}

bool CheckBox::handleEvent(const InputEvent& event)
{
    // The press itself toggles, without waiting for the release; other events stay unhandled.
    if (event.kind != InputPointerDown || event.code != LeftButton)
        return false;
    Rect hit = m_hitArea.translated(x(), y());
    if (!hit.containsPoint(pointerX(event), pointerY(event)))
        return false;
    if (m_state == Off) {
        playSound(m_onSound);
        setState(On);
    } else {
        setState(Off);
    }
    playSound(m_toggleSound);
    return true;
}

namespace {

void applyCheckBoxAttributes(AttributeContext& a)
{
    auto& box = static_cast<CheckBox&>(a.element);
    box.setTexture(CheckBox::Off, a.texture("texoff"));
    box.setTexture(CheckBox::On, a.texture("texon"));
    box.setToggleSound(a.reference<Sfx>("sfx"));
    box.setOnSound(a.reference<Sfx>("sfxon"));
    box.setOffset(CheckBox::On, a.coordinate("onoffsetx"), a.coordinate("onoffsety"));
    box.setOffset(CheckBox::Off, a.coordinate("offoffsetx"), a.coordinate("offoffsety"));
    // Must follow the setTexture calls, because it reads both textures back from the box.
    applyAutomaticSize(a, box, { box.texture(CheckBox::Off), box.texture(CheckBox::On) });
}

int checkBoxHitTextures(const Widget& widget, const Surface* textures[2])
{
    const auto& box = static_cast<const CheckBox&>(widget);
    // Offers the texture that render would draw now, so the picture tested changes with the state.
    textures[0] = box.texture(box.state());
    return 1;
}

}

const ElementClass CheckBox::elementClass { "", "checkbox", CheckBox::Kind, createElement<CheckBox>,
    applyCheckBoxAttributes, nullptr,
    checkBoxHitTextures };

}
