/*
 * Checks decidePointerShortcut, which maps one pointer event and a description of the screen to
 * the shortcut it triggers, or to None. The helpers press and context build the two arguments, and
 * a table pairs them with the expected decision. A second test covers a screen without either
 * picture and events that are not presses.
 */
#include "app/PointerShortcuts.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

// The button number goes into code, while buttonState stays 1 even for button 3, so a right click
// is told from a left one by code.
InputEvent press(uint8_t button, uint16_t x, uint16_t y)
{
    InputEvent event;
    event.kind = InputPointerDown;
    event.code = button;
    event.buttonState = 1;
    event.x = x;
    event.y = y;
    return event;
}

// The left and top edges belong to a rectangle, the right and bottom ones do not: the logo takes x
// from 600 to 699, so a press at 700 is beside it.
constexpr Rect Logo { 600, 500, 100, 50 };
constexpr Rect ExitImage { 770, 0, 30, 30 };

PointerShortcutContext context(bool fullScreen, AppMode mode, bool link = true)
{
    PointerShortcutContext c;
    c.fullScreen = fullScreen;
    c.mode = mode;
    // Only the link flag follows the argument. The logo keeps its rectangle, so the cases without
    // a link fail for want of the link and not for their position.
    c.hasDistributorLink = link;
    c.distributorLogo = Logo;
    c.hasExitFullScreenImage = true;
    c.exitFullScreenImage = ExitImage;
    return c;
}

}

TEST(PointerShortcuts, DecisionTable)
{
    struct Case {
        const char* what;
        PointerShortcutContext context;
        InputEvent event;
        PointerShortcut expected;
    };
    // The logo answers on the main menu in both displays, leaving full screen first where needed;
    // the exit image answers only in full screen. Start-up mode refuses both.
    const Case cases[] = {
        { "window, left click on the logo", context(false, MainMenu), press(1, 650, 520), PointerShortcut::OpenLink },
        { "window, right click on the logo", context(false, MainMenu), press(3, 650, 520), PointerShortcut::None },
        { "window, logo on the map", context(false, Map), press(1, 650, 520), PointerShortcut::None },
        { "window, no link", context(false, MainMenu, false), press(1, 650, 520), PointerShortcut::None },
        { "window, exit image does nothing", context(false, Map), press(1, 780, 10), PointerShortcut::None },
        { "window, beside the logo", context(false, MainMenu), press(1, 700, 520), PointerShortcut::None },
        { "full, left click on the logo", context(true, MainMenu), press(1, 600, 500), PointerShortcut::LeaveFullScreenAndOpenLink },
        { "full, right click on the logo", context(true, MainMenu), press(3, 650, 520), PointerShortcut::None },
        { "full, logo without a link", context(true, MainMenu, false), press(1, 650, 520), PointerShortcut::None },
        { "full, exit image on the map", context(true, Map), press(1, 780, 10), PointerShortcut::LeaveFullScreen },
        { "full, exit image on the menu", context(true, MainMenu), press(1, 799, 29), PointerShortcut::LeaveFullScreen },
        { "full, right click on the exit image", context(true, CardGame), press(3, 780, 10), PointerShortcut::None },
        { "full, exit image edge is outside", context(true, EyeSpy), press(1, 800, 10), PointerShortcut::None },
        { "full, start-up pictures take nothing", context(true, Startup), press(1, 780, 10), PointerShortcut::None },
        { "full, start-up logo takes nothing", context(true, Startup), press(1, 650, 520), PointerShortcut::None },
    };
    for (const auto& c : cases)
        EXPECT_EQ(decidePointerShortcut(c.event, c.context), c.expected) << c.what;
}

TEST(PointerShortcuts, MissingElementsAndOtherEventsTakeNothing)
{
    // Mode, link and full screen would all allow a shortcut here, which leaves the absent
    // rectangles as the reason for None.
    PointerShortcutContext none;
    none.fullScreen = true;
    none.mode = MainMenu;
    none.hasDistributorLink = true;
    // No logo (an empty rectangle) and no exit image: even (0, 0) is outside.
    EXPECT_EQ(decidePointerShortcut(press(1, 0, 0), none), PointerShortcut::None);

    // A press at this point gives LeaveFullScreen in the table above, so the changed kind alone
    // makes the difference.
    InputEvent release = press(1, 780, 10);
    release.kind = InputPointerUp;
    EXPECT_EQ(decidePointerShortcut(release, context(true, Map)), PointerShortcut::None);
    InputEvent motion = press(1, 780, 10);
    motion.kind = InputPointerMotion;
    EXPECT_EQ(decidePointerShortcut(motion, context(true, Map)), PointerShortcut::None);
}
