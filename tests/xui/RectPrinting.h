#pragma once

#include "platform/Rect.h"

#include <ostream>

namespace quillory {

// Shows rectangles as "x,y wxh" in test failures.
inline void PrintTo(const Rect& r, std::ostream* os)
{
    *os << r.x << "," << r.y << " " << r.w << "x" << r.h;
}

}
