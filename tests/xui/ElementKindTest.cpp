/*
 * Checks the numeric kinds by which elements are told apart at run time, and the flags they carry.
 * Kind relations are tested on bare elements built from a number, then on instances made by the
 * registered classes, and last through kindCast, which has to agree with isKindOf. A class that
 * joins the registry is created and checked for its own kind without a change here, while its base
 * kinds are compared only if the table lists them.
 */
#include "xui/Element.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/ElementClass.h"
#include "xui/Image.h"

#include <map>
#include <memory>
#include <set>

#include <gtest/gtest.h>

using namespace quillory;

TEST(ElementKind, CoreRelation)
{
    // Kinds 5, 8 and 11 count as widgets (2), but 12 to 16 do not; 14 builds on 13, and 17 and 22
    // build on 16. The relation goes one way, and the numbers 0 and 23 do not even match
    // themselves.
    struct Case {
        ElementKind own;
        ElementKind asked;
        bool expected;
    } cases[] = {
        { 8, 2, true }, { 5, 2, true }, { 11, 2, true }, { 12, 2, false }, { 13, 2, false },
        { 14, 2, false }, { 15, 2, false }, { 16, 2, false }, { 22, 2, false },
        { 5, 5, true }, { 8, 5, false }, { 14, 13, true }, { 13, 14, false },
        { 22, 16, true }, { 17, 16, true }, { 15, 16, false }, { 5, 6, false },
        { 3, 3, true }, { 3, 4, false }, { 23, 23, false }, { 0, 0, false },
    };
    for (const Case& c : cases) {
        Element e(c.own);
        EXPECT_EQ(e.isKindOf(c.asked), c.expected) << "own " << c.own << " asked " << c.asked;
    }
}

TEST(ElementFlags, SetClearAssign)
{
    Element e(13);
    EXPECT_EQ(e.flags(), 15u);
    e.clearFlags(FlagsVisible);
    // From 15, clearing the visible flags leaves 1, so that mask covers 2, 4 and 8.
    EXPECT_EQ(e.flags(), 1u);
    e.setFlags(FlagRender | FlagEvents, true);
    EXPECT_TRUE(e.hasFlags(FlagRender | FlagEvents));
    // One of the two flags is set, but hasFlags wants the whole mask.
    EXPECT_FALSE(e.hasFlags(FlagUpdate | FlagRender));
    e.assignFlags(0);
    EXPECT_EQ(e.flags(), 0u);
}

TEST(ElementKind, EveryRegisteredClassAnswersItsOwnAndItsBasesKinds)
{
    // The framework kinds (1 to 22) each class must answer, besides its own kind.
    const std::map<ElementKind, std::set<ElementKind>> expected {
        { 3, { 2 } }, { 4, { 2 } }, { 5, { 2 } }, { 7, { 2 } }, { 8, { 2 } }, { 9, { 2 } }, { 10, { 2 } },
        { 11, { 2 } }, { 12, {} }, { 13, {} }, { 14, { 13 } }, { 15, {} }, { 17, { 16 } }, { 18, { 16 } },
        { 19, { 16 } }, { 20, { 16 } }, { 21, { 16 } }, { 22, { 16 } },
        { 103, { 2, 3 } }, { 106, { 2 } }, { 108, { 2, 8 } }, { 111, { 2 } }, { 115, { 2, 8 } },
        { 119, { 2, 8 } }, { 136, { 2 } }, { 152, { 2, 5 } }, { 155, { 2 } }, { 156, { 2, 10 } },
        { 157, { 2, 7 } }, { 158, { 2 } }, { 101, { 16 } }, { 104, { 2, 5 } }, { 131, { 2, 6 } },
    };
    int checked = 0;
    for (const auto* list : { &coreElementClasses(), &gameElementClasses() }) {
        for (const ElementClass* entry : *list) {
            // Entries without a create function cannot be instantiated and are passed over.
            if (!entry->create)
                continue;
            std::unique_ptr<Element> element = entry->create();
            ASSERT_TRUE(element) << entry->tag;
            EXPECT_EQ(element->kind(), entry->kind) << entry->tag;
            EXPECT_TRUE(element->isKindOf(entry->kind)) << entry->tag;
            EXPECT_FALSE(element->isKindOf(1)) << entry->tag;
            EXPECT_FALSE(element->isKindOf(0)) << entry->tag;
            // An unlisted kind has already had its own kind, 0 and 1 checked above; only the
            // comparison of bases is left out.
            auto found = expected.find(entry->kind);
            if (found == expected.end())
                continue;
            ++checked;
            // Checks refusals as well as matches: class 103 must answer 2 and 3 and refuse the
            // other 19 numbers.
            for (ElementKind k = 2; k <= 22; ++k) {
                bool wanted = k == entry->kind || found->second.count(k) > 0;
                EXPECT_EQ(element->isKindOf(k), wanted) << entry->prefix << ":" << entry->tag << " asked " << k;
            }
        }
    }
    // Keeps the test from passing when the registry is empty or the table no longer matches its
    // kinds.
    EXPECT_GE(checked, 18);
}

// The checked cast answers exactly what isKindOf answers: the element's own class and every
// base class give the element back, any other class and a null element give null.
TEST(ElementKind, KindCastFollowsTheKindRelation)
{
    Image image;
    Container container;
    Document document;
    // Holds the pointer expected from each cast, null where it is refused. The document is a group
    // but not a widget, and the container is a widget but not a group.
    struct Case {
        const char* name;
        Element* element;
        Element* asWidget;
        Element* asImage;
        Element* asContainer;
        Element* asGroup;
        Element* asDocument;
    } cases[] = {
        { "null", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr },
        { "image", &image, &image, &image, nullptr, nullptr, nullptr },
        { "container", &container, &container, nullptr, &container, nullptr, nullptr },
        { "document", &document, nullptr, nullptr, nullptr, &document, &document },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kindCast<Widget>(c.element), c.asWidget) << c.name;
        EXPECT_EQ(kindCast<Image>(c.element), c.asImage) << c.name;
        EXPECT_EQ(kindCast<Container>(c.element), c.asContainer) << c.name;
        EXPECT_EQ(kindCast<Group>(c.element), c.asGroup) << c.name;
        EXPECT_EQ(kindCast<Document>(c.element), c.asDocument) << c.name;
        // Repeats two of the casts through a pointer to const, which has to compile and give the
        // same answers.
        const Element* constant = c.element;
        EXPECT_EQ(kindCast<Widget>(constant), c.asWidget) << c.name << " (const)";
        EXPECT_EQ(kindCast<Group>(constant), c.asGroup) << c.name << " (const)";
    }
}
