#pragma once

namespace quillory {

class Surface;

// Whole-surface operations for the fades. A painter leaves its last clip on the surfaces it
// drew on; these ignore it, so the whole picture is always covered.

// Copies `source` onto `target` at the top-left corner by the game's blend rules (an exact
// copy when the source's per-surface alpha is off).
void copyWholeSurface(const Surface& source, Surface& target);
// Fills the whole surface with zero pixels: transparent black.
void clearWholeSurface(Surface& surface);

}
