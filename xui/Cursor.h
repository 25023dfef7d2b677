#pragma once

#include "platform/SystemCursor.h"
#include "xui/ElementClass.h"
#include "xui/Widget.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

class Surface;

// The mouse pointer: three system pointers (arrow, hand, I-beam) made at construction, and
// textured shapes that a document can add. When it is part of a drawn tree it follows the
// mouse and draws its first textured shape every frame.
class Cursor : public Widget {
public:
    static constexpr ElementKind Kind = 11;
    static const ElementClass elementClass;

    struct Shape {
        std::string name;
        Surface* texture { nullptr };
        int32_t hotSpotX { 0 };
        int32_t hotSpotY { 0 };
    };

    Cursor();
    ~Cursor() override;

    bool isKindOf(ElementKind kind) const override;
    // Follows the mouse and asks to be drawn again in the next frame.
    void update(float dt) override;
    float stillFor() const override;
    void render(Painter& painter) override;

    // "hand" and "ibeam" select those pointers, any other name the arrow.
    void setShape(std::string_view name);
    void addShape(std::string name, Surface* texture, int32_t hotSpotX, int32_t hotSpotY);
    const std::vector<Shape>& shapes() const { return m_shapes; }
    // The name of the system pointer chosen last ("arrow" until then).
    const std::string& systemShape() const { return m_systemShape; }

    // The update step for a given mouse position in canvas pixels.
    void followMouse(int32_t mouseX, int32_t mouseY);

private:
    const Shape* currentShape() const;

    std::vector<Shape> m_shapes;
    // Nothing changes it: the first shape is the one drawn.
    size_t m_currentShape { 0 };
    std::unique_ptr<SystemCursor> m_arrow;
    std::unique_ptr<SystemCursor> m_hand;
    std::unique_ptr<SystemCursor> m_ibeam;
    std::string m_systemShape { "arrow" };
};

// The element of the "cursorshape" tag: its attributes become a shape of the document's
// current cursor; the element itself keeps nothing.
class CursorShape : public Element {
public:
    static constexpr ElementKind Kind = 12;
    static const ElementClass elementClass;

    CursorShape()
        : Element(Kind)
    {
    }
};

}
