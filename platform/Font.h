#pragma once

#include "xui/Resource.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quillory {

class Painter;
class Surface;

// A bitmap font cut out of one horizontal strip of glyph images with an alpha channel
// (kind 18, "font"). Glyph i stands for the character 33 + i; characters are signed bytes,
// so only 33 to 127 can have glyphs, 32 is the space and every other code draws nothing
// and does not move the pen.
class Font : public Resource {
public:
    static constexpr ElementKind Kind = 18;
    static constexpr int MaxGlyphs = 256;

    Font();

    // Stores the texture (not owned) and cuts the glyphs out of it; this also resets the
    // baseline offset to 0 and sets the space width to half the texture height.
    void setTexture(Surface* texture);
    Surface* texture() const { return m_texture; }

    void setSpacing(float value) { m_spacing = value; }
    float spacing() const { return m_spacing; }
    void setBaselineOffset(int32_t value) { m_baselineOffset = value; }
    int32_t baselineOffset() const { return m_baselineOffset; }
    // Documents may give the space its own width after the texture is set.
    void setSpaceWidth(int32_t value) { m_spaceWidth = value; }
    int32_t spaceWidth() const { return m_spaceWidth; }
    void addKerning(char first, char second, float value);

    // How far the pen moves after `character`, spacing applied and truncated towards zero.
    int32_t advance(char character) const;
    // The same, with the glyph height (the texture height) in `height`.
    int32_t advance(char character, int32_t& height) const;
    // The height of every glyph: the texture height, 0 without a texture.
    int32_t height() const;
    // The adjustment of the first pair that matches both characters, or 0.
    float kerning(char first, char second) const;

    // Draws one glyph with its left edge at x (alignment 0), its centre (1) or its right
    // edge (2); y is the bottom line (vertical alignment 0), the baseline (1), the middle
    // (2) or the top (any other value).
    void drawGlyph(Painter& painter, char character, int32_t x, int32_t y, int32_t alignment,
        int32_t verticalAlignment) const;

    int32_t glyphStart(int index) const;
    int32_t glyphWidth(int index) const;

private:
    struct KerningPair {
        char first { 0 };
        char second { 0 };
        float adjustment { 0.0f };
    };

    // Finds the glyphs: runs of columns with some pixel whose alpha is above 4.
    void scan();
    // The glyph of a character, or -1.
    static int glyphIndex(char character);

    Surface* m_texture { nullptr };
    int32_t m_spaceWidth { 0 };
    float m_spacing { 1.0f };
    int32_t m_baselineOffset { 0 };
    std::array<int32_t, MaxGlyphs> m_glyphStart {};
    std::array<int32_t, MaxGlyphs> m_glyphWidth {};
    std::vector<KerningPair> m_kerning;
};

}
