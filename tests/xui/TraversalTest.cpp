/*
 * Checks which visitor Traversal calls for each element, in what order, and that the walk survives
 * changes to the tree it is in. RecordingTraversal logs each call and, for documents, groups and
 * containers, passes it on to the base class, which goes on to the children. Each test builds a
 * small tree, runs a pass and compares the log.
 */
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/Traversal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace quillory;

namespace {

// Records the visitor each element was sent to.
struct RecordingTraversal : Traversal {
    std::vector<std::string> log;
    // An element needs both flags to be visited; clearing FlagRender alone is enough to leave it
    // out.
    RecordingTraversal() : Traversal(FlagTraverse | FlagRender) { }
    void visitContainer(Container& c) override
    {
        log.push_back("container " + std::to_string(c.x()));
        Traversal::visitContainer(c);
    }
    void visitWidget(Widget& w) override { log.push_back("widget " + std::to_string(w.x())); }
    void visitDocument(Document& d) override
    {
        log.push_back("document");
        Traversal::visitDocument(d);
    }
    void visitGroup(Group& g) override
    {
        log.push_back("group");
        Traversal::visitGroup(g);
    }
};

// The x serves as the widget's name in the log.
Widget* widgetAt(int32_t x)
{
    auto* w = new Widget(8);
    w->setRect({ x, 0, 1, 1 }, Notify::No);
    return w;
}

}

TEST(Traversal, DispatchOrderAndMask)
{
    Document document;
    auto* container = new Container;
    container->setAutoBounds(false, false, false, false);
    container->setRect({ 100, 0, 0, 0 }, Notify::No);
    document.add(container);
    container->add(widgetAt(1));
    container->add(widgetAt(2));
    Widget* hidden = widgetAt(3);
    container->add(hidden);
    hidden->clearFlags(FlagRender);
    auto* group = new Group;
    document.add(group);
    group->add(widgetAt(4));
    group->add(new Element(15)); // a kern: skipped
    group->add(widgetAt(5));

    RecordingTraversal pass;
    pass.run(&document);
    // The document is also visited as a group and the container as a widget, each before its
    // children.
    EXPECT_EQ(pass.log,
        (std::vector<std::string> { "document", "group", "container 100", "widget 100", "widget 1", "widget 2",
            "group", "widget 4", "widget 5" }));
    EXPECT_EQ(pass.document(), &document);

    RecordingTraversal nothing;
    nothing.visit(nullptr);
    EXPECT_TRUE(nothing.log.empty());
}

TEST(Traversal, DialogsAreVisitedAsWidgets)
{
    // A dialog answers the widget kind and 6, not the container kind: the passes do not
    // enter it.
    struct Dialogish : Container {
        Dialogish() : Container(131) { }
        bool isKindOf(ElementKind kind) const override { return kind == 131 || kind == 6 || Widget::isKindOf(kind); }
    };
    Document document;
    auto* dialog = new Dialogish;
    document.add(dialog);
    dialog->add(widgetAt(9));
    RecordingTraversal pass;
    pass.run(&document);
    // The "widget 0" entry is the dialog itself. Its child at 9 is missing although the class
    // derives from Container, because the kind decides and not the C++ type.
    EXPECT_EQ(pass.log, (std::vector<std::string> { "document", "group", "widget 0" }));
}

TEST(Traversal, ChildrenMovedAheadOfTheVisitedOneAreNeitherSkippedNorVisitedTwice)
{
    // Visiting the widget at x = `actor` runs `act`: the widget that hands cards back to the
    // board puts them before itself, the one that leaves takes itself out.
    struct ActingTraversal : RecordingTraversal {
        int32_t actor { -1 };
        std::function<void()> act;
        void visitWidget(Widget& w) override
        {
            // Logged first, because `act` may delete the widget; nothing touches `w` after it has
            // run.
            RecordingTraversal::visitWidget(w);
            if (w.x() == actor && act) {
                // Once only: visited again, it would act again.
                auto once = std::move(act);
                // A moved-from std::function is in an unspecified state, so it is emptied by hand.
                act = nullptr;
                once();
            }
        }
    };
    auto run = [](int32_t actor, const std::function<void(Container&)>& act) {
        Document document;
        auto* container = new Container;
        document.add(container);
        for (int32_t x = 1; x <= 4; ++x)
            container->add(widgetAt(x));
        ActingTraversal pass;
        pass.actor = actor;
        pass.act = [&] { act(*container); };
        pass.run(&document);
        return pass.log;
    };
    // Widget 3 moves from index 2 to 4 during its own visit. A plain step to index 3 would visit
    // widget 2 again; the walk goes on with 4 and leaves the new 10 and 11 out.
    const std::vector<std::string> inserted = run(3, [](Container& c) {
        c.insertAt(widgetAt(10), 0);
        c.insertAt(widgetAt(11), 1);
    });
    EXPECT_EQ(inserted,
        (std::vector<std::string> { "document", "group", "container 0", "widget 0", "widget 1", "widget 2",
            "widget 3", "widget 4" }));
    // Widget 2 leaves index 1 and 3 slides into its place, so a plain step to index 2 would skip
    // 3. remove does not delete the widget, so the caller does.
    const std::vector<std::string> removed = run(2, [](Container& c) {
        Widget* self = c.childAt(1);
        c.remove(self);
        delete self;
    });
    EXPECT_EQ(removed,
        (std::vector<std::string> { "document", "group", "container 0", "widget 0", "widget 1", "widget 2",
            "widget 3", "widget 4" }));
}
