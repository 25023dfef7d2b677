// A whole screen built by the loader from the real widget classes, drawn by the passes and
// offered input: what the game does every frame.

#include "RectPrinting.h"
#include "TestPng.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/Button.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/EventTraversal.h"
#include "xui/Finder.h"
#include "xui/Frame.h"
#include "xui/FramePasses.h"
#include "xui/HitTester.h"
#include "xui/Image.h"
#include "xui/XuiLoader.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

using namespace quillory;
using namespace quillory::test;

namespace {

struct Colour {
    int r, g, b;
    bool operator==(const Colour& o) const { return r == o.r && g == o.g && b == o.b; }
};

std::ostream& operator<<(std::ostream& out, const Colour& c)
{
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

const char* Screen = R"xui(<xui>
  <texture id="back" uri="back.png"/>
  <texture id="half" uri="half.png"/>
  <texture id="holey" uri="holey.png"/>
  <texture id="glyphs" uri="glyphs.png"/>
  <font id="f" tex="glyphs"/>
  <frame color="rgba(0, 0, 0, 255)" x="0" y="0" w="800" h="600"/>
  <container id="outer" x="100" y="50">
    <image tex="back" x="10" y="10"/>
    <container x="20" y="15">
      <image tex="half" x="5" y="5"/>
      <label font="f" caption="!&quot;!" x="0" y="40" w="50" h="10"/>
    </container>
  </container>
  <frame color="rgba(0, 255, 0, 128)" x="300" y="300" w="10" h="10"/>
  <container x="500" y="100">
    <button x="10" y="10" w="30" h="30"/>
    <button x="20" y="20" w="30" h="30"/>
  </container>
  <image tex="holey" x="400" y="400"/>
</xui>)xui";

class SceneRendering : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path() / ("quillory-scene-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        ASSERT_TRUE(writeSolidPng(file("back.png"), 40, 30, { 0, 0, 255, 255 }));
        ASSERT_TRUE(writeSolidPng(file("half.png"), 20, 20, { 255, 0, 0, 128 }));
        // Clear on the left half, opaque green on the right.
        std::vector<Pixel> holey(20 * 20);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                holey[size_t(y * 20 + x)] = x < 10 ? Pixel { 0, 0, 0, 0 } : Pixel { 0, 255, 0, 255 };
        ASSERT_TRUE(writePng(file("holey.png"), 20, 20, holey));
        // Glyph "!" two columns wide, glyph '"' three, each followed by a clear column.
        std::vector<Pixel> glyphs(7 * 5, Pixel { 0, 0, 0, 0 });
        for (int y = 0; y < 5; ++y)
            for (int x : { 0, 1, 3, 4, 5 })
                glyphs[size_t(y * 7 + x)] = { 255, 255, 255, 255 };
        ASSERT_TRUE(writePng(file("glyphs.png"), 7, 5, glyphs));
        {
            std::ofstream out(m_folder / "screen.xui");
            out << Screen;
        }
        // The folder library lists its files when it opens.
        ASSERT_TRUE(ResourceLibrary::instance().open(m_folder.string()));
        m_document = loadDocument("screen.xui");
        ASSERT_TRUE(m_document);
        SDL_FillRect(m_canvas.surface(), nullptr, SDL_MapRGBA(m_canvas.surface()->format, 255, 255, 255, 255));
    }

    void TearDown() override
    {
        m_document.reset();
        ResourceLibrary::instance().close();
        std::filesystem::remove_all(m_folder);
    }

    std::string file(const char* name) const { return (m_folder / name).string(); }

    void frame()
    {
        runUpdatePass(*m_document, 0.033f);
        runInvalidationPass(*m_document);
        if (m_document->hasInvalidAreas())
            runRenderPass(*m_document, m_canvas);
    }

    Colour at(int x, int y) const
    {
        return { m_canvas.channelAt(x, y, 0), m_canvas.channelAt(x, y, 1), m_canvas.channelAt(x, y, 2) };
    }

    void paintCanvasWhite()
    {
        // The painter leaves its last clip on the surface; the fill must cover everything.
        SDL_SetClipRect(m_canvas.surface(), nullptr);
        SDL_FillRect(m_canvas.surface(), nullptr, SDL_MapRGBA(m_canvas.surface()->format, 255, 255, 255, 255));
    }

    std::filesystem::path m_folder;
    std::unique_ptr<Document> m_document;
    Surface m_canvas { Surface::createCanvas(800, 600) };
};

InputEvent motion(uint16_t x, uint16_t y)
{
    InputEvent event;
    event.kind = InputPointerMotion;
    event.x = x;
    event.y = y;
    return event;
}

}

TEST_F(SceneRendering, DrawsTheExactPixels)
{
    m_document->invalidateAll();
    frame();
    EXPECT_FALSE(m_document->hasInvalidAreas());
    const Colour white { 255, 255, 255 }, black { 0, 0, 0 }, blue { 0, 0, 255 };
    struct Probe {
        const char* what;
        int x, y;
        Colour expected;
    } probes[] = {
        { "background frame", 5, 5, black },
        { "image inside a container, top-left", 110, 60, blue },
        { "image inside a container, bottom-right", 149, 89, blue },
        { "left of that image", 109, 60, black },
        { "below that image", 110, 90, black },
        // Red at alpha 128 over blue: d + ((s - d) * 128 >> 8).
        { "half-transparent image over the blue one", 125, 70, { 127, 0, 127 } },
        { "its last pixel", 144, 89, { 127, 0, 127 } },
        { "blue beside it", 145, 75, blue },
        // The label's glyphs: "!" at 120-121, '"' at 122-124, "!" at 125-126, rows 105-109.
        { "first glyph", 120, 105, white },
        { "second glyph", 124, 109, white },
        { "third glyph", 126, 107, white },
        { "after the text", 127, 105, black },
        { "below the text", 120, 110, black },
        { "frame with an rgba colour", 305, 305, { 0, 127, 0 } },
        { "clear half of the picture", 405, 405, black },
        { "opaque half of the picture", 415, 405, { 0, 255, 0 } },
    };
    for (const Probe& p : probes)
        EXPECT_EQ(at(p.x, p.y), p.expected) << p.what << " at " << p.x << "," << p.y;
}

TEST_F(SceneRendering, MovingOneWidgetRedrawsOnlyItsOldAndNewAreas)
{
    m_document->invalidateAll();
    frame();
    frame(); // nothing changed: nothing is drawn
    paintCanvasWhite();
    frame();
    EXPECT_EQ(at(5, 5), (Colour { 255, 255, 255 })) << "a frame without changes draws nothing";

    auto* picture = static_cast<Image*>(Finder::findNth(m_document.get(), Image::Kind, 2));
    ASSERT_TRUE(picture);
    picture->setPosition(450, 400);
    RectList areas = m_document->invalidAreas();
    EXPECT_EQ(std::vector<Rect>(areas.begin(), areas.end()),
        (std::vector<Rect> { { 400, 400, 20, 20 }, { 450, 400, 20, 20 } }));
    frame();
    EXPECT_EQ(at(400, 400), (Colour { 0, 0, 0 })) << "the old place shows the background again";
    EXPECT_EQ(at(419, 419), (Colour { 0, 0, 0 }));
    EXPECT_EQ(at(455, 405), (Colour { 0, 0, 0 }));
    EXPECT_EQ(at(465, 405), (Colour { 0, 255, 0 }));
    for (auto [x, y] : { std::pair { 399, 400 }, { 420, 400 }, { 449, 400 }, { 470, 400 }, { 400, 420 }, { 110, 60 } })
        EXPECT_EQ(at(x, y), (Colour { 255, 255, 255 })) << "untouched at " << x << "," << y;
}

TEST_F(SceneRendering, InputReachesTheFrontMostWidgetInParentCoordinates)
{
    auto* back = static_cast<Button*>(Finder::findNth(m_document.get(), Button::Kind, 0));
    auto* front = static_cast<Button*>(Finder::findNth(m_document.get(), Button::Kind, 1));
    // Over both buttons: the later one takes it.
    EventTraversal over(motion(525, 125));
    over.run(m_document.get());
    EXPECT_TRUE(over.consumed());
    EXPECT_EQ(front->state(), 1);
    EXPECT_EQ(back->state(), 0);
    EXPECT_TRUE(m_document->hasInvalidAreas());

    // Away from the front button (local 15,15) but still over the one behind it: the front
    // one lets go and the same motion reaches the one behind.
    EventTraversal(motion(515, 115)).run(m_document.get());
    EXPECT_EQ(front->state(), 0);
    EXPECT_EQ(back->state(), 1);
}

TEST_F(SceneRendering, PickingIsPixelExact)
{
    PixelHitTester tester;
    auto* picture = static_cast<Image*>(Finder::findNth(m_document.get(), Image::Kind, 2));
    auto* background = static_cast<Frame*>(Finder::findFirst(m_document.get(), Frame::Kind));
    EXPECT_EQ(tester.pick(m_document.get(), 415, 405), picture);
    // Over the clear half the widget behind is found.
    EXPECT_EQ(tester.pick(m_document.get(), 405, 405), background);
    // Images in containers are tested in their parent's coordinates.
    auto* blue = static_cast<Image*>(Finder::findNth(m_document.get(), Image::Kind, 0));
    auto* half = static_cast<Image*>(Finder::findNth(m_document.get(), Image::Kind, 1));
    EXPECT_EQ(tester.pick(m_document.get(), 112, 62), blue);
    EXPECT_EQ(tester.pick(m_document.get(), 126, 71), half);
    // Hidden widgets are not hit.
    picture->clearFlags(FlagRender);
    EXPECT_EQ(tester.pick(m_document.get(), 415, 405), background);
    // A depth limit of 1 reaches only the document's own items: the container is found
    // because its rectangle holds the point, though none of its children is searched.
    Element* outer = Finder::findFirst(m_document.get(), Container::Kind);
    EXPECT_EQ(tester.pick(m_document.get(), 126, 71, 1), outer);
    EXPECT_EQ(tester.pick(m_document.get(), 126, 71, 0), nullptr);
    EXPECT_EQ(tester.pick(nullptr, 0, 0), nullptr);
    // Started on a container, the pick never answers that container itself.
    EXPECT_EQ(tester.pick(outer, 105, 55), nullptr);
    EXPECT_EQ(tester.pick(outer, 112, 62), blue);
}
