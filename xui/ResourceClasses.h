#pragma once

#include "xui/ElementClass.h"

namespace quillory {

// The document side of the drawing resources: "texture" makes a Surface that loads the
// image named by "uri"; "font" makes a Font cut from the texture "tex", which becomes the
// current font that later "kern" elements add to.
extern const ElementClass TextureClass;
extern const ElementClass FontClass;

}
