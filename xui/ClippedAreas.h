#pragma once

#include "platform/Painter.h"
#include "xui/RectList.h"
#include "xui/Widget.h"

#include <optional>

namespace quillory {

// Calls `paint(area)` once for each of `areas`, with the painter's clip narrowed to the area
// while it runs, unless the widget asks to be drawn unclipped. The clip is restored after
// each call, however `paint` leaves it.
template <typename Paint>
void paintClippedAreas(Painter& painter, const Widget& widget, const RectList& areas, Paint&& paint)
{
    for (const Rect& area : areas) {
        std::optional<Painter::ScopedClip> clip;
        if (widget.clipToArea())
            clip.emplace(painter, area);
        paint(area);
    }
}

}
