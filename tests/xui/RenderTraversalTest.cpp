/*
 * Runs the invalidation and render passes over small scenes and checks what was drawn, where and
 * how often. Coloured widgets record the clip they are rendered with, so a test can tell from the
 * records which areas were redrawn and from the canvas which pixels changed. Areas start out in
 * document coordinates and reach a widget relative to its parent's corner, and many of the
 * expected numbers are that conversion. The last test reads the same path back as trace lines from
 * the diagnostic log.
 */
#include "RectPrinting.h"
#include "platform/DiagnosticLog.h"
#include "platform/Painter.h"
#include "platform/Surface.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/FramePasses.h"
#include "xui/RenderTraversal.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace quillory;

namespace {

// Fills its rectangle with one opaque colour and records the clip of every render.
struct Swatch : Widget {
    uint8_t red, green, blue;
    // One entry per render call, in drawing order. Tests clear it between frames to see just the
    // later draws.
    std::vector<Rect> clips;
    Swatch(Rect rect, uint8_t r, uint8_t g, uint8_t b)
        : Widget(7), red(r), green(g), blue(b)
    {
        setRect(rect, Notify::No);
    }
    void render(Painter& painter) override
    {
        clips.push_back(painter.clip());
        painter.setColour(red, green, blue);
        painter.setAlpha(255);
        painter.fillRect(rect());
    }
};

// The automatic bounds are off, so a panel keeps the rectangle it is given whatever its children
// cover. The counter shows how often the overlay step ran.
struct Panel : Container {
    int overlays { 0 };
    explicit Panel(Rect rect)
    {
        setAutoBounds(false, false, false, false);
        setRect(rect, Notify::No);
    }
    void renderOverlay(Painter&) override { ++overlays; }
};

// Packs the channels as 0xRRGGBB, so pixels compare directly with hexadecimal literals.
uint32_t rgbAt(const Surface& canvas, int x, int y)
{
    return uint32_t(canvas.channelAt(x, y, 0)) << 16 | uint32_t(canvas.channelAt(x, y, 1)) << 8
        | canvas.channelAt(x, y, 2);
}

struct Scene {
    Surface canvas { Surface::createCanvas(800, 600) };
    Document document;

    // Starts from black, so a pixel nobody drew reads as 0.
    Scene() { SDL_FillRect(canvas.surface(), nullptr, 0); }

    // Rendering comes after invalidation and is skipped when the document has no invalid areas.
    void frame()
    {
        runInvalidationPass(document);
        if (document.hasInvalidAreas())
            runRenderPass(document, canvas);
    }
};

}

TEST(RenderTraversal, DrawsOnlyInvalidAreasInContainerCoordinates)
{
    Scene scene;
    auto* panel = new Panel({ 100, 100, 300, 300 });
    scene.document.add(panel);
    auto* swatch = new Swatch({ 10, 10, 50, 50 }, 255, 0, 0);
    panel->add(swatch);
    // Only part of the swatch is invalid: drawing is clipped to it.
    scene.document.addInvalidRect({ 105, 105, 20, 20 });
    // The invalid area covers 105-124 and the swatch starts at 110 on the canvas, so 110-124 is
    // drawn, 15 pixels each way. Less the panel's corner at 100, that is the clip 10,10 15x15.
    scene.frame();

    EXPECT_EQ(rgbAt(scene.canvas, 110, 110), 0xFF0000u);
    EXPECT_EQ(rgbAt(scene.canvas, 124, 124), 0xFF0000u);
    EXPECT_EQ(rgbAt(scene.canvas, 125, 125), 0u) << "outside the invalid area";
    EXPECT_EQ(rgbAt(scene.canvas, 109, 109), 0u) << "outside the swatch";
    ASSERT_EQ(swatch->clips.size(), 1u);
    // The clip is relative to the painter's origin, the panel's corner.
    EXPECT_EQ(swatch->clips[0], (Rect { 10, 10, 15, 15 }));
    EXPECT_FALSE(scene.document.hasInvalidAreas());
    EXPECT_TRUE(swatch->pendingAreas().isEmpty());
    EXPECT_EQ(panel->overlays, 1);
}

TEST(RenderTraversal, OneRenderPerPendingArea)
{
    Scene scene;
    auto* swatch = new Swatch({ 0, 0, 100, 100 }, 0, 255, 0);
    scene.document.add(swatch);
    // These two areas lie far enough apart to remain separate entries, so the swatch is rendered
    // twice and pixel 20,20 between them stays black.
    scene.document.addInvalidRect({ 0, 0, 10, 10 });
    scene.document.addInvalidRect({ 50, 50, 10, 10 });
    scene.frame();
    EXPECT_EQ(swatch->clips, (std::vector<Rect> { { 0, 0, 10, 10 }, { 50, 50, 10, 10 } }));
    EXPECT_EQ(rgbAt(scene.canvas, 20, 20), 0u);

    // Without clipping each render is unclipped.
    swatch->clips.clear();
    // The invalid area still ends at pixel 9, but the whole swatch is painted, which is why 20,20
    // turns green this time.
    swatch->setClipToArea(false);
    scene.document.addInvalidRect({ 0, 0, 10, 10 });
    scene.frame();
    EXPECT_EQ(rgbAt(scene.canvas, 20, 20), 0x00FF00u);
}

TEST(RenderTraversal, HiddenWidgetsAreNotDrawnAndLaterOnesDrawOnTop)
{
    Scene scene;
    auto* below = new Swatch({ 0, 0, 50, 50 }, 255, 0, 0);
    auto* above = new Swatch({ 25, 25, 50, 50 }, 0, 0, 255);
    auto* hidden = new Swatch({ 0, 0, 100, 100 }, 0, 255, 0);
    scene.document.add(below);
    scene.document.add(above);
    scene.document.add(hidden);
    // This widget was added last and covers both others, so drawing it by mistake would turn every
    // probed pixel green.
    hidden->clearFlags(FlagRender);
    hidden->addPendingAreas(RectList(hidden->rect()));
    scene.document.invalidateAll();
    scene.frame();
    // Pixel 30,30 lies in both visible swatches and takes the colour of the later one; 90,90 lies
    // only in the hidden one.
    EXPECT_EQ(rgbAt(scene.canvas, 10, 10), 0xFF0000u);
    EXPECT_EQ(rgbAt(scene.canvas, 30, 30), 0x0000FFu);
    EXPECT_EQ(rgbAt(scene.canvas, 90, 90), 0u);
    EXPECT_TRUE(hidden->clips.empty());
    EXPECT_EQ(hidden->pendingAreas().count(), 1u) << "pending areas of hidden widgets are left alone";
}

TEST(RenderTraversal, MovingOneWidgetRedrawsOnlyItsOldAndNewAreas)
{
    Scene scene;
    auto* panel = new Panel({ 200, 100, 400, 400 });
    scene.document.add(panel);
    auto* still = new Swatch({ 0, 0, 400, 400 }, 0, 0, 80);
    auto* mover = new Swatch({ 10, 10, 20, 20 }, 255, 255, 0);
    auto* far = new Swatch({ 300, 300, 20, 20 }, 0, 255, 255);
    panel->add(still);
    panel->add(mover);
    panel->add(far);
    scene.document.invalidateAll();
    scene.frame();
    // Forgets the first full draw, so the records below belong to the second frame alone.
    still->clips.clear();
    mover->clips.clear();
    far->clips.clear();

    // On the canvas the mover goes from 210,110 to 300,110. The 70 columns between the two places
    // keep the areas from merging.
    mover->setPosition(100, 10);
    EXPECT_EQ(scene.document.invalidAreas().count(), 2u);
    scene.frame();
    // The background is redrawn in exactly the two areas, the mover in its new one, and the
    // far widget not at all.
    EXPECT_EQ(still->clips, (std::vector<Rect> { { 10, 10, 20, 20 }, { 100, 10, 20, 20 } }));
    EXPECT_EQ(mover->clips, (std::vector<Rect> { { 100, 10, 20, 20 } }));
    EXPECT_TRUE(far->clips.empty());
    EXPECT_EQ(rgbAt(scene.canvas, 215, 115), 0x000050u);
    EXPECT_EQ(rgbAt(scene.canvas, 305, 115), 0xFFFF00u);
}

TEST(RenderTraversal, NothingOutsideADocument)
{
    Surface canvas(Surface::createCanvas(10, 10));
    // The painter and its clip are set by hand, as there is no document to run the passes on. The
    // clip covers the whole swatch, so clipping cannot be what keeps it from being drawn.
    Painter painter(canvas);
    painter.setClip({ 0, 0, 10, 10 });
    Container loose;
    auto* swatch = new Swatch({ 0, 0, 10, 10 }, 255, 0, 0);
    loose.add(swatch);
    RenderTraversal(painter).run(&loose);
    EXPECT_TRUE(swatch->clips.empty());
}

TEST(RenderTraversal, TraceLinesGoToTheDiagnosticLogOnlyWhenSwitchedOn)
{
    std::string path = std::string(QUILLORY_BINARY_DIR) + "/render-trace-test.log";
    std::remove(path.c_str());
    // Opens the file afresh on each call. If it does not exist, the loop never runs and the result
    // is empty, which is what the check with logging off relies on.
    auto readLines = [&] {
        std::vector<std::string> lines;
        std::ifstream in(path);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    };

    Scene scene;
    auto* panel = new Panel({ 100, 100, 300, 300 });
    scene.document.add(panel);
    auto* swatch = new Swatch({ 10, 10, 50, 50 }, 255, 0, 0);
    panel->add(swatch);
    // Drops the areas left from building the scene, so the trace holds only the requests made
    // below.
    scene.document.validate();

    // Off by default, and a path alone does not switch it on.
    DiagnosticLog::setPath(path);
    swatch->invalidate({ 0, 0, 20, 20 });
    scene.frame();
    EXPECT_TRUE(readLines().empty());

    DiagnosticLog::setEnabled(true);
    // The area is given in the panel's coordinates: 0,0 20x20 lies at 100,100 on the canvas, and
    // only its part over the swatch, 110,110 10x10, is kept. The render lines then show it
    // relative to the panel as 10,10 10x10.
    swatch->invalidate({ 0, 0, 20, 20 });
    scene.frame();
    // Belongs to no document, so its requests are traced but lead nowhere. The constructor number
    // decides the name in the trace: 9 gives "label", the swatch's 7 gives "frame".
    Widget orphan(9);
    orphan.setRect({ 0, 0, 5, 5 }, Notify::No);
    orphan.invalidateSelf();
    // The log settings are shared by the whole process, so they are put back before the lines are
    // checked.
    DiagnosticLog::setEnabled(false);
    DiagnosticLog::setPath("");
    EXPECT_EQ(readLines(),
        (std::vector<std::string> {
            "  invalidate rect: frame",
            "      local: 0,0 20,20",
            "      world: 110,110 10,10",
            "  document invalid areas:",
            "      110,110 10,10",
            "rendering: container 100,100 300,300",
            "render: 110,110 10,10",
            "  clip: 110,110 10,10",
            "    done.",
            "rendering: frame 10,10 50,50",
            "render: 10,10 10,10",
            "  clip: 10,10 10,10",
            "    done.",
            "DOCUMENT VALIDATE",
            // Once from placing the widget, once from the explicit request.
            "  invalidate rect: label",
            "  no document found!",
            "  invalidate rect: label",
            "  no document found!",
        }));
    std::remove(path.c_str());
}
