#include "platform/VideoScreen.h"

#include "platform/PictureSize.h"
#include "platform/StartupTrace.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace quillory {

namespace {

// SDL's timer, video and joystick parts, as the game has always started them.
constexpr Uint32 SubsystemFlags = SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_JOYSTICK;

// Far below a pixel at any window size, far above the error of a decimal factor.
constexpr double ScaleNudge = 1e-6;

// The window side SDL makes of `side` canvas pixels with the setting's factor.
int scaledWindowSide(const char* setting, int side)
{
    // SDL reads the setting as a single-precision factor, multiplies and cuts off the fraction.
    const float factor = static_cast<float>(std::atof(setting));
    return static_cast<int>(factor * static_cast<float>(side));
}

// The window side the factor means: the whole pixels of `side` times the factor.
int meantWindowSide(double windowScale, int side)
{
    // The tolerance absorbs the error of the decimal factor in double precision: 1.17 times
    // 800 is meant as 936.
    return static_cast<int>(std::floor(windowScale * side + ScaleNudge));
}

Uint32 modeFlags(ScreenMode mode)
{
    return mode == ScreenMode::FullScreen ? SDL_FULLSCREEN : 0;
}

}

VideoScreen::~VideoScreen()
{
    releaseScreen();
}

void VideoScreen::prepareEnvironment(VideoPath path, std::optional<double> windowScale)
{
    // setenv with 0 never overwrites: what the user exported wins.
    if (path == VideoPath::Plain) {
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    }
    setenv("SDL_VIDEO_CENTERED", "1", 1);
    if (windowScale)
        setWindowScale(*windowScale);
}

void VideoScreen::setWindowScale(double windowScale)
{
    // SDL reads the factor at every mode set, so a change before the first one is in time.
    setenv("SDL12COMPAT_WINDOW_SCALING", windowScaleSetting(windowScale).c_str(), 1);
}

std::string VideoScreen::windowScaleSetting(double windowScale)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", windowScale);
    if (scaledWindowSide(text, CanvasWidth) == meantWindowSide(windowScale, CanvasWidth)
        && scaledWindowSide(text, CanvasHeight) == meantWindowSide(windowScale, CanvasHeight))
        return text;
    // A millionth more brings the single-precision product over the whole pixel it was
    // meant to be, and is far too little to reach the next one.
    std::snprintf(text, sizeof text, "%.6f", windowScale + ScaleNudge);
    return text;
}

bool VideoScreen::start(std::string& error)
{
    if (SDL_Init(SubsystemFlags) != 0) {
        error = SDL_GetError();
        return false;
    }
    m_started = true;
    return true;
}

std::optional<std::pair<int, int>> VideoScreen::desktopSize() const
{
    if (!m_started)
        return std::nullopt;
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    if (!info || info->current_w <= 0 || info->current_h <= 0)
        return std::nullopt;
    return std::make_pair(info->current_w, info->current_h);
}

void VideoScreen::stop()
{
    releaseScreen();
    m_icon.release();
    if (m_started)
        SDL_Quit();
    m_started = false;
}

void VideoScreen::showPointer(bool shown)
{
    if (m_started)
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void VideoScreen::setCaptionAndIcon(const std::string& caption, const std::string& iconName)
{
    SDL_WM_SetCaption(caption.c_str(), caption.c_str());
    m_icon.loadImage(iconName, MaximumIconPixels);
    if (m_icon.surface())
        SDL_WM_SetIcon(m_icon.surface(), nullptr);
}

SDL_Surface* VideoScreen::setVideoSurface(ScreenMode mode)
{
    // The old video surface belongs to SDL and may be gone after the mode set, so the
    // screen gives back its share first, without freeing it.
    if (SDL_Surface* old = m_screen.detach())
        --old->refcount;
    SDL_Surface* video = SDL_SetVideoMode(CanvasWidth, CanvasHeight, 32, modeFlags(mode));
    if (!video)
        return nullptr;
    // The screen holds a share of its own; SDL still owns the video surface.
    ++video->refcount;
    m_screen.replace(video);
    m_mode = mode;
    return video;
}

bool VideoScreen::setMode(ScreenMode mode, std::string& error)
{
    if (!setVideoSurface(mode)) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

bool VideoScreen::switchMode(ScreenMode mode)
{
    // Setting the mode the screen already has would only rebuild the window.
    if (mode == m_mode && m_screen.surface())
        return true;
    SDL_Surface* current = m_screen.surface();
    SDL_Surface* saved = current
        ? SDL_ConvertSurface(current, current->format, SDL_SWSURFACE)
        : nullptr;

    const ScreenMode previous = m_mode;
    bool changed = setVideoSurface(mode) != nullptr;
    if (!changed) {
        std::fprintf(stderr, "Unable to change the screen mode: %s\n", SDL_GetError());
        // Back to the mode that worked, so that the game keeps a screen to draw on.
        changed = setVideoSurface(previous) != nullptr;
    }
    if (saved && m_screen.surface()) {
        // The saved copy has no alpha of its own, so the blit copies it as it is.
        SDL_BlitSurface(saved, nullptr, m_screen.surface(), nullptr);
    }
    if (saved)
        SDL_FreeSurface(saved);
    return changed;
}

void VideoScreen::enableInput()
{
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_EnableUNICODE(1);
    SDL_EnableKeyRepeat(500, 30);
}

void* VideoScreen::windowHandle() const
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWMInfo(&info) <= 0)
        return nullptr;
#if defined(SDL_VIDEO_DRIVER_X11)
    if (info.subsystem == SDL_SYSWM_X11)
        return reinterpret_cast<void*>(static_cast<uintptr_t>(info.info.x11.window));
#endif
    return nullptr;
}

void VideoScreen::clear()
{
    if (SDL_Surface* video = m_screen.surface())
        SDL_FillRect(video, nullptr, SDL_MapRGB(video->format, 0, 0, 0));
}

void VideoScreen::flip()
{
    if (!m_screen.surface())
        return;
    SDL_Flip(m_screen.surface());
    traceFlip(m_screen.surface());
}

void VideoScreen::warpPointer(int x, int y)
{
    SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
}

void VideoScreen::releaseScreen()
{
    m_screen.release();
}

}
