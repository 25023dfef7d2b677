/*
 * Declares a widget that fills its rectangle with a stored colour and alpha, starting as opaque
 * black. Changes go through the setters, which also invalidate the widget.
 */
#pragma once

#include "xui/ElementClass.h"
#include "xui/Widget.h"

namespace quillory {

// A filled rectangle in one colour.
class Frame : public Widget {
public:
    static constexpr ElementKind Kind = 7;
    static const ElementClass elementClass;

    Frame();
    bool isKindOf(ElementKind kind) const override;
    void render(Painter& painter) override;

    void setColour(int red, int green, int blue);
    // 0 transparent to 255 opaque.
    void setAlpha(int alpha);
    int red() const { return m_red; }
    int green() const { return m_green; }
    int blue() const { return m_blue; }
    int alpha() const { return m_alpha; }

protected:
    // Lets a derived class pass its own kind to the widget base.
    explicit Frame(ElementKind kind);

private:
    int m_red { 0 };
    int m_green { 0 };
    int m_blue { 0 };
    int m_alpha { 255 };
};

}
