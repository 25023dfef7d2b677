/*
 * Checks the SDL environment variables VideoScreen prepares, the picture it carries across mode
 * switches and the text it writes for a window scale. The environment tests first clear the listed
 * variables through SavedEnvironment, then call prepareEnvironment and read the process
 * environment back with setting(). The mode test drives SDL video itself, in the order start,
 * setMode, switchMode, releaseScreen, stop. The scale test opens no window: it puts the text from
 * windowScaleSetting through a model of SDL's arithmetic.
 */
#include "platform/VideoScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace quillory;

namespace {

// A variable that a test sets or reads has to be listed here, otherwise its value leaks in from
// the caller's environment or on into later tests of the same process.
const char* const Settings[] = { "SDL_RENDER_DRIVER", "SDL_FRAMEBUFFER_ACCELERATION",
    "SDL_VIDEO_CENTERED", "SDL12COMPAT_WINDOW_SCALING", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER" };

// Keeps the process environment of the video settings as it was before the test.
class SavedEnvironment {
public:
    SavedEnvironment()
    {
        for (const char* name : Settings) {
            // The value is copied into a string before unsetenv, which may invalidate the pointer
            // from getenv. A variable that was not set gets no map entry.
            if (const char* value = std::getenv(name))
                m_saved[name] = value;
            unsetenv(name);
        }
    }
    ~SavedEnvironment()
    {
        for (const char* name : Settings) {
            // Removing the variable first also drops one that only the test created; without a
            // saved entry it then stays unset.
            unsetenv(name);
            auto found = m_saved.find(name);
            if (found != m_saved.end())
                setenv(name, found->second.c_str(), 1);
        }
    }

private:
    std::map<std::string, std::string> m_saved;
};

std::optional<std::string> setting(const char* name)
{
    const char* value = std::getenv(name);
    // An unset variable becomes nullopt and an empty one an empty string, so EXPECT_FALSE passes
    // only for a variable that does not exist.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

}

TEST(VideoScreen, PlainPathAsksForSoftwarePresentation)
{
    SavedEnvironment saved;
    VideoScreen::prepareEnvironment(VideoPath::Plain, std::nullopt);
    EXPECT_EQ(setting("SDL_RENDER_DRIVER"), "software");
    EXPECT_EQ(setting("SDL_FRAMEBUFFER_ACCELERATION"), "0");
    EXPECT_EQ(setting("SDL_VIDEO_CENTERED"), "1");
    EXPECT_FALSE(setting("SDL12COMPAT_WINDOW_SCALING"));
    EXPECT_FALSE(setting("SDL_VIDEODRIVER"));
    EXPECT_FALSE(setting("SDL_AUDIODRIVER"));
}

TEST(VideoScreen, AcceleratedPathLeavesSdlItsDefault)
{
    SavedEnvironment saved;
    VideoScreen::prepareEnvironment(VideoPath::Accelerated, 2.5);
    EXPECT_FALSE(setting("SDL_RENDER_DRIVER"));
    EXPECT_FALSE(setting("SDL_FRAMEBUFFER_ACCELERATION"));
    EXPECT_EQ(setting("SDL_VIDEO_CENTERED"), "1");
    EXPECT_EQ(setting("SDL12COMPAT_WINDOW_SCALING"), "2.5");
}

TEST(VideoScreen, WhatTheUserSetIsNeverOverwritten)
{
    // Has to stand before the setenv calls, because its constructor would clear the values they
    // set.
    SavedEnvironment saved;
    setenv("SDL_RENDER_DRIVER", "opengl", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "1", 1);
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    VideoScreen::prepareEnvironment(VideoPath::Plain, std::nullopt);
    EXPECT_EQ(setting("SDL_RENDER_DRIVER"), "opengl");
    EXPECT_EQ(setting("SDL_FRAMEBUFFER_ACCELERATION"), "1");
    EXPECT_EQ(setting("SDL_VIDEODRIVER"), "dummy");
    EXPECT_EQ(setting("SDL_AUDIODRIVER"), "dummy");
}

TEST(VideoScreen, SwitchingTheModeKeepsThePicture)
{
#if defined(__SANITIZE_ADDRESS__)
    // SDL keeps what each mode set allocates past SDL_Quit; the leak check would only
    // report SDL's own allocations here.
    __lsan::ScopedDisabler sdlKeepsItsVideoSurfaces;
#endif
    VideoScreen video;
    std::string error;
    ASSERT_TRUE(video.start(error)) << error;
    ASSERT_TRUE(video.setMode(ScreenMode::Window, error)) << error;
    SDL_Surface* screen = video.screen().surface();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(video.screen().width(), VideoScreen::CanvasWidth);
    EXPECT_EQ(video.screen().height(), VideoScreen::CanvasHeight);

    // Gives the black surroundings that the reading at (9, 22) expects below.
    video.clear();
    SDL_Rect spot { 10, 20, 5, 5 };
    SDL_FillRect(screen, &spot, SDL_MapRGB(screen->format, 200, 100, 50));
    // Starting from a window, this goes to full screen, back, and then asks for the mode already
    // in effect.
    for (ScreenMode mode : { ScreenMode::FullScreen, ScreenMode::Window, ScreenMode::Window }) {
        ASSERT_TRUE(video.switchMode(mode));
        EXPECT_EQ(video.mode(), mode);
        // Fetched anew after each switch, since setting a mode may replace the surface and leave
        // the earlier pointer stale.
        SDL_Surface* now = video.screen().surface();
        ASSERT_NE(now, nullptr);
        Uint8 r = 0, g = 0, b = 0;
        auto pixel = [&](int x, int y) {
            // The pitch counts bytes, so the row is found on a byte pointer; the step of 4
            // requires a 32-bit surface.
            const auto* row = static_cast<const Uint8*>(now->pixels) + y * now->pitch;
            SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * 4), now->format, &r, &g, &b);
            return std::to_string(r) + "," + std::to_string(g) + "," + std::to_string(b);
        };
        // The spot covers x 10 to 14 and y 20 to 24, so (12, 22) lies inside it and (9, 22) just
        // left of it.
        EXPECT_EQ(pixel(12, 22), "200,100,50");
        EXPECT_EQ(pixel(9, 22), "0,0,0");
    }
    video.releaseScreen();
    EXPECT_EQ(video.screen().surface(), nullptr);
    video.stop();
    EXPECT_FALSE(video.isStarted());
}

TEST(VideoScreen, TheWindowScaleGivesTheWindowTheSizeItMeans)
{
    // What SDL makes of the setting: a single-precision factor times the canvas side, the
    // fraction cut off.
    auto sdlSide = [](const std::string& setting, int side) {
        return static_cast<int>(static_cast<float>(std::atof(setting.c_str())) * static_cast<float>(side));
    };
    struct Case {
        double scale;
        int width, height;
    };
    // For 1.333 the height is 799.8 before the cut, and 799 is expected: a correction for 1.17
    // must not round every side up.
    std::vector<Case> cases = {
        { 1.17, 936, 702 }, // 1.17 in single precision times 800 is 935.99997
        { 1.6, 1280, 960 },
        { 2.5, 2000, 1500 },
        { 1.333, 1066, 799 }, // a factor that means fractions keeps their whole pixels
        { 1.0, 800, 600 },
    };
    // Every factor the fitting to the screen can give (two decimals) means whole pixels.
    for (int hundredths = 100; hundredths <= 400; ++hundredths)
        cases.push_back({ hundredths / 100.0, hundredths * 8, hundredths * 6 });
    for (const Case& c : cases) {
        // One text serves both sides, so it must give the right width and height together: 1.17
        // has to yield 936 and 702.
        const std::string setting = VideoScreen::windowScaleSetting(c.scale);
        EXPECT_EQ(sdlSide(setting, VideoScreen::CanvasWidth), c.width) << c.scale << " as " << setting;
        EXPECT_EQ(sdlSide(setting, VideoScreen::CanvasHeight), c.height) << c.scale << " as " << setting;
    }
    // A factor that needs no help is written as the user would write it.
    EXPECT_EQ(VideoScreen::windowScaleSetting(2.5), "2.5");
}
