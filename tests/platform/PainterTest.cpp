/*
 * Checks a painter's clip, origin, shapes and text by drawing on small canvases and looking at the
 * pixels that result. The painter holds its clip in coordinates relative to its origin and applies
 * it to the SDL surface in canvas coordinates. These two can differ for a while: popping restores
 * the painter's clip, but drawing keeps to the last applied one until something applies it again.
 * Many tests therefore compare painter.clip() with the surface's own clip and with the inked area.
 */
#include "platform/Painter.h"

#include "platform/Font.h"
#include "platform/Surface.h"

#include "PixelSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillory;
using namespace quillory::test;

namespace {

// An SDL clip without area may have any position, so each such clip becomes the default Rect and
// can be compared directly.
Rect sdlClip(const Surface& s)
{
    const SDL_Rect& r = s.surface()->clip_rect;
    if (r.w == 0 || r.h == 0)
        return {};
    return { r.x, r.y, r.w, r.h };
}

// The bounding box of the pixels whose alpha is not 0.
Rect inkedArea(const Surface& s)
{
    // Begins empty and grows by one pixel at a time, so a canvas without ink gives an empty box.
    Rect area;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            if (s.channelAt(x, y, 3) != 0)
                area = area.united({ x, y, 1, 1 });
    return area;
}

SDL_Surface* opaqueBlock(int w, int h)
{
    SDL_Surface* s = Surface::createCanvas(w, h);
    fill(s, { 255, 0, 0, 255 });
    return s;
}

// A font whose glyphs 'A' and 'V' are 4 and 3 columns wide, in a strip 8 high.
struct TestFont {
    // Glyph numbers are codes less 33, so 'A' is glyph 32 and 'V' glyph 53; one-column glyphs fill
    // the places before and between them.
    TestFont()
    {
        std::string columns;
        for (int glyph = 0; glyph < 'A' - 33; ++glyph)
            columns += "#.";
        columns += "####.";
        for (int glyph = 'A' + 1; glyph < 'V'; ++glyph)
            columns += "#.";
        columns += "###.";
        SDL_Surface* s = Surface::createCanvas(int(columns.size()), 8);
        for (int x = 0; x < int(columns.size()); ++x)
            for (int y = 0; y < 8; ++y)
                setPixel(s, x, y, columns[size_t(x)] == '#' ? 0xFFFFFFFFu : 0u);
        texture.replace(s);
        // The strip has to be in place first, since setTexture scans its pixels. The font keeps
        // pointing at this member, so a copied TestFont would still use the original's texture.
        font.setTexture(&texture);
    }
    Surface texture;
    Font font;
};

}

TEST(Painter, NothingIsDrawnBeforeTheFirstClip)
{
    Surface canvas(Surface::createCanvas(8, 8));
    Painter painter(canvas);
    // The reported clip already covers the canvas, but it hasn't been applied, so isClipEmpty is
    // still true and drawing is refused.
    EXPECT_EQ(painter.clip(), (Rect { 0, 0, 8, 8 }));
    EXPECT_TRUE(painter.isClipEmpty());
    painter.fillRect({ 0, 0, 8, 8 });
    EXPECT_TRUE(inkedArea(canvas).isEmpty());
    painter.setClip({ 0, 0, 8, 8 });
    painter.fillRect({ 0, 0, 8, 8 });
    EXPECT_EQ(inkedArea(canvas), (Rect { 0, 0, 8, 8 }));
}

TEST(Painter, ClipArithmetic)
{
    // clip is what the painter reports and applied what the surface holds. {2, 2, 10, 10} cut with
    // {8, 0, 20, 5} spans x 8 to 12 and y 2 to 5, hence {8, 2, 4, 3}. empty looks only at the
    // painter's clip: the one at x 65538 has area, though none of it is on the canvas. Cut to 16
    // bits, 65538 would become 2 and land on it.
    struct Case {
        Rect start;
        Rect intersectWith;
        Rect clip;
        Rect applied;
        bool empty;
    } cases[] = {
        // A rectangle without area leaves the clip as it was.
        { { 2, 2, 10, 10 }, { 4, 4, 0, 5 }, { 2, 2, 10, 10 }, { 2, 2, 10, 10 }, false },
        { { 2, 2, 10, 10 }, { 4, 4, 5, -1 }, { 2, 2, 10, 10 }, { 2, 2, 10, 10 }, false },
        { { 2, 2, 10, 10 }, { 8, 0, 20, 5 }, { 8, 2, 4, 3 }, { 8, 2, 4, 3 }, false },
        { { 2, 2, 10, 10 }, { 30, 30, 5, 5 }, { 30, 30, 0, 0 }, {}, true },
        // The target's clip is the clip cut to the target.
        { { -5, 10, 40, 40 }, { -100, -100, 1000, 1000 }, { -5, 10, 40, 40 }, { 0, 10, 16, 6 },
            false },
        // Far off the canvas, beyond SDL's 16-bit fields: nothing wraps back onto it.
        { { 65538, 2, 4, 4 }, { -100, -100, 100000, 1000 }, { 65538, 2, 4, 4 }, {}, false },
    };
    for (const Case& c : cases) {
        Surface canvas(Surface::createCanvas(16, 16));
        Painter painter(canvas);
        painter.setClip(c.start);
        painter.intersectClip(c.intersectWith);
        EXPECT_EQ(painter.clip(), c.clip) << c.intersectWith.x;
        EXPECT_EQ(sdlClip(canvas), c.applied) << c.intersectWith.x;
        EXPECT_EQ(painter.isClipEmpty(), c.empty) << c.intersectWith.x;
        // Fills the whole canvas, so the ink left shows exactly what the clip let through.
        painter.fillRect({ 0, 0, 16, 16 });
        EXPECT_EQ(inkedArea(canvas), c.empty ? Rect {} : c.applied) << c.intersectWith.x;
    }

    Surface canvas(Surface::createCanvas(16, 16));
    Painter painter(canvas);
    // A negative width becomes 0, while the position and height are kept.
    painter.setClip({ 3, 3, -4, 5 });
    EXPECT_EQ(painter.clip(), (Rect { 3, 3, 0, 5 }));
    EXPECT_TRUE(painter.isClipEmpty());
}

TEST(Painter, PoppedClipWaitsForTheNextApplication)
{
    Surface canvas(Surface::createCanvas(16, 16));
    Painter painter(canvas);
    painter.setClip({ 0, 0, 16, 16 });
    painter.pushClip();
    painter.setClip({ 2, 2, 3, 3 });
    painter.popClip();
    EXPECT_EQ(painter.clip(), (Rect { 0, 0, 16, 16 }));
    // The surface still has the inner clip after the pop, so the fill below is held to it.
    EXPECT_EQ(sdlClip(canvas), (Rect { 2, 2, 3, 3 }));
    painter.fillRect({ 0, 0, 16, 16 });
    EXPECT_EQ(inkedArea(canvas), (Rect { 2, 2, 3, 3 }));
    // A move by nothing changes no coordinates but applies the clip again.
    painter.translate(0, 0);
    EXPECT_EQ(sdlClip(canvas), (Rect { 0, 0, 16, 16 }));

    // The empty state follows the applied clip too.
    painter.pushClip();
    // This clip lies off the current one, so it is empty, and the pop alone doesn't make drawing
    // possible again.
    painter.intersectClip({ 40, 40, 2, 2 });
    painter.popClip();
    EXPECT_TRUE(painter.isClipEmpty());
    painter.setClip(painter.clip());
    EXPECT_FALSE(painter.isClipEmpty());

    // Popping more than was pushed changes nothing.
    painter.popClip();
    painter.popOrigin();
    EXPECT_EQ(painter.clip(), (Rect { 0, 0, 16, 16 }));
    EXPECT_EQ(painter.origin().x, 0);
}

TEST(Painter, OriginMovesDrawingAndKeepsTheClipOnTheCanvas)
{
    Surface canvas(Surface::createCanvas(32, 16));
    Surface block(opaqueBlock(3, 2));
    Painter painter(canvas);
    painter.setClip({ 4, 0, 20, 16 });
    painter.translate(10, 0);
    // The clip stays put on the canvas, so its x relative to the new origin is 4 - 10 = -6.
    EXPECT_EQ(painter.clip(), (Rect { -6, 0, 20, 16 }));
    EXPECT_EQ(sdlClip(canvas), (Rect { 4, 0, 20, 16 }));
    painter.blit(block, block.bounds(), 0, 0);
    EXPECT_EQ(inkedArea(canvas), (Rect { 10, 0, 3, 2 }));

    // Nested origins: popOrigin restores the outer one and re-expresses the clip.
    {
        Painter::OriginSaver saved(painter);
        painter.translate(5, 5);
        EXPECT_EQ(painter.origin().x, 15);
        // Moves add up: the origin is now (15, 5), and the clip becomes -6 - 5 = -11 and 0 - 5 =
        // -5.
        EXPECT_EQ(painter.clip(), (Rect { -11, -5, 20, 16 }));
        painter.fillRect({ 0, 0, 1, 1 });
        EXPECT_EQ(canvas.channelAt(15, 5, 3), 255);
        EXPECT_EQ(canvas.channelAt(14, 5, 3), 0);
    }
    EXPECT_EQ(painter.origin().x, 10);
    EXPECT_EQ(painter.origin().y, 0);
    EXPECT_EQ(painter.clip(), (Rect { -6, 0, 20, 16 }));

    // Blits are cut at the clip.
    painter.blit(block, block.bounds(), 12, 10);
    // The block covers canvas columns 22 to 24, and the clip ends before 4 + 20 = 24, so its last
    // column is cut off.
    EXPECT_EQ(canvas.channelAt(22, 10, 3), 255);
    EXPECT_EQ(canvas.channelAt(23, 10, 3), 255);
    EXPECT_EQ(canvas.channelAt(24, 10, 3), 0);

    {
        Painter::ClipSaver saved(painter);
        painter.setClip({ 0, 0, 1, 1 });
    }
    EXPECT_EQ(painter.clip(), (Rect { -6, 0, 20, 16 }));

    // A scoped clip narrows the clip in origin coordinates for its scope only, nested ones
    // included; the restored clip waits for the next application, as after popClip.
    {
        Painter::ScopedClip outer(painter, { 0, 0, 8, 8 });
        EXPECT_EQ(painter.clip(), (Rect { 0, 0, 8, 8 }));
        EXPECT_EQ(sdlClip(canvas), (Rect { 10, 0, 8, 8 }));
        {
            Painter::ScopedClip inner(painter, { 4, 4, 10, 10 });
            // {4, 4, 10, 10} is cut to the outer {0, 0, 8, 8}, leaving 4 by 4; the inner scope
            // can't widen the outer one.
            EXPECT_EQ(painter.clip(), (Rect { 4, 4, 4, 4 }));
        }
        EXPECT_EQ(painter.clip(), (Rect { 0, 0, 8, 8 }));
    }
    EXPECT_EQ(painter.clip(), (Rect { -6, 0, 20, 16 }));
    // The inner clip was the last one applied: 4 + 10 = 14 across and 4 down on the canvas.
    EXPECT_EQ(sdlClip(canvas), (Rect { 14, 4, 4, 4 }));
}

TEST(Painter, RectanglesInColourAndAlpha)
{
    Surface canvas(Surface::createCanvas(10, 10));
    Painter painter(canvas);
    painter.setClip({ 0, 0, 10, 10 });
    painter.pushOrigin();
    painter.translate(1, 1);
    painter.setColour(10, 20, 30);
    // Draws an outline only. Moved by the origin it covers x 2 to 5 and y 2 to 4, so (5, 4) is its
    // far corner and (3, 3) inside it stays clear.
    painter.drawRect({ 1, 1, 4, 3 });
    EXPECT_EQ(inkedArea(canvas), (Rect { 2, 2, 4, 3 }));
    EXPECT_EQ(canvas.channelAt(2, 2, 2), 30);
    EXPECT_EQ(canvas.channelAt(5, 4, 0), 10);
    EXPECT_EQ(canvas.channelAt(3, 3, 3), 0);

    // Nothing for rectangles without area.
    Surface other(Surface::createCanvas(10, 10));
    Painter second(other);
    second.setClip({ 0, 0, 10, 10 });
    second.fillRect({ 5, 5, 0, 3 });
    second.drawRect({ 5, 5, 3, 0 });
    second.fillRect({ 5, 5, -2, -2 });
    EXPECT_TRUE(inkedArea(other).isEmpty());

    // Channels are limited to 0 to 255, so 300 gives 255 and -4 gives 0.
    second.setColour(300, -4, 128);
    second.setAlpha(255);
    second.fillRect({ 0, 0, 2, 2 });
    EXPECT_EQ(rgbaAt(other.surface(), 1, 1), (Rgba { 255, 0, 128, 255 }));
}

TEST(Painter, DrawTextAlignsKernsAndFades)
{
    TestFont test;
    test.font.addKerning('A', 'V', -2.5f);
    // Both alignments start from the width 4 + 3 = 7: centred text begins at 10 - 3 = 7,
    // right-aligned at 10 - 7 = 3. As kerning pulls V in, right-aligned "AV" ends 2 columns short
    // of x. A character without a glyph takes no room but stands between A and V, so the pair
    // isn't kerned.
    struct Case {
        const char* text;
        int alignment;
        Rect inked;
    } cases[] = {
        // "A" is 4 wide; "V" starts 4 - 2 = 2 columns later and is 3 wide.
        { "A", 0, { 10, 2, 4, 8 } },
        { "AV", 0, { 10, 2, 5, 8 } },
        { "VA", 0, { 10, 2, 7, 8 } },
        // Centred and right alignment use the measured width, kerning not included.
        { "AV", 1, { 7, 2, 5, 8 } },
        { "AV", 2, { 3, 2, 5, 8 } },
        { "A\xC8V", 0, { 10, 2, 7, 8 } },
        { "", 2, {} },
    };
    for (const Case& c : cases) {
        Surface canvas(Surface::createCanvas(32, 16));
        Painter painter(canvas);
        painter.setClip({ 0, 0, 32, 16 });
        painter.setFont(&test.font);
        painter.setTextAlignment(c.alignment);
        painter.setTextVerticalAlignment(0);
        painter.drawText(c.text, 10, 10);
        EXPECT_EQ(inkedArea(canvas), c.inked) << c.text << " " << c.alignment;
    }

    // Measuring draws nothing and needs no clip, but without a font the width is 0.
    Painter measuring(test.texture);
    EXPECT_EQ(measuring.measureText("AV"), 0);
    measuring.setFont(&test.font);
    EXPECT_EQ(measuring.measureText("AV"), 7);
    // 4 for A, 4 for the space (half the strip height of 8) and 3 for V; the last code adds
    // nothing.
    EXPECT_EQ(measuring.measureText("A V\xC8"), 11);

    // The text alpha becomes the texture's per-surface alpha and scales the ink.
    Surface canvas(Surface::createCanvas(32, 16));
    Painter painter(canvas);
    painter.setClip({ 0, 0, 32, 16 });
    painter.setFont(&test.font);
    painter.setTextAlpha(128);
    painter.setTextVerticalAlignment(3);
    painter.drawText("A", 0, 0);
    // The alpha stays on the shared texture after drawing, so later drawing from this texture
    // starts with it in place.
    EXPECT_EQ(test.texture.surface()->format->alpha, 128);
    // White at about half strength over a blank canvas; 126 is the exact result of the integer
    // blend, so a different blending path can fail here.
    EXPECT_EQ(canvas.channelAt(0, 0, 0), 126);
    EXPECT_EQ(canvas.channelAt(0, 0, 3), 255);

    // No font, or an empty clip: nothing.
    Surface blank(Surface::createCanvas(8, 8));
    Painter fontless(blank);
    fontless.setClip({ 0, 0, 8, 8 });
    fontless.drawText("AV", 0, 0);
    // The font is set now, so only the clip of width 0 holds the second text back.
    fontless.setFont(&test.font);
    fontless.setClip({ 0, 0, 0, 8 });
    fontless.drawText("AV", 0, 0);
    EXPECT_TRUE(inkedArea(blank).isEmpty());
}
