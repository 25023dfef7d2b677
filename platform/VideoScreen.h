#pragma once

#include "platform/Surface.h"

#include <optional>
#include <string>
#include <utility>

namespace quillory {

// Which way the picture reaches the display.
enum class VideoPath {
    Accelerated, // SDL's default presentation, through the graphics driver
    Plain,       // software presentation only
};

enum class ScreenMode {
    Window,
    FullScreen,
};

// The video side of the shell: the settings SDL reads when it starts, the window and its
// mode, and the screen surface that shares SDL's video surface. The canvas is always
// 800 by 600 pixels at 32 bits.
class VideoScreen {
public:
    static constexpr int CanvasWidth = 800;
    static constexpr int CanvasHeight = 600;

    VideoScreen() = default;
    ~VideoScreen();
    VideoScreen(const VideoScreen&) = delete;
    VideoScreen& operator=(const VideoScreen&) = delete;

    // Puts the settings for the chosen path into the environment, before SDL starts. A
    // renderer the user chose is kept; the window is centred; `windowScale` enlarges the
    // window on big screens.
    static void prepareEnvironment(VideoPath path, std::optional<double> windowScale);
    // Changes the window's enlargement for the mode sets that follow.
    static void setWindowScale(double windowScale);
    // The text SDL is given for an enlargement. SDL cuts the scaled window size down to
    // whole pixels in single precision, where 1.17 falls short of 936 by 800 x 1.17; the
    // text is chosen so that the window gets the size the factor means.
    static std::string windowScaleSetting(double windowScale);

    // Starts SDL's timer, video and joystick parts; false with SDL's error text on failure.
    bool start(std::string& error);
    bool isStarted() const { return m_started; }
    // The size of the desktop, once SDL has started and before the first mode set; nothing
    // when SDL does not tell it.
    std::optional<std::pair<int, int>> desktopSize() const;
    // Stops SDL; the screen must have been released before.
    void stop();

    void showPointer(bool shown);
    // The window's caption, and its icon from the named data file when there is one. Both
    // must be given before the first mode set.
    void setCaptionAndIcon(const std::string& caption, const std::string& iconName);

    // Sets the mode and lets the screen share the new video surface; false (with SDL's
    // error text) when SDL gives no video surface.
    bool setMode(ScreenMode mode, std::string& error);
    // Changes the mode keeping the picture: the screen shows what it showed before. When
    // the new mode cannot be set, the old one is set again; false when neither could be set.
    bool switchMode(ScreenMode mode);
    ScreenMode mode() const { return m_mode; }

    // Key repeat, character translation and window-system events for the loop.
    void enableInput();
    // The native window (the X11 window id) for the audio device; null when SDL tells none.
    void* windowHandle() const;

    Surface& screen() { return m_screen; }
    // Fills the whole screen with black.
    void clear();
    // Shows the screen's picture on the display.
    void flip();
    void warpPointer(int x, int y);
    // Gives up the screen's share of the video surface.
    void releaseScreen();

private:
    SDL_Surface* setVideoSurface(ScreenMode mode);

    bool m_started { false };
    ScreenMode m_mode { ScreenMode::Window };
    Surface m_screen;
    Surface m_icon;
};

}
