#pragma once

#include "Description.h"

#include <cairo.h>

#include <string>

namespace quillory {

// The hidden objects of the eye spy scenes, each drawn by hand in a unit box: centred on
// (0, 0), about one unit across, in the object's own colours. The caller scales, rotates
// and lights them.
namespace eyespy {

// Draws the named object; false for a name no drawing has.
bool drawShape(cairo_t* cr, const std::string& shape);
// The names of every drawing, for the checks of the description.
const char* const* shapeNames();

}

}
