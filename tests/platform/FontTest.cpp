/*
 * Checks how a font cuts a glyph strip into glyphs by its blank columns, then measures, kerns and
 * draws with them. The tests build small strips from strings, give them to a font, and compare
 * glyph positions, advances or the pixels left on a canvas. Glyph 0 belongs to '!', code 33, and
 * later codes follow in order. Setting a texture resets the baseline offset and space width, so
 * tests that need other values set them afterwards.
 */
#include "platform/Font.h"

#include "platform/Painter.h"
#include "platform/Surface.h"

#include "PixelSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillory;
using namespace quillory::test;

namespace {

// A glyph strip from a picture of its columns: '#' a column of opaque white, '.' an empty
// column, '4' a column whose alpha is 4 (still blank), '5' alpha 5 (ink), and 'b' a column
// with ink only in its bottom pixel.
Surface* stripFromColumns(const std::string& columns, int height)
{
    SDL_Surface* s = Surface::createCanvas(int(columns.size()), height);
    for (int x = 0; x < int(columns.size()); ++x) {
        for (int y = 0; y < height; ++y) {
            int alpha = 0;
            switch (columns[size_t(x)]) {
            case '#': alpha = 255; break;
            case '4': alpha = 4; break;
            case '5': alpha = 5; break;
            case 'b': alpha = y == height - 1 ? 255 : 0; break;
            default: break;
            }
            // Blank pixels are white too, so only alpha can tell ink from a gap.
            setPixel(s, x, y, pack(s, { 255, 255, 255, alpha }));
        }
    }
    // The caller owns the result; the tests hold it in a unique_ptr that outlives its use by the
    // font.
    return new Surface(s);
}

struct Glyph {
    int start, width;
};

}

TEST(Font, ScanCutsRunsOfInkedColumns)
{
    // In "#.##..###." ink covers columns 0, 2 to 3 and 6 to 8, giving starts 0, 2, 6 and widths 1,
    // 2, 3. Alpha 4 splits a run as a gap does, while a single inked pixel at the bottom is enough
    // to make a glyph.
    struct Case {
        const char* columns;
        std::vector<Glyph> glyphs;
    } cases[] = {
        { "#.##..###.", { { 0, 1 }, { 2, 2 }, { 6, 3 } } },
        { "..#4#.", { { 2, 1 }, { 4, 1 } } },
        { ".5.b.", { { 1, 1 }, { 3, 1 } } },
        // The last run touches the right edge: it is recorded with width 0.
        { ".##..##", { { 1, 2 }, { 5, 0 } } },
        { "....", {} },
    };
    for (const Case& c : cases) {
        std::unique_ptr<Surface> texture(stripFromColumns(c.columns, 6));
        Font font;
        // These two values are set first to show that the scan overwrites them: the offset becomes
        // 0 and the space width half the strip height, 6 / 2 = 3.
        font.setBaselineOffset(9);
        font.setSpaceWidth(11);
        font.setTexture(texture.get());
        EXPECT_EQ(font.baselineOffset(), 0);
        EXPECT_EQ(font.spaceWidth(), 3);
        for (size_t i = 0; i < c.glyphs.size(); ++i) {
            EXPECT_EQ(font.glyphStart(int(i)), c.glyphs[i].start) << c.columns << " glyph " << i;
            EXPECT_EQ(font.glyphWidth(int(i)), c.glyphs[i].width) << c.columns << " glyph " << i;
        }
        // The index after the last expected glyph must read as 0, which catches a scan that finds
        // too many.
        EXPECT_EQ(font.glyphWidth(int(c.glyphs.size())), 0) << c.columns;
        EXPECT_EQ(font.glyphStart(int(c.glyphs.size())), 0) << c.columns;
    }
}

TEST(Font, ScanKeepsAtMost256Glyphs)
{
    std::string columns;
    // Glyph i starts at column 2 * i, so the last one kept, 255, starts at 510. Glyph 256 would
    // have width 1 if it were stored.
    for (int i = 0; i < 300; ++i)
        columns += "#.";
    std::unique_ptr<Surface> texture(stripFromColumns(columns, 2));
    Font font;
    font.setTexture(texture.get());
    EXPECT_EQ(font.glyphStart(255), 510);
    EXPECT_EQ(font.glyphWidth(255), 1);
    EXPECT_EQ(font.glyphWidth(256), 0);

    // A new texture rescans from nothing; no texture leaves no glyphs.
    std::unique_ptr<Surface> other(stripFromColumns("..###.", 9));
    // The second strip has one glyph, so width 0 at index 1 shows that the old glyphs are gone.
    // The space width is 9 / 2, rounded down to 4.
    font.setTexture(other.get());
    EXPECT_EQ(font.glyphStart(0), 2);
    EXPECT_EQ(font.glyphWidth(0), 3);
    EXPECT_EQ(font.glyphWidth(1), 0);
    EXPECT_EQ(font.spaceWidth(), 4);
    font.setTexture(nullptr);
    EXPECT_EQ(font.glyphWidth(0), 0);
    EXPECT_EQ(font.spaceWidth(), 0);
    EXPECT_EQ(font.height(), 0);
}

TEST(Font, AdvanceUsesSpacingAndOnlySignedCodes33To127)
{
    // Glyphs of widths 3 ('!'), 1 ('"') and 2 ('#'), then 'A' far along: glyph 32.
    std::string columns = "###.#.##.";
    // Adds 29 one-column glyphs, numbers 3 to 31, because 'A' is code 65 and 65 - 33 = 32.
    for (int i = 3; i < 32; ++i)
        columns += "#.";
    columns += "#####.";
    std::unique_ptr<Surface> texture(stripFromColumns(columns, 7));
    Font font;
    font.setTexture(texture.get());
    font.setSpacing(1.5f);
    // Spacing is a factor, and the product is cut to a whole number: '!' gives 3 * 1.5 = 4.5, so
    // 4, and 'A' gives 5 * 1.5 = 7.5, so 7. The space is 7 / 2 = 3 wide and also gives 4. 'B'
    // would be glyph 33, which the strip lacks.
    struct Case {
        char character;
        int advance;
    } cases[] = {
        { '!', 4 }, { '"', 1 }, { '#', 3 }, { 'A', 7 }, { ' ', 4 }, { 'B', 0 },
        { '\x1f', 0 }, { '\0', 0 }, { '\x7f', 0 }, { char(128), 0 }, { char(200), 0 },
        { char(255), 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(font.advance(c.character), c.advance) << int(c.character);
    int height = 0;
    EXPECT_EQ(font.advance('A', height), 7);
    EXPECT_EQ(height, 7);

    font.setSpaceWidth(0);
    EXPECT_EQ(font.advance(' '), 0);
    // 3 * -0.5 is -1.5, which is cut towards zero to -1, not rounded down to -2.
    font.setSpacing(-0.5f);
    EXPECT_EQ(font.advance('!'), -1);
}

TEST(Font, KerningTakesTheFirstMatchingPair)
{
    // A pair is ordered, so A-V and V-A have separate values, and an unknown pair gives 0. Codes
    // above 127 can be kerned although they have no advance.
    Font font;
    EXPECT_EQ(font.kerning('A', 'V'), 0.0f);
    font.addKerning('A', 'V', -2.5f);
    font.addKerning('A', 'V', 4.0f);
    font.addKerning('V', 'A', 1.0f);
    font.addKerning(char(200), 'x', 3.0f);
    EXPECT_EQ(font.kerning('A', 'V'), -2.5f);
    EXPECT_EQ(font.kerning('V', 'A'), 1.0f);
    EXPECT_EQ(font.kerning(char(200), 'x'), 3.0f);
    EXPECT_EQ(font.kerning('A', 'A'), 0.0f);
}

TEST(Font, DrawGlyphPlacesTheGlyphByItsAlignments)
{
    // One glyph '!' of width 4 in a strip 6 high.
    std::unique_ptr<Surface> texture(stripFromColumns(".####.", 6));
    Font font;
    font.setTexture(texture.get());
    // Must follow setTexture, which sets the offset back to 0.
    font.setBaselineOffset(4);

    // Horizontally, 0 starts at x, 1 centres (10 - 4 / 2 = 8) and 2 ends at x (10 - 4 = 6).
    // Vertically, 0 puts the bottom at y (20 - 6 = 14), 2 centres (20 - 3 = 17), and both 3 and
    // the unknown -1 put the top at y. Mode 1 gives 18, which agrees with 20 - (6 - 4).
    struct Case {
        int alignment, vertical;
        int left, top;
    } cases[] = {
        { 0, 3, 10, 20 }, { 1, 3, 8, 20 }, { 2, 3, 6, 20 },
        { 0, 0, 10, 14 }, { 0, 1, 10, 18 }, { 0, 2, 10, 17 }, { 0, -1, 10, 20 },
    };
    for (const Case& c : cases) {
        Surface canvas(Surface::createCanvas(40, 40));
        Painter painter(canvas);
        // A painter draws nothing until a clip has been set, even one that covers the whole
        // canvas.
        painter.setClip({ 0, 0, 40, 40 });
        font.drawGlyph(painter, '!', 10, 20, c.alignment, c.vertical);
        // 40 lies outside the canvas, so a glyph that wasn't drawn fails the position checks as
        // well as the count.
        int left = 40;
        int top = 40;
        int count = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                if (canvas.channelAt(x, y, 3) == 255) {
                    left = std::min(left, x);
                    top = std::min(top, y);
                    ++count;
                }
            }
        }
        EXPECT_EQ(left, c.left) << c.alignment << "/" << c.vertical;
        EXPECT_EQ(top, c.top) << c.alignment << "/" << c.vertical;
        EXPECT_EQ(count, 4 * 6) << c.alignment << "/" << c.vertical;
    }

    // Codes below 33, codes 128 to 255 and glyphs the strip does not have draw nothing.
    Surface canvas(Surface::createCanvas(40, 40));
    Painter painter(canvas);
    painter.setClip({ 0, 0, 40, 40 });
    // '"' would be glyph 1, but this strip has only glyph 0.
    for (char c : { ' ', '\n', char(161), char(200), '"' })
        font.drawGlyph(painter, c, 10, 20, 0, 3);
    Font empty;
    empty.drawGlyph(painter, '!', 10, 20, 0, 3);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(canvas.channelAt(x, y, 3), 0) << x << "," << y;
}
