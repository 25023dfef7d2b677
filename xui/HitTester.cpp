/*
 * Finds the widget under a point by walking the tree from the last child to the first and
 * returning the first hit. dispatch() filters by flags and depth, then a branch by kind tests a
 * rectangle or goes down into children with the point shifted into their coordinates. The pixel
 * tester overrides dispatch(), so the shared container and group loops come back to its finer
 * tests at every level. The depth limit is stored by pick() for the whole walk.
 */
#include "xui/HitTester.h"

#include "platform/Surface.h"
#include "xui/Container.h"
#include "xui/ElementClass.h"
#include "xui/Group.h"

namespace quillory {

namespace {

    constexpr uint32_t HitFlags = FlagTraverse | FlagRender;
    constexpr ElementKind EyeSpyPlaylistKind = 123;
    constexpr ElementKind CardKind = 102;

}

HitTester::~HitTester() = default;

Widget* HitTester::pick(Element* root, int32_t x, int32_t y, int32_t maxDepth)
{
    if (!root)
        return nullptr;
    m_maxDepth = maxDepth;
    // The root starts at depth -1, so its direct children are at depth 0.
    return dispatch(root, x, y, -1);
}

bool HitTester::isEligible(const Element& element, int32_t depth) const
{
    // With a limit of 1 the root (-1) and its children (0) pass, while grandchildren (1) are
    // refused. Refusing an element also leaves out everything below it.
    return element.hasFlags(HitFlags) && (m_maxDepth == -1 || depth < m_maxDepth);
}

Widget* HitTester::dispatch(Element* element, int32_t x, int32_t y, int32_t depth)
{
    if (!element || !isEligible(*element, depth))
        return nullptr;
    return dispatchByKind(*element, x, y, depth);
}

Widget* HitTester::dispatchByKind(Element& element, int32_t x, int32_t y, int32_t depth)
{
    if (auto* container = kindCast<Container>(&element))
        return visitContainer(*container, x, y, depth);
    if (auto* widget = kindCast<Widget>(&element))
        return testWidget(*widget, x, y);
    if (auto* group = kindCast<Group>(&element))
        return visitGroup(*group, x, y, depth);
    return nullptr;
}

Widget* HitTester::visitContainer(Container& container, int32_t x, int32_t y, int32_t depth)
{
    for (int32_t i = container.count() - 1; i >= 0; --i) {
        // Children are placed relative to their container, so its position is subtracted: a point
        // at x 130 in a container at x 100 is tested as x 30.
        if (Widget* hit = dispatch(container.childAt(i), x - container.x(), y - container.y(), depth + 1))
            return hit;
    }
    // Only the root has a negative depth; a root container that no child covers gives no hit, not
    // itself.
    if (depth < 0)
        return nullptr;
    return testWidget(container, x, y);
}

Widget* HitTester::testWidget(Widget& widget, int32_t x, int32_t y)
{
    return widget.rect().containsPoint(x, y) ? &widget : nullptr;
}

Widget* HitTester::visitGroup(Group& group, int32_t x, int32_t y, int32_t depth)
{
    for (int32_t i = group.count() - 1; i >= 0; --i) {
        // A group has no position, so the point passes on unshifted, but it still counts as one
        // level of depth.
        if (Widget* hit = dispatch(group.itemAt(i), x, y, depth + 1))
            return hit;
    }
    return nullptr;
}

Widget* PixelHitTester::dispatch(Element* element, int32_t x, int32_t y, int32_t depth)
{
    if (!element || !isEligible(*element, depth))
        return nullptr;
    // These kinds are tested before the general dispatch, which would accept the plain rectangle.
    // An element matched here is decided here, and its children are not visited.
    if (element->isKindOf(3))
        return testButton(static_cast<Widget&>(*element), x, y);
    if (element->isKindOf(4))
        return testCheckBox(static_cast<Widget&>(*element), x, y);
    if (element->isKindOf(8))
        return testImage(static_cast<Widget&>(*element), x, y);
    if (element->isKindOf(10))
        return testSlider(static_cast<Widget&>(*element), x, y);
    if (element->isKindOf(CardKind))
        return testCard(static_cast<Widget&>(*element), x, y);
    // Returning here leaves out the items as well, since the group branch is never reached.
    if (element->isKindOf(EyeSpyPlaylistKind))
        return nullptr;
    return dispatchByKind(*element, x, y, depth);
}

Widget* PixelHitTester::testButton(Widget& button, int32_t x, int32_t y)
{
    return testWidget(button, x, y);
}

Widget* PixelHitTester::testCheckBox(Widget& checkBox, int32_t x, int32_t y)
{
    return testTextured(checkBox, 4, x, y);
}

Widget* PixelHitTester::testImage(Widget& image, int32_t x, int32_t y)
{
    return testTextured(image, 8, x, y);
}

Widget* PixelHitTester::testSlider(Widget& slider, int32_t x, int32_t y)
{
    return testTextured(slider, 10, x, y);
}

Widget* PixelHitTester::testCard(Widget& card, int32_t x, int32_t y)
{
    return testTextured(card, CardKind, x, y);
}

Widget* PixelHitTester::testTextured(Widget& widget, ElementKind kind, int32_t x, int32_t y)
{
    const Rect& r = widget.rect();
    // The cheap rectangle test comes first and also keeps the pixel position below within the
    // widget's bounds.
    if (!r.containsPoint(x, y))
        return nullptr;
    // The class that answers for `kind` names the textures: the element's own class when it
    // lists them (a game image), else the framework class of that kind.
    const ElementClass* own = elementClassOfKind(widget.kind());
    const ElementClass* entry = own && own->hitTextures ? own : elementClassOfKind(kind);
    // Without a class that lists textures the widget cannot be hit, even inside its rectangle.
    if (!entry || !entry->hitTextures)
        return nullptr;
    const Surface* textures[2] = { nullptr, nullptr };
    int count = entry->hitTextures(widget, textures);
    for (int i = 0; i < count && i < 2; ++i) {
        // The point is made relative to the widget's corner: x 45 on a widget at x 40 reads
        // texture column 5. Channel 3 is the alpha, and a nonzero value in either texture is
        // enough.
        if (textures[i] && textures[i]->channelAt(x - r.x, y - r.y, 3) != 0)
            return &widget;
    }
    return nullptr;
}

}
