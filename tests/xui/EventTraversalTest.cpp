/*
 * Checks in which order an input event is offered to a tree of elements and with what coordinates.
 * A container is asked before its children, later siblings before earlier ones, and the walk ends
 * as soon as one takes the event. The probes write their name and the position they saw into a
 * shared log, so that a single comparison shows who was asked, in what order and where.
 */
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/EventTraversal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;

namespace {

// Derives from Container so that it can have children and still answer events itself.
struct Probe : Container {
    std::vector<std::string>* log;
    std::string name;
    bool consumes;
    Probe(std::vector<std::string>* out, std::string probeName, Rect rect, bool consuming)
        : log(out), name(std::move(probeName)), consumes(consuming)
    {
        setAutoBounds(false, false, false, false);
        setRect(rect, Notify::No);
    }
    bool handleEvent(const InputEvent& event) override
    {
        // Event positions are unsigned 16-bit values, so 90 - 100 arrives as 65526; the cast turns
        // it back into -10.
        log->push_back(name + " " + std::to_string(int16_t(event.x)) + "," + std::to_string(int16_t(event.y)));
        // A consuming probe takes only events inside its own rectangle, which is relative to its
        // parent.
        return consumes && rect().containsPoint(int16_t(event.x), int16_t(event.y));
    }
};

InputEvent press(uint16_t x, uint16_t y)
{
    InputEvent event;
    event.kind = InputPointerDown;
    event.code = 1;
    event.x = x;
    event.y = y;
    return event;
}

}

TEST(EventTraversal, FrontToBackWithParentCoordinates)
{
    std::vector<std::string> log;
    Document document;
    auto* panel = new Probe(&log, "panel", { 100, 100, 200, 200 }, false);
    auto* back = new Probe(&log, "back", { 0, 0, 50, 50 }, true);
    auto* front = new Probe(&log, "front", { 0, 0, 50, 50 }, true);
    document.add(panel);
    panel->add(back);
    panel->add(front);

    EventTraversal pass(press(110, 120));
    pass.run(&document);
    EXPECT_TRUE(pass.consumed());
    // The later child is asked first and takes it; the earlier one never sees it.
    EXPECT_EQ(log, (std::vector<std::string> { "panel 110,120", "front 10,20" }));

    log.clear();
    front->clearFlags(FlagEvents);
    EventTraversal(press(110, 120)).run(&document);
    EXPECT_EQ(log, (std::vector<std::string> { "panel 110,120", "back 10,20" }));

    // Left of the panel, the position becomes negative for its children.
    log.clear();
    // The point is outside "back", so it is asked but does not take the event; "front" still has
    // its events flag cleared.
    EventTraversal(press(90, 95)).run(&document);
    EXPECT_EQ(log, (std::vector<std::string> { "panel 90,95", "back -10,-5" }));
}

TEST(EventTraversal, ConsumingContainerHidesItsChildren)
{
    std::vector<std::string> log;
    Document document;
    auto* first = new Probe(&log, "first", { 0, 0, 800, 600 }, true);
    auto* panel = new Probe(&log, "panel", { 0, 0, 100, 100 }, true);
    auto* child = new Probe(&log, "child", { 0, 0, 10, 10 }, true);
    document.add(first);
    document.add(panel);
    panel->add(child);
    // The panel was added last, so it is asked first; by taking the event it keeps it from its
    // child and from "first".
    EventTraversal(press(5, 5)).run(&document);
    EXPECT_EQ(log, (std::vector<std::string> { "panel 5,5" }));

    // A container without "events" is passed over with its children.
    log.clear();
    panel->clearFlags(FlagEvents);
    EventTraversal(press(5, 5)).run(&document);
    EXPECT_EQ(log, (std::vector<std::string> { "first 5,5" }));
}

TEST(EventTraversal, KindZeroAndKeysKeepTheirPositions)
{
    std::vector<std::string> log;
    Document document;
    auto* panel = new Probe(&log, "panel", { 100, 100, 10, 10 }, false);
    document.add(panel);
    panel->add(new Probe(&log, "child", { 0, 0, 10, 10 }, false));

    // An event left at its default kind is offered to nobody.
    InputEvent none;
    EventTraversal(none).run(&document);
    EXPECT_TRUE(log.empty());

    InputEvent key;
    key.kind = InputKeyDown;
    key.x = 7;
    key.y = 8;
    EventTraversal pass(key);
    pass.run(&document);
    EXPECT_FALSE(pass.consumed());
    // Key events are not moved into the panel's coordinates: the child sees 7,8 and not -93,-92.
    EXPECT_EQ(log, (std::vector<std::string> { "panel 7,8", "child 7,8" }));
}
