#pragma once

#include <cstdint>

namespace quillory {

class Cursor;
class Element;

// Lets the widget under the mouse choose the pointer: the front-most widget at (x, y) in
// canvas pixels (pixel-exact, from `root`) is asked when it is a button that is fully shown
// (all four flags set on it and on every ancestor) or an edit box. True when its
// updateCursor set a shape; otherwise the caller picks the arrow (or its own choice).
bool chooseCursorShape(Element* root, Cursor& cursor, int32_t x, int32_t y);

}
