#pragma once

#include "app/AppMode.h"
#include "platform/InputEvent.h"
#include "platform/Rect.h"

#include <cstdint>
#include <optional>
#include <string>

namespace quillory {

class Surface;

// The running game: the object the shell drives once per frame and hands every input event.
// FIXME: the scene, the environment document and the screens arrive with the Application's
// own issue; until then it draws a plain title picture and keeps the shell-facing state.
class Application {
public:
    Application();
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Reads "config.txt" beside the program; may set pendingScreenMode.
    void loadConfiguration();
    // Reads the options file; may set pendingScreenMode and pendingVideoDriver.
    void loadOptions();
    // Once, after the audio device started.
    void initialise();
    // Starts the first screen.
    void begin();

    // One frame: animations and timers advance by `seconds`, then what changed is drawn
    // onto `screen`.
    void update(Surface& screen, float seconds);
    // True when the last update drew on the screen; asking clears it. The shell only shows a
    // new picture when something was drawn.
    bool takeScreenChanged();

    // True when no frame would change anything until the next input: nothing animates, no
    // timer or fade runs. The shell then waits for input instead of running a frame every
    // 33 ms; answering false is always safe.
    bool isIdle() const;

    void dispatchInput(const InputEvent& event);

    // The screen mode the shell has just set.
    void setFullScreenState(bool fullScreen);
    // The player's choice of screen mode, kept in the options file.
    void setFullScreenOption(bool fullScreen);
    bool fullScreenOption() const { return m_fullScreenOption; }

    bool hasDistributorLink() const { return !m_distributorLink.empty(); }
    void openDistributorLink();

    // Whether a player profile is loaded, and saving it.
    bool hasCurrentPlayer() const { return false; }
    void saveProfile();

    void onFocusLost();
    void onFocusGained();

    // Where the exit-full-screen image and the distributor logo lie on the canvas; nothing
    // or an empty rectangle when there is no such element.
    std::optional<Rect> exitFullScreenImageRect() const;
    Rect distributorLogoRect() const;

    AppMode currentMode { Startup };
    // 0 nothing asked, 1 the accelerated video path, 2 the plain one.
    int32_t pendingVideoDriver { 0 };
    // 0 nothing asked, 1 full screen, 2 a window; taken by the shell at the next frame.
    int32_t pendingScreenMode { 0 };
    bool quitRequested { false };

private:
    bool m_fullScreenState { false };
    bool m_fullScreenOption { false };
    bool m_hasFocus { true };
    std::string m_distributorLink;
    bool m_titleDrawn { false };
    bool m_screenChanged { false };
};

}
