/*
 * Decides from the event and a snapshot of the game's state alone which shortcut a press means;
 * acting on the answer is left to the caller.
 */
#include "app/PointerShortcuts.h"

namespace quillory {

PointerShortcut decidePointerShortcut(const InputEvent& event, const PointerShortcutContext& context)
{
    if (event.kind != InputPointerDown || event.code != 1)
        return PointerShortcut::None;
    const bool onLogo = context.hasDistributorLink && context.mode == MainMenu
        && context.distributorLogo.containsPoint(event.x, event.y);

    if (!context.fullScreen)
        return onLogo ? PointerShortcut::OpenLink : PointerShortcut::None;

    // The start-up pictures take no shortcuts in full screen.
    if (context.mode == Startup)
        return PointerShortcut::None;
    // The logo is tested before the exit image, so it wins where the two rectangles overlap.
    if (onLogo)
        return PointerShortcut::LeaveFullScreenAndOpenLink;
    if (context.hasExitFullScreenImage && context.exitFullScreenImage.containsPoint(event.x, event.y))
        return PointerShortcut::LeaveFullScreen;
    return PointerShortcut::None;
}

}
