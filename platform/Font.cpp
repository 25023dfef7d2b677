/*
 * Cuts a strip texture into glyphs, then measures and draws characters from the result.
 * setTexture() runs scan(), which records where each run of inked columns starts and how wide it
 * is; advance() and drawGlyph() look these up by character code, and drawGlyph() hands the
 * matching piece of the strip to the painter. Spacing and kerning pairs survive a change of
 * texture, but the space width and baseline offset are overwritten by it, so they have to be set
 * after the texture.
 */
#include "platform/Font.h"

#include "platform/ArrayGrowth.h"
#include "platform/Painter.h"
#include "platform/PixelAccess.h"
#include "platform/Surface.h"

#include <SDL/SDL.h>

#include <cmath>
#include <cstring>

namespace quillory {

namespace {

// A scaled width truncated towards zero; values that no pixel count can reach saturate
// instead of overflowing.
int32_t truncated(float value)
{
    // NaN fails both range tests below and would reach the cast, which is undefined for it, so it
    // is caught first.
    if (std::isnan(value))
        return 0;
    // 2147483520 is the largest float below 2^31; the next one up no longer fits an int32_t.
    if (value >= 2147483520.0f)
        return INT32_MAX;
    if (value <= -2147483520.0f)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Pixels at or below this alpha count as empty when the glyphs are cut out.
constexpr uint32_t BlankAlpha = 4;

}

Font::Font()
    : Resource(Kind)
{
}

void Font::setTexture(Surface* texture)
{
    m_texture = texture;
    scan();
}

void Font::scan()
{
    // Everything is cleared before the checks, so a missing or unreadable texture leaves a font of
    // zero-width glyphs instead of the previous texture's measurements.
    m_glyphStart.fill(0);
    m_glyphWidth.fill(0);
    m_spaceWidth = 0;
    m_baselineOffset = 0;
    if (!m_texture || !m_texture->surface())
        return;
    SDL_Surface* surface = m_texture->surface();
    PixelAccess access(surface);
    if (!access.ready())
        return;

    // For 4-byte pixels the alpha is read straight from the top byte of the pixel value; other
    // formats go through the slower channelAt().
    const bool packed = surface->format->BytesPerPixel == 4;
    auto columnIsBlank = [&](int x) {
        for (int y = 0; y < surface->h; ++y) {
            uint32_t alpha;
            if (packed) {
                uint32_t pixel;
                std::memcpy(&pixel,
                    static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch + x * 4,
                    sizeof pixel);
                alpha = pixel >> 24;
            } else {
                alpha = m_texture->channelAt(x, y, 3);
            }
            if (alpha > BlankAlpha)
                return false;
        }
        return true;
    };

    // With ink in columns 1 to 3 and blanks at 0 and 4, the glyph starts at 1 and gets width 4 - 1
    // = 3. Runs are numbered from left to right, so a blank column inside one character's image
    // would split it and shift every later character by one.
    int glyph = 0;
    bool inRun = false;
    for (int x = 0; x < surface->w; ++x) {
        bool blank = columnIsBlank(x);
        if (!blank && !inRun) {
            if (glyph >= MaxGlyphs)
                break;
            m_glyphStart[glyph] = x;
            inRun = true;
        } else if (blank && inRun) {
            m_glyphWidth[glyph] = x - m_glyphStart[glyph];
            ++glyph;
            inRun = false;
        }
    }
    // A run that reaches the right edge never meets its closing blank column and keeps
    // width 0: texture strips end with a blank column.
    m_spaceWidth = surface->h / 2;
}

void Font::addKerning(char first, char second, float value)
{
    appendDoubling(m_kerning, { first, second, value });
}

int Font::glyphIndex(char character)
{
    // The cast makes bytes from 0x80 up negative even where plain char is unsigned, so they give
    // -1. 'A' (65) gives 32, and the highest code, 127, gives 94, well inside the arrays.
    int code = static_cast<signed char>(character);
    return code >= 33 ? code - 33 : -1;
}

int32_t Font::advance(char character) const
{
    if (static_cast<signed char>(character) == 32)
        return truncated(static_cast<float>(m_spaceWidth) * m_spacing);
    int glyph = glyphIndex(character);
    if (glyph < 0)
        return 0;
    // A glyph 7 pixels wide with spacing 1.5 advances 10.5, cut to 10.
    return truncated(static_cast<float>(m_glyphWidth[glyph]) * m_spacing);
}

int32_t Font::advance(char character, int32_t& height) const
{
    // The parameter hides the method of the same name, hence the explicit this.
    height = this->height();
    return advance(character);
}

int32_t Font::height() const
{
    return m_texture ? m_texture->height() : 0;
}

float Font::kerning(char first, char second) const
{
    // The first match wins, so adding a pair a second time does not change its adjustment.
    for (const KerningPair& pair : m_kerning) {
        if (pair.first == first && pair.second == second)
            return pair.adjustment;
    }
    return 0.0f;
}

void Font::drawGlyph(Painter& painter, char character, int32_t x, int32_t y, int32_t alignment,
    int32_t verticalAlignment) const
{
    if (!m_texture || !m_texture->surface())
        return;
    int glyph = glyphIndex(character);
    if (glyph < 0)
        return;
    // Alignment uses the glyph's own width, without the spacing that advance() applies.
    const int32_t width = m_glyphWidth[glyph];
    const int32_t textureHeight = m_texture->height();
    if (alignment == 1)
        x -= width / 2;
    else if (alignment == 2)
        x -= width;
    // With a texture 20 high, a baseline offset of 4 and y = 100, the top edge lands at 80 for the
    // bottom line, 84 for the baseline and 90 for the middle.
    switch (verticalAlignment) {
    case 0:
        y -= textureHeight;
        break;
    case 1:
        y += m_baselineOffset - textureHeight;
        break;
    case 2:
        y -= textureHeight / 2;
        break;
    default:
        break;
    }
    painter.blit(*m_texture, Rect(m_glyphStart[glyph], 0, width, textureHeight), x, y);
}

int32_t Font::glyphStart(int index) const
{
    return index >= 0 && index < MaxGlyphs ? m_glyphStart[index] : 0;
}

int32_t Font::glyphWidth(int index) const
{
    return index >= 0 && index < MaxGlyphs ? m_glyphWidth[index] : 0;
}

}
