#pragma once

#include "app/AppMode.h"
#include "platform/InputEvent.h"
#include "platform/Rect.h"

namespace quillory {

// What a pointer press does before the game sees it.
enum class PointerShortcut {
    None,                       // the press goes to the game
    OpenLink,                   // open the distributor link, stay in the window
    LeaveFullScreenAndOpenLink, // back to a window first, so that the browser can be seen
    LeaveFullScreen,            // the exit-full-screen image was pressed
};

// The state of the game that the shortcuts depend on.
struct PointerShortcutContext {
    bool fullScreen { false };
    AppMode mode { Startup };
    bool hasDistributorLink { false };
    // Empty when there is no such element.
    Rect distributorLogo;
    bool hasExitFullScreenImage { false };
    Rect exitFullScreenImage;
};

// The shortcut for one input event; anything but a pointer press gives None.
PointerShortcut decidePointerShortcut(const InputEvent& event, const PointerShortcutContext& context);

}
