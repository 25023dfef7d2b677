#pragma once

#include "xui/Element.h"

#include <cstdint>

namespace quillory {

class Container;
class Group;
class Widget;

// Finds the front-most visible widget under a point: children last to first, a container's
// own rectangle only when none of its children is hit. The plain tester tests rectangles.
class HitTester {
public:
    virtual ~HitTester();

    // `x`, `y` in the coordinates of the root's parent (canvas pixels for the root
    // document); `maxDepth` -1 for no limit. The root itself is never the result.
    Widget* pick(Element* root, int32_t x, int32_t y, int32_t maxDepth = -1);

    virtual Widget* visitContainer(Container& container, int32_t x, int32_t y, int32_t depth);
    virtual Widget* testWidget(Widget& widget, int32_t x, int32_t y);
    virtual Widget* visitGroup(Group& group, int32_t x, int32_t y, int32_t depth);
    virtual Widget* dispatch(Element* element, int32_t x, int32_t y, int32_t depth);

protected:
    // Whether the element may be hit at this depth at all.
    bool isEligible(const Element& element, int32_t depth) const;
    Widget* dispatchByKind(Element& element, int32_t x, int32_t y, int32_t depth);

    int32_t m_maxDepth { -1 };
};

// The tester the game uses: textured widgets are hit only where their texture is not fully
// transparent, and the eye spy play list is never hit.
class PixelHitTester : public HitTester {
public:
    Widget* dispatch(Element* element, int32_t x, int32_t y, int32_t depth) override;

    virtual Widget* testButton(Widget& button, int32_t x, int32_t y);
    virtual Widget* testCheckBox(Widget& checkBox, int32_t x, int32_t y);
    virtual Widget* testImage(Widget& image, int32_t x, int32_t y);
    virtual Widget* testSlider(Widget& slider, int32_t x, int32_t y);
    virtual Widget* testCard(Widget& card, int32_t x, int32_t y);

private:
    // Inside the rectangle and over a pixel whose alpha is not 0 in one of the textures the
    // widget's class names for kind `kind`.
    Widget* testTextured(Widget& widget, ElementKind kind, int32_t x, int32_t y);
};

}
