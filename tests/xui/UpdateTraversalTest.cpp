/*
 * Runs the update and invalidation passes over small trees. The update pass calls update on the
 * containers it reaches, parents first; the invalidation pass gathers the pending areas of drawn
 * widgets into the document's invalid list, in document coordinates.
 */
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/InvalidationTraversal.h"
#include "xui/UpdateTraversal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;

namespace {

struct Ticking : Container {
    // Belongs to the test and is shared by its tickers, so the entries show the order across the
    // whole tree.
    std::vector<std::string>* log;
    std::string name;
    Ticking(std::vector<std::string>* out, std::string tickerName) : log(out), name(std::move(tickerName)) { }
    void update(float dt) override { log->push_back(name + " " + std::to_string(int(dt * 1000))); }
};

}

TEST(UpdateTraversal, ParentsBeforeChildrenAndClearedUpdateStopsTheSubtree)
{
    std::vector<std::string> log;
    Document document;
    auto* a = new Ticking(&log, "a");
    auto* a1 = new Ticking(&log, "a1");
    auto* b = new Ticking(&log, "b");
    auto* b1 = new Ticking(&log, "b1");
    auto* c = new Ticking(&log, "c");
    auto* c1 = new Ticking(&log, "c1");
    document.add(a);
    a->add(a1);
    document.add(b);
    b->add(b1);
    document.add(c);
    c->add(c1);
    b->clearFlags(FlagUpdate); // b1 keeps its own flag, but is inside b
    // c and c1 keep their update flags, but without FlagTraverse the walk does not enter c.
    c->clearFlags(FlagTraverse);

    UpdateTraversal(0.033f).run(&document);
    EXPECT_EQ(log, (std::vector<std::string> { "a 33", "a1 33" }));
}

TEST(InvalidationTraversal, CollectsPendingAreasOfDrawnWidgets)
{
    Document document;
    auto* container = new Container;
    document.add(container);
    container->setAutoBounds(false, false, false, false);
    container->setRect({ 100, 100, 200, 200 }, Notify::No);
    auto* shown = new Widget(8);
    auto* hidden = new Widget(8);
    container->add(shown);
    container->add(hidden);
    shown->setRect({ 10, 10, 20, 20 }, Notify::No);
    hidden->setRect({ 50, 50, 20, 20 }, Notify::No);
    shown->addPendingAreas(RectList(shown->rect()));
    hidden->addPendingAreas(RectList(hidden->rect()));
    hidden->clearFlags(FlagRender);
    // Empties the document's list, so that the one area counted below comes from the pass and not
    // from the setup.
    document.validate();

    InvalidationTraversal().run(&document);
    ASSERT_EQ(document.invalidAreaList().count(), 1u);
    // The container's 100 is added to the widget's 10 on both axes; the hidden widget adds
    // nothing.
    EXPECT_EQ(document.invalidAreaList().at(0), (Rect { 110, 110, 20, 20 }));
    // The render pass consumes them, not this one.
    EXPECT_EQ(shown->pendingAreas().count(), 1u);

    // Without a document nothing is collected (and nothing breaks).
    Container loose;
    auto* w = new Widget(8);
    loose.add(w);
    w->setRect({ 0, 0, 5, 5 }, Notify::No);
    w->addPendingAreas(RectList(w->rect()));
    InvalidationTraversal().run(&loose);
    EXPECT_EQ(w->pendingAreas().count(), 1u);
}
