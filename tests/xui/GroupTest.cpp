/*
 * Checks how a group keeps its ordered list of children and their parent pointers. Adding sets the
 * parent; removing or taking a child clears it and leaves the deletion to the caller.
 */
#include "xui/Group.h"
#include "xui/Widget.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillory;

TEST(Group, ItemOperations)
{
    Group group;
    auto* a = new Element(12);
    auto* b = new Widget(8);
    auto* c = new Group;
    group.add(a);
    group.add(b);
    group.insertAt(c, 1);
    EXPECT_EQ(group.items(), (std::vector<Element*> { a, c, b }));
    EXPECT_EQ(c->parent(), &group);
    EXPECT_EQ(group.itemAt(3), nullptr);
    EXPECT_EQ(group.indexOf(nullptr), -1);

    group.moveToFront(b);
    EXPECT_EQ(group.items(), (std::vector<Element*> { b, c, a }));
    Element stranger(12);
    // An element that is not in the group is ignored.
    group.moveToFront(&stranger);
    group.swap(1, 2);
    // An index out of range makes the swap do nothing, so only the one before it counts: b, c, a
    // becomes b, a, c.
    group.swap(-1, 2);
    EXPECT_EQ(group.items(), (std::vector<Element*> { b, a, c }));

    group.remove(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(group.count(), 2);
    delete a;
}

// Taking items from the back is how a document is closed: each comes out with its parent
// cleared, in reverse order, until the group is empty.
TEST(Group, TakeLastEmptiesTheGroupFromTheBack)
{
    Group group;
    auto* a = new Element(12);
    auto* b = new Widget(8);
    group.add(a);
    group.add(b);

    Element* first = group.takeLast();
    Element* second = group.takeLast();
    EXPECT_EQ(first, b);
    EXPECT_EQ(second, a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), nullptr);
    // Taking from an empty group gives null, which can end a closing loop.
    EXPECT_EQ(group.takeLast(), nullptr);
    EXPECT_EQ(group.count(), 0);
    delete a;
    delete b;
}
