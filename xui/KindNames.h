#pragma once

#include "xui/Element.h"

namespace quillory {

// The name a kind shows in the diagnostic trace; "unknown" for kinds without one.
const char* kindDisplayName(ElementKind kind);

}
