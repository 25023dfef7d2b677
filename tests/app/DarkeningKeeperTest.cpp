// The exit-full-screen picture shown or hidden over the darkening behind the card-game
// menu, on the real data pack: the screen comes out as if the game had been in the new
// mode when the menu's fade drew the darkening, whichever moment the mode changes at.

#include "PackDialogTest.h"

#include "platform/PixelAccess.h"
#include "xui/Image.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

constexpr int CardMenu = 33;

// When the screen mode changes, counted from the press on the menu button.
enum class Moment {
    DuringTheFade,
    AfterTheFade,
    // After the game has redrawn the whole screen from the scene, which no longer shows
    // the darkening anywhere.
    AfterAWholeRedraw,
};

std::vector<uint32_t> pixelsOf(const Surface& canvas)
{
    SDL_Surface* pixels = canvas.surface();
    PixelAccess access(pixels);
    std::vector<uint32_t> all;
    if (!access.ready())
        return all;
    for (int y = 0; y < pixels->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch);
        all.insert(all.end(), row, row + pixels->w);
    }
    return all;
}

// The pixels of `area` that differ between two canvases of 800 by 600.
int differingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, const Rect& area)
{
    int count = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            count += a[size_t(y * 800 + x)] != b[size_t(y * 800 + x)];
    return count;
}

class ExitPictureOverTheDarkening : public PackDialogTest {
protected:
    // Card level 1 in `startMode`, the menu opened with its darkening, the screen mode
    // switched to `endMode` at `moment` (no switch when they are the same): the picture.
    std::vector<uint32_t> menuScreen(bool startFull, bool endFull, Moment moment)
    {
        startGame();
        if (!m_app->openCardLevel(1))
            return {};
        m_app->setFullScreenState(startFull);
        untilTheBoardPlays();
        Widget* menuButton = kindCast<Widget>(m_app->elements().menuButton);
        if (!menuButton)
            return {};
        approach(*menuButton);
        clickCentreOf(*menuButton, 3);
        EXPECT_TRUE(m_app->transition().running());
        if (moment == Moment::DuringTheFade && endFull != startFull)
            m_app->setFullScreenState(endFull);
        waitForFades();
        EXPECT_TRUE(isOpen(CardMenu));
        frames(2);
        if (moment == Moment::AfterAWholeRedraw) {
            m_app->scene().invalidateAll();
            frames(1);
        }
        if (moment != Moment::DuringTheFade && endFull != startFull)
            m_app->setFullScreenState(endFull);
        frames(2);
        return pixelsOf(m_canvas);
    }
};

TEST_F(ExitPictureOverTheDarkening, LooksAsIfItsModeHadBeenTheSameAllAlong)
{
    struct Case {
        bool startFull;
        Moment moment;
        const char* name;
    };
    const Case cases[] = {
        { true, Moment::AfterTheFade, "full screen to a window over the menu" },
        { false, Moment::AfterTheFade, "a window to full screen over the menu" },
        { true, Moment::DuringTheFade, "full screen to a window while the menu fades in" },
        { false, Moment::DuringTheFade, "a window to full screen while the menu fades in" },
        { true, Moment::AfterAWholeRedraw, "full screen to a window once the screen was redrawn" },
        { false, Moment::AfterAWholeRedraw, "a window to full screen once the screen was redrawn" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint32_t> expected = menuScreen(!c.startFull, !c.startFull, c.moment);
        Image* picture = m_app->elements().exitFullScreenImage;
        ASSERT_NE(picture, nullptr);
        const Rect area = picture->getBounds(Space::World);
        const std::vector<uint32_t> switched = menuScreen(c.startFull, !c.startFull, c.moment);
        ASSERT_EQ(expected.size(), size_t(800 * 600));
        ASSERT_EQ(switched.size(), expected.size());
        EXPECT_EQ(differingPixels(switched, expected, area), 0) << "in the picture's area";
        EXPECT_EQ(differingPixels(switched, expected, RectList::Canvas), 0) << "on the whole screen";
    }
}

}
