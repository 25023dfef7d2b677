#pragma once

#include "platform/Rect.h"

struct SDL_Surface;

namespace quillory {

class Surface;

// How one layer of a composed picture lands on what is already there.
enum class LayerMode {
    // Every channel replaces the target's, alpha included (the source's per-surface alpha
    // is switched off for the copy and restored afterwards).
    Copy,
    // Blended by the game's rules at full per-surface alpha: the target keeps the larger
    // of the two alpha values, so glyphs on a card face leave the face opaque.
    Blend,
};

// Draws `sourceRect` of `source` at (x, y) of `target`, clipped to the target. The
// source's own settings are left as they were, since documents share their textures.
void drawLayer(Surface& source, const Rect& sourceRect, Surface& target, int x, int y, LayerMode mode);

// Fills the whole target with transparent black.
void clearSurface(Surface& target);

// A rotated and scaled copy of `source` made by SDL_gfx with smoothing: rotozoomSurfaceXY
// when a scale differs from 1, rotozoomSurface otherwise. Null for an empty source or a
// scale at which nothing would be left; the caller owns the result.
SDL_Surface* rotoZoomedCopy(const Surface& source, double angle, double xScale, double yScale);

}
