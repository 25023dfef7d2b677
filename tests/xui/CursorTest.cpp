/*
 * Checks the mouse cursor element: how a shape name becomes a system pointer, how a textured
 * cursor follows the mouse and is redrawn, and how the widget under the mouse picks the shape.
 * Elements are built by hand or loaded from markup, then driven through followMouse, the
 * invalidation pass and the render pass in that order. Results are read back from the document's
 * invalid areas and from single canvas pixels. Elements handed to a document are not deleted here,
 * while textures and canvases live on the stack.
 */
#include "RectPrinting.h"
#include "platform/Painter.h"
#include "platform/Surface.h"
#include "xui/Button.h"
#include "xui/Container.h"
#include "xui/Cursor.h"
#include "xui/CursorChoice.h"
#include "xui/Document.h"
#include "xui/EditBox.h"
#include "xui/Finder.h"
#include "xui/FramePasses.h"
#include "xui/XuiLoader.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <string>

using namespace quillory;

namespace {

// The caller owns the result and has to test it for null before searching it for elements.
std::unique_ptr<Document> load(const std::string& text)
{
    return loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}

TEST(Cursor, ShapeNamesSelectTheSystemPointer)
{
    Cursor cursor;
    EXPECT_TRUE(cursor.isKindOf(11) && cursor.isKindOf(2));
    // One cursor goes through the rows in order, so the empty name after "ibeam" shows that an
    // unknown name goes back to the arrow instead of keeping the old shape. Names are
    // case-sensitive: "Hand" gives the arrow.
    struct Case {
        const char* name;
        const char* expected;
    } cases[] = { { "hand", "hand" }, { "ibeam", "ibeam" }, { "", "arrow" }, { "Hand", "arrow" }, { "wait", "arrow" } };
    for (const Case& c : cases) {
        cursor.setShape(c.name);
        EXPECT_EQ(cursor.systemShape(), c.expected) << c.name;
    }
}

TEST(Cursor, FollowsTheMouseByTheHotSpotAndRedrawsEveryFrame)
{
    Document document;
    auto* cursor = new Cursor;
    document.add(cursor);
    cursor->setSize(16, 16);
    Surface texture(Surface::createCanvas(16, 16));
    SDL_FillRect(texture.surface(), nullptr, SDL_MapRGBA(texture.surface()->format, 255, 0, 0, 255));
    cursor->addShape("pointer", &texture, 6, 0);
    // A second shape with another hot spot: if it were the one used, the rectangle below would
    // start at (99, 49).
    cursor->addShape("unused", nullptr, 1, 1);

    cursor->followMouse(100, 50);
    // The hot spot is subtracted from the mouse position: 100 - 6 = 94 and 50 - 0 = 50.
    EXPECT_EQ(cursor->rect(), (Rect { 94, 50, 16, 16 }));
    document.validate();
    // Drops what the first move left behind, so that the area found later can come only from the
    // redraw request.
    cursor->clearPendingAreas();

    // The mouse did not move: no invalidation, but the cursor asks to be drawn again.
    cursor->followMouse(100, 50);
    EXPECT_FALSE(document.hasInvalidAreas());
    runInvalidationPass(document);
    ASSERT_EQ(document.invalidAreaList().count(), 1u);
    EXPECT_EQ(document.invalidAreaList().at(0), (Rect { 94, 50, 16, 16 }));

    // It draws its first shape's whole texture at its place, over any clip.
    Surface canvas(Surface::createCanvas(800, 600));
    SDL_FillRect(canvas.surface(), nullptr, 0);
    runRenderPass(document, canvas);
    EXPECT_EQ(canvas.channelAt(94, 50, 0), 255);
    // The far corner of the 16-pixel texture: 94 + 15 = 109 and 50 + 15 = 65. Column 93, checked
    // next, lies just outside.
    EXPECT_EQ(canvas.channelAt(109, 65, 0), 255);
    EXPECT_EQ(canvas.channelAt(93, 50, 0), 0);
}

TEST(Cursor, WithoutTexturedShapesItDrawsNothing)
{
    Cursor cursor;
    cursor.setSize(10, 10);
    cursor.followMouse(30, 40);
    EXPECT_EQ(cursor.rect(), (Rect { 30, 40, 10, 10 }));
    Surface canvas(Surface::createCanvas(100, 100));
    SDL_FillRect(canvas.surface(), nullptr, 0);
    Painter painter(canvas);
    painter.setClip({ 0, 0, 100, 100 });
    cursor.render(painter);
    // The seven-pixel grid meets the cursor's rectangle at (35, 42) and (35, 49), so a drawn
    // cursor would be noticed.
    for (int y = 0; y < 100; y += 7)
        for (int x = 0; x < 100; x += 7)
            ASSERT_EQ(canvas.channelAt(x, y, 3), 0);
}

TEST(Cursor, DocumentShapesJoinTheCurrentCursor)
{
    // A shape joins the last cursor before it: "orphan" precedes both and is dropped, "one" goes
    // to the first, "two" and "three" to the second. An unknown texture name leaves the texture
    // null but keeps the shape.
    auto document = load(R"(<xui>
        <cursorshape name="orphan" hotspotx="1"/>
        <texture id="t"/>
        <cursor id="first" shape="hand"/>
        <cursorshape name="one" tex="t" hotspotx="6" hotspoty="2"/>
        <cursor id="second"/>
        <cursorshape name="two"/>
        <cursorshape name="three" tex="missing"/>
    </xui>)");
    ASSERT_TRUE(document);
    auto* first = static_cast<Cursor*>(Finder::findNth(document.get(), Cursor::Kind, 0));
    auto* second = static_cast<Cursor*>(Finder::findNth(document.get(), Cursor::Kind, 1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->systemShape(), "hand");
    EXPECT_EQ(second->systemShape(), "arrow");
    ASSERT_EQ(first->shapes().size(), 1u);
    EXPECT_EQ(first->shapes()[0].name, "one");
    EXPECT_EQ(first->shapes()[0].texture, Finder::findFirst(document.get(), Surface::Kind));
    EXPECT_EQ(first->shapes()[0].hotSpotX, 6);
    EXPECT_EQ(first->shapes()[0].hotSpotY, 2);
    ASSERT_EQ(second->shapes().size(), 2u);
    EXPECT_EQ(second->shapes()[1].texture, nullptr);
}

TEST(Cursor, TheWidgetUnderTheMouseChoosesThePointer)
{
    // A command button sets the hand; a plain button leaves the choice to the caller.
    struct CommandButton : Button {
        int asked { 0 };
        bool updateCursor(Cursor* cursor) override
        {
            ++asked;
            cursor->setShape("hand");
            return true;
        }
    };
    Document document;
    auto* panel = new Container;
    document.add(panel);
    auto* plain = new Button;
    auto* command = new CommandButton;
    auto* edit = new EditBox;
    panel->add(plain);
    panel->add(command);
    panel->add(edit);
    plain->setRect({ 0, 0, 10, 10 }, Notify::No);
    command->setRect({ 20, 0, 10, 10 }, Notify::No);
    edit->setRect({ 40, 0, 10, 10 }, Notify::No);
    Cursor cursor;

    EXPECT_FALSE(chooseCursorShape(&document, cursor, 5, 5));
    EXPECT_TRUE(chooseCursorShape(&document, cursor, 25, 5));
    EXPECT_EQ(cursor.systemShape(), "hand");
    EXPECT_TRUE(chooseCursorShape(&document, cursor, 45, 5));
    EXPECT_EQ(cursor.systemShape(), "ibeam");
    EXPECT_FALSE(chooseCursorShape(&document, cursor, 65, 5)) << "nothing there";

    // A button inside a container that takes no input is not asked.
    panel->clearFlags(FlagEvents);
    EXPECT_FALSE(chooseCursorShape(&document, cursor, 25, 5));
    // The single question comes from the earlier call at (25, 5); the call after the flag was
    // cleared never reached the button.
    EXPECT_EQ(command->asked, 1);
}
