/*
 * Fills in whichever of width and height a tag omits, each on its own: textures of 40x10 and 20x30
 * give 40x30.
 */
#include "xui/AttributeContext.h"
#include "xui/Widget.h"

#include <algorithm>

namespace quillory {

void applyAutomaticSize(AttributeContext& attributes, Widget& widget, std::initializer_list<const Surface*> textures)
{
    bool autoW = !attributes.has("w");
    bool autoH = !attributes.has("h");
    if (!autoW && !autoH)
        return;
    int32_t w = 0;
    int32_t h = 0;
    for (const Surface* texture : textures) {
        if (!texture)
            continue;
        w = std::max(w, texture->width());
        h = std::max(h, texture->height());
    }
    // A given dimension is read back from the widget, so it must have been applied before this
    // call.
    widget.setSize(autoW ? w : widget.width(), autoH ? h : widget.height());
}

}
