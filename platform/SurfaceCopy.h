#pragma once

#include "platform/Rect.h"

namespace quillory {

class Surface;

// Whole-surface operations for the fades. A painter leaves its last clip on the surfaces it
// drew on; these ignore it, so the whole picture is always covered.

// Copies `source` onto `target` at the top-left corner by the game's blend rules (an exact
// copy when the source's per-surface alpha is off).
void copyWholeSurface(const Surface& source, Surface& target);
// Copies `area` of `source` to the same place on `target` by the blend rules.
void copySurfaceArea(const Surface& source, const Rect& area, Surface& target);
// Fills the whole surface with zero pixels: transparent black.
void clearWholeSurface(Surface& surface);
// Puts `source` onto `target` with black at `alpha` (0 to 255) laid over it, in one pass.
// Each colour channel comes out as a copy followed by a filled box would leave it:
// d + ((0 - d) * alpha >> 8). A target with an alpha channel ends opaque. Surfaces that
// are not both 32-bit of the same size take a plain copy and a filled box instead.
void copyDarkened(const Surface& source, Surface& target, int alpha);
// The smallest rectangle holding every pixel whose alpha is not 0; empty when there is
// none or the surface has no alpha channel.
Rect coveredBounds(const Surface& surface);

}
