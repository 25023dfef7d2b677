/*
 * Tests how a Container keeps its children, works out its bounds and passes redraw areas on to its
 * Document. With automatic bounds, moving a child marks the layout dirty and the next getBounds
 * recalculates it. Adding a child sets its parent and taking it out clears it. The tests delete
 * only widgets that were taken out or refused, and leave the others to the container.
 */
#include "RectPrinting.h"
#include "xui/Container.h"
#include "xui/Document.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;

namespace {

// Logs notifications in order, so a test can tell which operations notify and how often.
struct RecordingContainer : Container {
    std::vector<std::string> log;
    void onChildInserted(Widget*, int32_t index) override { log.push_back("inserted " + std::to_string(index)); }
    void onChildAdded(Widget*) override { log.push_back("added"); }
    void onChildRemoved(Widget*) override { log.push_back("removed"); }
};

Widget* widgetAt(Rect rect)
{
    auto* widget = new Widget(8);
    widget->setRect(rect, Notify::No);
    return widget;
}

}

TEST(Container, AutomaticBounds)
{
    struct Case {
        const char* what;
        // A true flag has that component worked out from the children; a false one keeps the value
        // from own.
        bool autoX, autoY, autoW, autoH;
        Rect own;
        std::vector<Rect> children;
        Rect expected;
    } cases[] = {
        { "no children", true, true, true, true, { 7, 7, 7, 7 }, {}, { 0, 0, 0, 0 } },
        { "width given", true, true, false, true, { 0, 0, 300, 0 }, {}, { 0, 0, 300, 0 } },
        { "reaches the far edges", true, true, true, true, {}, { { 10, 20, 30, 40 }, { 50, 5, 10, 10 } },
            { 0, 0, 60, 60 } },
        { "x given", false, true, true, true, { 10, 3, 0, 0 }, { { 5, 5, 10, 10 } }, { 10, 0, 15, 15 } },
    };
    for (const Case& c : cases) {
        Container container;
        container.setRect(c.own, Notify::No);
        container.setAutoBounds(c.autoX, c.autoY, c.autoW, c.autoH);
        for (const Rect& r : c.children)
            container.add(widgetAt(r));
        // Automatic x and y become 0, and the size reaches to the farthest child edge: children
        // ending at 40 and 60 across give a width of 60. With x given as 10, a child at 5 of width
        // 10 gives 15, since children are placed relative to the container.
        EXPECT_EQ(container.getBounds(Space::Local), c.expected) << c.what;
    }
}

TEST(Container, AutomaticBoundsFollowAMovedChild)
{
    Container container;
    Widget* child = widgetAt({ 0, 0, 10, 10 });
    container.add(child);
    EXPECT_EQ(container.getBounds(Space::Local), (Rect { 0, 0, 10, 10 }));
    child->setPosition(90, 0);
    EXPECT_TRUE(container.layoutDirty());
    // The child now ends at 90 + 10, so the width grows to 100.
    EXPECT_EQ(container.getBounds(Space::Local), (Rect { 0, 0, 100, 10 }));

    // Without automatic components a moving child leaves the container alone.
    Container fixed;
    fixed.setAutoBounds(false, false, false, false);
    fixed.getBounds(Space::Local);
    Widget* other = widgetAt({ 0, 0, 10, 10 });
    fixed.add(other);
    other->setPosition(5, 5);
    EXPECT_EQ(fixed.getBounds(Space::Local), (Rect {}));
}

TEST(Container, ChildOperationsAndNotifications)
{
    RecordingContainer c;
    Widget* a = widgetAt({});
    Widget* b = widgetAt({});
    Widget* d = widgetAt({});
    c.add(a);
    c.add(b);
    c.insertAt(d, 0);
    EXPECT_EQ(c.children(), (std::vector<Widget*> { d, a, b }));
    EXPECT_EQ(d->parent(), &c);
    Widget* stray = widgetAt({});
    // A negative index is refused and the widget stays with the caller, who must delete it. An
    // index past the end, such as 99 below, appends instead.
    c.insertAt(stray, -1);
    EXPECT_EQ(c.count(), 3);
    EXPECT_EQ(stray->parent(), nullptr);
    delete stray;
    Widget* last = widgetAt({});
    c.insertAt(last, 99);
    EXPECT_EQ(c.indexOf(last), 3);
    EXPECT_EQ(c.childAt(4), nullptr);
    EXPECT_EQ(c.childAt(-1), nullptr);

    c.moveToEnd(d);
    EXPECT_EQ(c.children(), (std::vector<Widget*> { a, b, last, d }));
    c.swap(0, 1);
    c.swap(0, 9);
    EXPECT_EQ(c.children(), (std::vector<Widget*> { b, a, last, d }));

    c.log.clear();
    Widget* taken = c.removeAt(0);
    EXPECT_EQ(taken, b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_TRUE(c.log.empty()) << "removeAt does not notify";
    c.remove(a);
    EXPECT_EQ(c.log, (std::vector<std::string> { "removed" }));
    EXPECT_EQ(c.indexOf(a), -1);
    c.remove(a); // not a child: nothing
    EXPECT_EQ(c.log.size(), 1u);

    c.log.clear();
    // b has been free since removeAt, so it can take over the slot of last. The log shows that
    // replace reports an addition, not an insertion.
    c.replace(last, b);
    EXPECT_EQ(c.children(), (std::vector<Widget*> { b, d }));
    EXPECT_EQ(last->parent(), nullptr);
    EXPECT_EQ(b->parent(), &c);
    EXPECT_EQ(c.log, (std::vector<std::string> { "removed", "added" }));
    delete a;
    delete last;
}

TEST(Container, RemovingAChildRedrawsItsArea)
{
    Document document;
    auto* c = new Container;
    document.add(c);
    c->setAutoBounds(false, false, false, false);
    c->setRect({ 100, 100, 50, 50 }, Notify::Yes);
    Widget* child = widgetAt({ 10, 10, 5, 5 });
    c->add(child);
    // Drops the areas queued by the setup, so the count of 1 belongs to the removal. The child's
    // 10,10 is relative to the container at 100,100, hence 110,110 in the document.
    document.validate();
    c->remove(child);
    ASSERT_EQ(document.invalidAreaList().count(), 1u);
    EXPECT_EQ(document.invalidAreaList().at(0), (Rect { 110, 110, 5, 5 }));
    delete child;
}

TEST(Container, SetRectInvalidatesOnlyWhenMoved)
{
    Document document;
    auto* c = new Container;
    document.add(c);
    c->setAutoBounds(false, false, false, false);
    c->setRect({ 0, 0, 50, 50 }, Notify::Yes);
    document.validate();
    // The corner stays at 0,0, so a larger size alone queues nothing. Moving to x 10 below queues
    // just the new rectangle.
    c->setRect({ 0, 0, 80, 80 }, Notify::Yes);
    EXPECT_FALSE(document.hasInvalidAreas());
    c->setRect({ 10, 0, 80, 80 }, Notify::Yes);
    ASSERT_EQ(document.invalidAreaList().count(), 1u);
    EXPECT_EQ(document.invalidAreaList().at(0), (Rect { 10, 0, 80, 80 }));
}
