#pragma once

#include "xui/Widget.h"

namespace quillory {

// Where a widget lies on the canvas now. The cached world rectangle is only brought up to
// date by asking for it, and cards move between containers between passes.
inline Rect worldBounds(const Widget& widget)
{
    return const_cast<Widget&>(widget).getBounds(Space::World);
}

}
