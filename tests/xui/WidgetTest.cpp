/*
 * Checks the geometry and redraw bookkeeping of widgets: conversion between local and canvas
 * coordinates, the areas a change records in the document, and the order of change notices. Most
 * of the coordinate and redraw tests share a tree of nested containers whose offsets add up to
 * easily checked sums.
 */
#include "RectPrinting.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/Group.h"
#include "xui/Widget.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillory;

namespace {

// Copies the areas into a vector, so that a test can compare the whole list, order included, in
// one expectation.
std::vector<Rect> areasOf(const Document& document)
{
    const RectList& list = document.invalidAreaList();
    return std::vector<Rect>(list.begin(), list.end());
}

// Automatic bounds are switched off before the rect is set, so that the container keeps the given
// rect instead of one worked out from its children.
Container* addContainer(Container* parent, Rect rect)
{
    auto* container = new Container;
    parent->add(container);
    container->setAutoBounds(false, false, false, false);
    container->setRect(rect, Notify::Yes);
    return container;
}

struct Tree {
    Document document;
    Container* outer;
    Container* inner;
    Widget* widget;

    Tree()
    {
        auto* root = new Container;
        root->setAutoBounds(false, false, false, false);
        root->setRect({ 5, 5, 800, 600 }, Notify::Yes);
        // A group between the containers moves nothing.
        auto* group = new Group;
        document.add(group);
        group->add(root);
        outer = root;
        inner = addContainer(outer, { 100, 50, 300, 300 });
        widget = new Widget(8);
        inner->add(widget);
        widget->setRect({ 10, 20, 30, 40 }, Notify::Yes);
        // Building the tree records areas of its own; clearing them lets each test see just what
        // it causes.
        document.validate();
    }
};

}

TEST(Widget, NewWidgetDefaults)
{
    Widget widget(8);
    EXPECT_EQ(widget.flags(), 15u);
    EXPECT_TRUE(widget.clipToArea());
    EXPECT_TRUE(widget.invalidationEnabled());
    EXPECT_TRUE(widget.rect().isEmpty());
    EXPECT_EQ(widget.findDocument(), nullptr);

    Document document;
    auto* attached = new Widget(8);
    document.add(attached);
    // The widget is attached but its rect is empty, so there is no area to record.
    attached->invalidateSelf();
    EXPECT_FALSE(document.hasInvalidAreas());
}

TEST(Widget, WorldCoordinatesAddEnclosingContainers)
{
    Tree tree;
    // x is 5 + 100 + 10 and y is 5 + 50 + 20, the positions of both containers and the widget.
    EXPECT_EQ(tree.widget->getBounds(Space::World), (Rect { 115, 75, 30, 40 }));
    EXPECT_EQ(tree.widget->worldRect(), (Rect { 115, 75, 30, 40 }));
    EXPECT_EQ(tree.widget->getBounds(Space::Local), (Rect { 10, 20, 30, 40 }));
    EXPECT_EQ(tree.widget->worldToLocal(Rect { 115, 75, 1, 1 }), (Rect { 10, 20, 1, 1 }));
    RectList list(Rect { 0, 0, 2, 2 });
    // Local coordinates are those of the enclosing container, so the widget's own position is not
    // added: 5 + 100 = 105 and 5 + 50 = 55.
    EXPECT_EQ(tree.widget->localToWorld(list).at(0), (Rect { 105, 55, 2, 2 }));
    EXPECT_EQ(tree.widget->findDocument(), &tree.document);
}

TEST(Widget, InvalidateRecordsCanvasAreas)
{
    Tree tree;
    // Clipped to the widget, then moved to the canvas.
    tree.widget->invalidate({ 0, 0, 20, 30 });
    // The asked area meets the widget's rect in { 10, 20, 10, 10 }, and the containers add 105 and
    // 55.
    EXPECT_EQ(areasOf(tree.document), (std::vector<Rect> { { 115, 75, 10, 10 } }));

    tree.document.validate();
    tree.widget->setPosition(50, 20);
    // A move records the old place and the new one, in that order, since both need redrawing.
    EXPECT_EQ(areasOf(tree.document), (std::vector<Rect> { { 115, 75, 30, 40 }, { 155, 75, 30, 40 } }));

    // Hiding a widget redraws what was under it, also with the render flag cleared.
    tree.document.validate();
    tree.widget->clearFlags(FlagsVisible);
    EXPECT_EQ(areasOf(tree.document), (std::vector<Rect> { { 155, 75, 30, 40 } }));

    tree.document.validate();
    tree.widget->disableInvalidation();
    tree.widget->setPosition(0, 0);
    EXPECT_FALSE(tree.document.hasInvalidAreas());
}

TEST(Widget, DetachedWidgetCannotInvalidate)
{
    Container container;
    auto* widget = new Widget(8);
    container.add(widget);
    widget->setRect({ 0, 0, 10, 10 }, Notify::Yes);
    // Without a document at the top there is nowhere to record the area, and the call must simply
    // do nothing.
    widget->invalidateSelf();
    EXPECT_EQ(widget->findDocument(), nullptr);
}

TEST(Widget, AddPendingAreasKeepsOnlyItsOwnPart)
{
    Widget widget(8);
    widget.setRect({ 10, 10, 20, 20 }, Notify::No);
    RectList areas;
    areas.add({ 0, 0, 15, 15 });
    areas.add({ 100, 100, 5, 5 });
    widget.addPendingAreas(areas);
    ASSERT_EQ(widget.pendingAreas().count(), 1u);
    // The first area overlaps the widget from 10 to 15 both ways; the second misses it and is
    // dropped.
    EXPECT_EQ(widget.pendingAreas().at(0), (Rect { 10, 10, 5, 5 }));
    widget.clearPendingAreas();
    EXPECT_TRUE(widget.pendingAreas().isEmpty());
}

TEST(Widget, RectChangeNotifiesParentThenItself)
{
    struct Recorder : Container {
        std::vector<const char*>* log;
        void onChildRectChanged(Widget* child, int32_t x, int32_t y, int32_t w, int32_t h) override
        {
            log->push_back("parent");
            Container::onChildRectChanged(child, x, y, w, h);
        }
    };
    struct Child : Widget {
        std::vector<const char*>* log;
        Child() : Widget(8) { }
        void onRectChanged(int32_t, int32_t, int32_t, int32_t) override { log->push_back("self"); }
    };
    std::vector<const char*> log;
    Recorder parent;
    // The log pointers start unset, so both are assigned before a notice can reach them.
    parent.log = &log;
    auto* child = new Child;
    child->log = &log;
    parent.add(child);
    // Notify::No changes the rect silently, while setSize below sends notices without being asked
    // to.
    child->setRect({ 1, 2, 3, 4 }, Notify::No);
    EXPECT_TRUE(log.empty());
    child->setSize(5, 5);
    EXPECT_EQ(log, (std::vector<const char*> { "parent", "self" }));
}
