#pragma once

#include "xui/Widget.h"

namespace quillory {

// Showing sets an element's update, render and events flags, hiding clears the three;
// freezing clears only update and events, so the element stays drawn but does nothing,
// and waking gives those two back. A widget redraws its area after each change; a null
// element is skipped, and so is a change that changes nothing.
inline void showElement(Widget* widget)
{
    if (!widget || widget->hasFlags(FlagsVisible))
        return;
    widget->setFlags(FlagsVisible, true);
    widget->invalidateSelf();
}

inline void hideElement(Widget* widget)
{
    if (!widget || (widget->flags() & FlagsVisible) == 0)
        return;
    widget->setFlags(FlagsVisible, false);
    widget->invalidateSelf();
}

inline void freezeElement(Widget* widget)
{
    if (!widget)
        return;
    widget->setFlags(FlagUpdate | FlagEvents, false);
    widget->invalidateSelf();
}

inline void wakeElement(Widget* widget)
{
    if (!widget)
        return;
    widget->setFlags(FlagUpdate | FlagEvents, true);
    widget->invalidateSelf();
}

}
