/*
 * Checks the search for elements by kind. The tree is walked depth first, a parent before its
 * children and siblings in the order they were added, and the n-th match is counted from zero
 * along that walk.
 */
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/Finder.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

// A stand-in button: answers 3 and the widget kind.
struct FakeButton : Widget {
    FakeButton() : Widget(3) { }
};

}

TEST(Finder, DepthFirstPreOrderIgnoringFlags)
{
    Document document;
    auto* first = new FakeButton;
    auto* hidden = new Container;
    auto* inside = new FakeButton;
    auto* group = new Group;
    auto* last = new FakeButton;
    document.add(first);
    document.add(hidden);
    hidden->add(inside);
    // A hidden container must still be searched, so "inside" stays the second match.
    hidden->clearFlags(FlagsVisible);
    document.add(group);
    group->add(last);

    EXPECT_EQ(Finder::findFirst(&document, 3), first);
    EXPECT_EQ(Finder::findNth(&document, 3, 0), first);
    EXPECT_EQ(Finder::findNth(&document, 3, 1), inside);
    EXPECT_EQ(Finder::findNth(&document, 3, 2), last);
    EXPECT_EQ(Finder::findNth(&document, 3, 3), nullptr);
    EXPECT_EQ(Finder::findAll(&document, 3), (std::vector<Element*> { first, inside, last }));
    // The root itself is tested first.
    EXPECT_EQ(Finder::findFirst(&document, 13), &document);
    // The document answers kind 13 as well and is match 0, which makes the group match 1.
    EXPECT_EQ(Finder::findNth(&document, 13, 1), group);
    // The three buttons and the container are widgets; the document and the group are not.
    EXPECT_EQ(Finder::findAll(&document, 2).size(), 4u);
    EXPECT_EQ(Finder::findFirst(nullptr, 3), nullptr);
    EXPECT_EQ(Finder::findFirst<Container>(&document), hidden);
}
