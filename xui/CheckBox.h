#pragma once

#include "xui/ElementClass.h"
#include "xui/Widget.h"

#include <array>

namespace quillory {

class Sfx;
class Surface;

// An on/off toggle drawn with one texture per state.
class CheckBox : public Widget {
public:
    static constexpr ElementKind Kind = 4;
    static const ElementClass elementClass;
    static constexpr int Off = 0;
    static constexpr int On = 1;

    CheckBox();
    bool isKindOf(ElementKind kind) const override;

    void render(Painter& painter) override;
    bool handleEvent(const InputEvent& event) override;
    // The hit area follows the widget's size.
    void onRectChanged(int32_t x, int32_t y, int32_t w, int32_t h) override;

    void setState(int state);
    int state() const { return m_state; }
    // Index 0 off, 1 on; others are ignored.
    void setTexture(int index, Surface* texture);
    Surface* texture(int index) const;
    void setOffset(int index, int x, int y);
    // Played on every toggle.
    void setToggleSound(Sfx* sound) { m_toggleSound = sound; }
    // Played first when switching on.
    void setOnSound(Sfx* sound) { m_onSound = sound; }
    // Relative to the widget's top-left corner.
    const Rect& hitArea() const { return m_hitArea; }

protected:
    explicit CheckBox(ElementKind kind);

private:
    struct Offset {
        int x { 0 };
        int y { 0 };
    };

    int m_state { Off };
    std::array<Surface*, 2> m_textures {};
    std::array<Offset, 2> m_offsets {};
    Sfx* m_toggleSound { nullptr };
    Sfx* m_onSound { nullptr };
    Rect m_hitArea;
};

}
