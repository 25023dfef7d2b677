#pragma once

#include "app/Transition.h"
#include "platform/Rect.h"
#include "xui/RectList.h"

#include <optional>

namespace quillory {

class Surface;

// The darkening a fade leaves behind a dialog lies in the screen's pixels only; the scene
// has no layer for it. An area redrawn for the screen's sake alone, the exit-full-screen
// picture shown or hidden as the screen mode changes, would come out of the render pass
// undarkened: a lighter square in the darkened screen. The keeper lays the darkening over
// such an area again after its redraw, so that it looks as if the picture had been in its
// new state when the fade drew the darkening. An area that the game itself redraws shows
// the scene as it is, and is not kept afterwards.
class DarkeningKeeper {
public:
    // After each frame of a fade: while the fade runs the screen is its own; once it is
    // over, what it left is on the screen.
    void fadeFrameDrawn(const Transition& transition);
    // The next redraw of `area` (canvas coordinates) is for the screen's sake.
    void keepNextRedraw(const Rect& area);
    // Before the render pass redraws `invalid`: the parts of it that are to be darkened
    // again afterwards. The request to keep is used up once its area is redrawn.
    RectList takeAreasToKeep(const RectList& invalid);
    // Lays the darkening left on the screen over `areas` of `screen` again.
    void darken(Surface& screen, const RectList& areas) const;

private:
    // Whether `area` still shows the darkening: nothing spared it and nothing redrew it
    // since the fade.
    bool stillDarkened(const Rect& area) const;

    LeftDarkening m_left;
    // Takes in every area redrawn from the scene since the fade.
    Rect m_redrawnSince;
    std::optional<Rect> m_kept;
};

}
