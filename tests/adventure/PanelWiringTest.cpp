// The panels wired to the button before them by their id, and the tags of the menus and
// dialogs that the game factory creates.

#include "MenuFixtures.h"
#include "adventure/CommandButton.h"
#include "adventure/InstructionsButton.h"
#include "adventure/MenuButton.h"
#include "adventure/PauseButton.h"
#include "xui/ElementClass.h"
#include "xui/Finder.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

// Counts from zero among the elements of that kind, so 1 asks for the second.
Element* nth(Document& document, ElementKind kind, int n)
{
    return Finder::findNth(&document, kind, n);
}

// The cast is unchecked, so pass only elements that derive from CommandButton. Null comes back
// both for a null button and for an empty overlay slot.
Widget* overlayOf(Element* button)
{
    return button ? static_cast<CommandButton*>(button)->slot(ButtonSlot::Overlay) : nullptr;
}

}

// A panel goes to the nearest earlier button of the kind its id belongs to, so each menudlg here
// reaches a different menubutton. The first menubutton also names an overlay by attribute, which
// sets the two ways of wiring against each other.
TEST(PanelWiring, EachPanelBecomesTheOverlayOfTheLastButtonOfItsKind)
{
    auto document = loadText(R"xui(<xui>
      <container id="named" x="0" y="0" w="1" h="1"/>
      <kx:menubutton x="0" y="0" w="1" h="1" overlay="named"/>
      <kx:container id="menudlg" x="0" y="0" w="1" h="1"/>
      <kx:menubutton x="0" y="0" w="1" h="1"/>
      <kx:container id="menudlg" x="0" y="0" w="1" h="1"/>
      <kx:pausebutton x="0" y="0" w="1" h="1"/>
      <kx:container id="pauseoverlay" x="0" y="0" w="1" h="1"/>
      <kx:pausebutton x="0" y="0" w="1" h="1"/>
      <kx:container id="eyespypauseoverlay" x="0" y="0" w="1" h="1"/>
      <kx:instructionsbutton x="0" y="0" w="1" h="1"/>
      <kx:container id="other" x="0" y="0" w="1" h="1"/>
      <kx:container id="mainoverlaydlg" x="0" y="0" w="1" h="1"/>
      <kx:instructionsbutton x="0" y="0" w="1" h="1"/>
      <container id="menudlg" x="0" y="0" w="1" h="1"/>
    </xui>)xui");
    ASSERT_TRUE(document);
    // Indexes the root items from zero in document order, buttons included: "named" is 0, the
    // first menubutton 1, its menudlg 2, and mainoverlaydlg 11. Inserting an element into the
    // markup shifts the indexes in the table below.
    auto items = [&](int i) { return static_cast<Widget*>(document->itemAt(i)); };
    struct Case {
        ElementKind kind;
        int n;
        Widget* overlay;
    } cases[] = {
        // The container read after the button wins over its attribute.
        { MenuButton::Kind, 0, items(2) },
        { MenuButton::Kind, 1, items(4) },
        { PauseButton::Kind, 0, items(6) },
        { PauseButton::Kind, 1, items(8) },
        // Another id changes nothing; a plain "container" is not a game tag.
        { InstructionsButton::Kind, 0, items(11) },
        { InstructionsButton::Kind, 1, nullptr },
    };
    // The second instructionsbutton expects null because the only item after it is the plain
    // container, whose tag has no kx prefix.
    for (const Case& c : cases)
        EXPECT_EQ(overlayOf(nth(*document, c.kind, c.n)), c.overlay) << c.kind << " #" << c.n;
}

// Wiring looks backwards only. Both panels are read while no button exists yet, and the buttons
// that follow must not pick them up afterwards.
TEST(PanelWiring, APanelWithoutAButtonBeforeItWiresNothing)
{
    auto document = loadText(R"xui(<xui>
      <kx:container id="menudlg" x="0" y="0" w="1" h="1"/>
      <kx:container id="pauseoverlay" x="0" y="0" w="1" h="1"/>
      <kx:menubutton x="0" y="0" w="1" h="1"/>
      <kx:pausebutton x="0" y="0" w="1" h="1"/>
    </xui>)xui");
    ASSERT_TRUE(document);
    EXPECT_EQ(overlayOf(nth(*document, MenuButton::Kind, 0)), nullptr);
    EXPECT_EQ(overlayOf(nth(*document, PauseButton::Kind, 0)), nullptr);
}

TEST(MenuClasses, TheGameFactoryCreatesEveryTag)
{
    // The kinds are written as plain numbers instead of the classes' Kind constants, so
    // renumbering a class fails here.
    struct Case {
        const char* tag;
        ElementKind kind;
    } cases[] = {
        { "allbutton", 103 }, { "cloudsanimation", 107 }, { "cloudsimage", 108 }, { "donebutton", 110 },
        { "enterbutton", 112 }, { "eyespymainmenubutton", 120 }, { "eyespyok", 122 },
        { "instructionsdonebutton", 127 }, { "instructionsbutton", 128 }, { "labelrollover", 130 },
        { "leavedialog", 131 }, { "mainmenu", 137 }, { "mainmenubutton", 138 }, { "mapmainmenubutton", 140 },
        { "mapplaybutton", 141 }, { "menubutton", 143 }, { "okbutton", 144 }, { "optionsbutton", 145 },
        { "pausebutton", 146 }, { "quitbutton", 151 }, { "resumegamebutton", 153 }, { "unpausehotspot", 162 },
    };
    // Each tag gets a document of its own, so the element is item 0 and a failure names a single
    // tag.
    for (const Case& c : cases) {
        auto document = loadText(std::string("<xui><kx:") + c.tag + " x=\"0\" y=\"0\" w=\"5\" h=\"5\"/></xui>");
        ASSERT_TRUE(document) << c.tag;
        // Must hold before itemAt(0) is used: a tag that created no element would leave nothing to
        // read.
        ASSERT_EQ(document->count(), 1) << c.tag;
        EXPECT_EQ(document->itemAt(0)->kind(), c.kind) << c.tag;
        // Checks the way back as well: looking up the kind must give the same tag, which fails if
        // two classes share a kind number.
        const ElementClass* known = elementClassOfKind(c.kind);
        ASSERT_NE(known, nullptr) << c.tag;
        EXPECT_STREQ(known->tag, c.tag);
    }
}
