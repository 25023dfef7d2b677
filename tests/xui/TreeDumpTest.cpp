/*
 * Dumps a small tree and compares the text, which indents each level by two spaces and is empty
 * for a null root.
 */
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/TreeDump.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

struct FakeButton : Widget {
    FakeButton() : Widget(3) { }
};

}

TEST(TreeDump, ListsEveryElementWithItsFlagsAndPlace)
{
    Document document;
    auto* panel = new Container;
    document.add(panel);
    panel->setAutoBounds(false, false, false, false);
    panel->setRect({ 10, 20, 30, 40 }, Notify::No);
    auto* button = new FakeButton;
    panel->add(button);
    // Takes the flags from 15 to 1; the dump still lists the element.
    button->clearFlags(FlagsVisible);
    // A group's line ends after the flags, without place or size.
    document.add(new Group);
    EXPECT_EQ(dumpTree(&document),
        "document (kind 14) flags 15\n"
        "  container (kind 5) flags 15 at 10,20 size 30,40\n"
        "    button (kind 3) flags 1 at 0,0 size 0,0\n"
        "  group (kind 13) flags 15\n");
    EXPECT_EQ(dumpTree(nullptr), "");
}
