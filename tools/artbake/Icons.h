#pragma once

#include <cairo.h>
#include <string>

namespace quillory {

namespace paint {

// Adds the path of a small pictogram centred on (cx, cy), about `size` pixels tall:
// "hint" (a light bulb), "undo" (a curved arrow), "shuffle" (two crossing arrows), "menu"
// (three bars), "pause" (two upright bars). Returns false for an unknown name.
bool iconPath(cairo_t* cr, const std::string& name, double cx, double cy, double size);

}

}
