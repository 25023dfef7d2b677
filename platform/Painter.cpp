/*
 * Draws pictures, boxes and text on one target surface. A position given by a caller is relative
 * to the origin, while SDL needs canvas positions, so each drawing call adds the origin on the way
 * out. The clip is kept relative to the origin as well; setClip, intersectClip and translate
 * change it and pass through applyClip, which hands SDL the canvas rectangle and sets the flag
 * that lets drawing return early. Sums are made in 64 bits and narrowed only at the end.
 */
#include "platform/Painter.h"

#include "platform/AlphaBlitter.h"
#include "platform/ArrayGrowth.h"
#include "platform/BoxFill.h"
#include "platform/Font.h"
#include "platform/Surface.h"

#include <SDL/SDL.h>
#include <SDL/SDL_gfxPrimitives.h>

#include <algorithm>

namespace quillory {

namespace {

// Keeps a sum at the end of the range instead of overflowing: 2147483647 + 10 stays 2147483647.
int32_t saturated(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

// A corner of an outline or box as SDL_gfx's 16-bit coordinate. No surface reaches past
// 16383, so clamping to -1..32767 never changes which pixels are drawn.
Sint16 corner(int64_t value)
{
    // A plain cast would wrap: a left edge of 40000 would become -25536 and land on the other side
    // of the canvas, while the clamp gives 32767.
    return static_cast<Sint16>(std::clamp<int64_t>(value, -1, 32767));
}

// A kerning adjustment in whole pixels, truncated towards zero; an adjustment that is not
// a number moves nothing.
int32_t wholePixels(float adjustment)
{
    // Written as a negated range test because comparisons with NaN are false. The bounds also keep
    // the cast inside int32_t, so infinities give 0 too.
    if (!(adjustment > -1e9f && adjustment < 1e9f))
        return 0;
    return static_cast<int32_t>(adjustment);
}

// setColour and setAlpha store values as given; they are limited here on use, so 300 draws as 255
// and -5 as 0.
Uint8 channel(int32_t value)
{
    return static_cast<Uint8>(std::clamp(value, 0, 255));
}

}

Painter::Painter(Surface& target)
    : m_target(&target)
    , m_clip(0, 0, target.width(), target.height())
{
}

void Painter::setClip(const Rect& rect)
{
    m_clip = rect;
    applyClip();
}

void Painter::intersectClip(const Rect& rect)
{
    if (rect.isEmpty())
        return;
    m_clip = m_clip.intersection(rect);
    applyClip();
}

void Painter::pushClip()
{
    appendDoubling(m_clipStack, m_clip);
}

void Painter::popClip()
{
    if (m_clipStack.empty())
        return;
    // The saved rectangle is relative to the origin in force at pushClip. m_clipEmpty is not
    // updated here and still describes the clip last applied.
    m_clip = m_clipStack.back();
    m_clipStack.pop_back();
}

void Painter::pushOrigin()
{
    appendDoubling(m_originStack, m_origin);
}

void Painter::popOrigin()
{
    if (m_originStack.empty())
        return;
    Point restored = m_originStack.back();
    m_originStack.pop_back();
    // Clip plus origin must stay constant: with clip 5 and origin 30, restoring origin 10 makes
    // the clip 25, still 35 on the canvas. SDL's rectangle therefore needs no update.
    m_clip.x = saturated(int64_t(m_clip.x) + m_origin.x - restored.x);
    m_clip.y = saturated(int64_t(m_clip.y) + m_origin.y - restored.y);
    m_origin = restored;
}

void Painter::translate(int32_t dx, int32_t dy)
{
    m_origin.x = saturated(int64_t(m_origin.x) + dx);
    m_origin.y = saturated(int64_t(m_origin.y) + dy);
    m_clip.x = saturated(int64_t(m_clip.x) - dx);
    m_clip.y = saturated(int64_t(m_clip.y) - dy);
    applyClip();
}

void Painter::applyClip()
{
    // Negative sizes become 0 first, so the test for an empty clip need only compare with 0.
    m_clip.w = std::max(0, m_clip.w);
    m_clip.h = std::max(0, m_clip.h);
    m_clipEmpty = m_clip.w == 0 || m_clip.h == 0;
    SDL_Surface* surface = m_target->surface();
    if (!surface)
        return;
    // The clip is cut to the target in 64-bit arithmetic before it meets SDL's 16-bit
    // fields, so that a clip far off the canvas can never wrap back onto it.
    int64_t left = std::clamp<int64_t>(int64_t(m_clip.x) + m_origin.x, 0, surface->w);
    // Both edges are clamped, not the position and size, so the part cut off at the left also
    // shortens the width: from -30 to 70 becomes 0 to 70.
    int64_t top = std::clamp<int64_t>(int64_t(m_clip.y) + m_origin.y, 0, surface->h);
    int64_t right = std::clamp<int64_t>(int64_t(m_clip.x) + m_origin.x + m_clip.w, 0, surface->w);
    int64_t bottom = std::clamp<int64_t>(int64_t(m_clip.y) + m_origin.y + m_clip.h, 0, surface->h);
    SDL_Rect rect { 0, 0, 0, 0 };
    if (right > left && bottom > top) {
        rect.x = static_cast<Sint16>(left);
        rect.y = static_cast<Sint16>(top);
        rect.w = static_cast<Uint16>(right - left);
        rect.h = static_cast<Uint16>(bottom - top);
    }
    SDL_SetClipRect(surface, &rect);
}

void Painter::setColour(int32_t red, int32_t green, int32_t blue)
{
    m_red = red;
    m_green = green;
    m_blue = blue;
}

void Painter::setAlpha(int32_t alpha)
{
    m_alpha = alpha;
}

void Painter::blit(const Surface& surface, const Rect& sourceRect, int32_t x, int32_t y)
{
    if (m_clipEmpty)
        return;
    SDL_Surface* target = m_target->surface();
    SDL_Surface* source = surface.surface();
    if (!target || !source)
        return;
    AlphaBlitter::blit(source, sourceRect, target, saturated(int64_t(x) + m_origin.x),
        saturated(int64_t(y) + m_origin.y));
}

void Painter::blit(const Surface& surface, int32_t x, int32_t y)
{
    blit(surface, surface.bounds(), x, y);
}

void Painter::drawRect(const Rect& rect)
{
    drawBox(rect, BoxStyle::Outline);
}

void Painter::fillRect(const Rect& rect)
{
    drawBox(rect, BoxStyle::Filled);
}

void Painter::drawBox(const Rect& rect, BoxStyle style)
{
    // A rectangle without area draws nothing: SDL_gfx would swap the reversed corners and
    // draw a line.
    SDL_Surface* target = m_target->surface();
    if (m_clipEmpty || rect.isEmpty() || !target)
        return;
    int64_t left = int64_t(rect.x) + m_origin.x;
    int64_t top = int64_t(rect.y) + m_origin.y;
    // SDL_gfx corners are inclusive, hence the -1: x 10 with width 5 covers 10 to 14. When the
    // blended fill returns false, the same corners and colour go to boxRGBA below.
    if (style == BoxStyle::Filled
        && fillBlendedBox(target, corner(left), corner(top), corner(left + rect.w - 1), corner(top + rect.h - 1),
            channel(m_red), channel(m_green), channel(m_blue), channel(m_alpha)))
        return;
    auto draw = style == BoxStyle::Outline ? rectangleRGBA : boxRGBA;
    draw(target, corner(left), corner(top), corner(left + rect.w - 1), corner(top + rect.h - 1),
        channel(m_red), channel(m_green), channel(m_blue), channel(m_alpha));
}

int32_t Painter::measureText(const std::string& text) const
{
    if (!m_font)
        return 0;
    int64_t width = 0;
    for (char character : text)
        width += m_font->advance(character);
    return saturated(width);
}

void Painter::drawText(const std::string& text, int32_t x, int32_t y)
{
    if (m_clipEmpty || !m_font)
        return;
    // The alpha is set on the font's texture, so it has to be in place before the first glyph.
    if (Surface* texture = m_font->texture(); texture && texture->surface())
        texture->setAlpha(m_textAlpha);
    const int32_t width = measureText(text);
    // With x 100 and a width of 50, centred text starts at 75 and right-aligned text at 50. Other
    // values leave x as the left edge.
    if (m_textAlignment == static_cast<int32_t>(TextAlignment::Centre))
        x -= width / 2;
    else if (m_textAlignment == static_cast<int32_t>(TextAlignment::Right))
        x -= width;
    int64_t pen = x;
    for (size_t i = 0; i < text.size(); ++i) {
        const char character = text[i];
        m_font->drawGlyph(*this, character, saturated(pen), y, 0, m_textVerticalAlignment);
        // An advance of 10 with a kerning of -1.5 moves the pen by 9, since the kerning is cut to
        // -1 before it is added.
        pen += m_font->advance(character);
        // The last character meets the end of the text, which no kerning pair matches.
        if (i + 1 < text.size())
            pen += wholePixels(m_font->kerning(character, text[i + 1]));
    }
}

}
