#include "app/Shell.h"

#include "adventure/StageRoute.h"
#include "app/PointerShortcuts.h"
#include "app/ScreenshotFile.h"
#include "app/VideoPathChoice.h"
#include "platform/Audio.h"
#include "platform/EventSource.h"
#include "platform/InputTranslator.h"
#include "platform/LocalFile.h"
#include "platform/PngWriter.h"
#include "platform/ResourceLibrary.h"
#include "platform/SignalExit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

namespace quillory {

namespace {

// Events handled in a row before a due frame gets its turn, so that a flood of input
// cannot hold the picture back.
constexpr int MaxEventsBetweenFrames = 100;

// The longest wait for input while the game stands still; window-system changes that come
// without input (a joystick plugged in, say) are noticed within this time.
constexpr uint32_t IdleWaitMs = 500;

// Frames after a change of screen before the data pack's pages read for it are given
// back: by then the screen's opening has decoded its pictures.
constexpr long ReleasePagesAfterFrames = 60;

// The start-up flags the audio device has always been given.
constexpr uint32_t AudioStartFlags = 256;

}

Shell::~Shell()
{
    shutDown();
}

bool Shell::startUp(const CommandLine& commandLine)
{
    m_commandLine = commandLine;
    m_clock = FrameClock(commandLine.fixedStep ? FrameStep::Fixed : FrameStep::RealTime);

    try {
        m_application = std::make_unique<Application>();
    } catch (const std::bad_alloc&) {
        std::fputs("Out of memory\n", stderr);
        return false;
    }
    Application& application = *m_application;
    application.setHardwareOff(commandLine.hardwareOff);

    // The options file, where it exists, overrides the configuration file; the command
    // line overrides both for this run only.
    application.loadConfiguration();
    application.loadOptions();
    if (commandLine.screen == ScreenChoice::Windowed)
        application.pendingScreenMode = 2;
    else if (commandLine.screen == ScreenChoice::FullScreen)
        application.pendingScreenMode = 1;

    const VideoPath path = chooseVideoPath(commandLine.hardwareOff, application.pendingVideoDriver);
    application.pendingVideoDriver = 0;
    VideoScreen::prepareEnvironment(path, commandLine.scale);

    std::string error;
    if (!m_video.start(error)) {
        std::fprintf(stderr, "Unable to init SDL: %s\n", error.c_str());
        return false;
    }
    fitWindowToScreen();
    // The video library has set up its signal handlers now; ours go on top of them so that
    // a signal also ends a long load promptly.
    SignalExit::install();
    m_video.showPointer(true);
    m_video.setCaptionAndIcon("Quillory", "icon.png");
    if (!m_video.setMode(ScreenMode::Window, error)) {
        std::fprintf(stderr, "Unable to set up video: %s\n", error.c_str());
        return false;
    }
    m_fullScreen = false;
    // The window opens black; the game's first picture follows once the game has begun.
    m_video.clear();
    m_video.flip();
    m_video.enableInput();
    void* window = m_video.windowHandle();

    // The default output device; without one the mixer runs on its null output.
    if (!audio::init(-1, audio::OutputFrequency, AudioStartFlags, window)) {
        std::fputs("Can't initialize BASS\n", stderr);
        return false;
    }
    m_audioStarted = true;

    const std::optional<int> level = requestedLevel();
    const std::optional<int> stage = level ? std::nullopt : requestedStage();
    // A content author's look at one level or stage leaves the players' progress alone.
    if (level || stage)
        application.setProfileUse(ProfileUse::None);
    application.initialise();
    bool opened = false;
    if (level) {
        application.skipFirstVisitHelp();
        opened = application.openCardLevel(*level);
    }
    else if (stage)
        opened = application.openRouteStage(*stage);
    if (!opened)
        application.begin();

    const int32_t wanted = application.pendingScreenMode;
    application.pendingScreenMode = 0;
    loadInputScript(commandLine.inputScriptPath);
    // The first frame is drawn here, in the mode the player chose; scripted events of frame 1
    // or before are handled right after it.
    switchScreenMode(wanted == 1);
    // What start-up read from the data pack (documents, picture headers, the first
    // pictures) is not read again; its pages go back to the system.
    ResourceLibrary::instance().releaseReadPages();
    m_shownMode = application.currentMode;
    m_deadline = eventSource::ticks() + FrameClock::FramePeriodMs;
    return true;
}

void Shell::fitWindowToScreen()
{
    if (!m_commandLine.scale)
        return;
    const auto desktop = m_video.desktopSize();
    if (!desktop)
        return;
    const double asked = *m_commandLine.scale;
    const double fitted = fitWindowScale(asked, desktop->first, desktop->second);
    if (fitted >= asked)
        return;
    std::fprintf(stderr, "quillory: a window scale of %g does not fit the %dx%d screen; using %g\n",
        asked, desktop->first, desktop->second, fitted);
    VideoScreen::setWindowScale(fitted);
}

std::optional<int> Shell::requestedStage() const
{
    if (!m_commandLine.stage)
        return std::nullopt;
    const int stage = *m_commandLine.stage;
    if (stage < FirstStage || stage > FinishedStageNumber) {
        std::fprintf(stderr, "quillory: there is no stage %d (the stages are %d to %d); starting normally\n",
            stage, FirstStage, FinishedStageNumber);
        return std::nullopt;
    }
    return stage;
}

std::optional<int> Shell::requestedLevel() const
{
    if (!m_commandLine.levelWord)
        return std::nullopt;
    if (!m_commandLine.level || *m_commandLine.level < 1 || *m_commandLine.level > CardLevelCount) {
        // The word as typed: a number clamped or cut here would name a level nobody asked for.
        std::fprintf(stderr, "quillory: there is no card level %s (the levels are 1 to %d); starting normally\n",
            m_commandLine.levelWord->c_str(), CardLevelCount);
        return std::nullopt;
    }
    return *m_commandLine.level;
}

void Shell::runEventLoop()
{
    if (!m_application)
        return;
    Application& application = *m_application;
    for (;;) {
        if (frameLimitReached())
            requestQuit();
        if (application.quitRequested)
            break;

        // Everything that arrived while waiting is handled before the frame that shows it.
        eventSource::pump();
        ShellEvent event;
        for (int handled = 0; handled < MaxEventsBetweenFrames && !application.quitRequested
             && eventSource::take(event);
             ++handled)
            handleEvent(event);
        if (application.quitRequested)
            continue;

        uint32_t now = eventSource::ticks();
        if (!m_clock.waitsForDeadline() || FrameClock::isDue(m_deadline, now)) {
            playScript(m_framesRun + 1);
            if (application.quitRequested)
                continue;
            runFrame();
            now = eventSource::ticks();
            m_deadline = FrameClock::nextDeadline(m_deadline, now);
        }
        // One wake-up per frame: the loop sleeps until the next deadline, or, while nothing
        // moves, until input arrives. Fixed-step frames follow one another without a sleep.
        if (mayWaitForInput())
            eventSource::waitForInput(IdleWaitMs);
        else if (const uint32_t stillMs = stillSleepMs(); stillMs > 0) {
            eventSource::waitForInput(stillMs);
            m_sleptThrough = true;
        } else if (m_clock.waitsForDeadline() && !FrameClock::isDue(m_deadline, now))
            eventSource::sleepFor(m_deadline - now);
    }
}

bool Shell::runTurn()
{
    if (!m_application)
        return false;
    Application& application = *m_application;
    eventSource::pump();
    ShellEvent event;
    while (!application.quitRequested && eventSource::take(event))
        handleEvent(event);
    if (application.quitRequested)
        return false;
    playScript(m_framesRun + 1);
    if (application.quitRequested)
        return false;
    runFrame();
    return !application.quitRequested;
}

bool Shell::finishRun()
{
    if (m_commandLine.screenshotPath.empty())
        return true;
    // What stands at the path is looked at again: it may have changed during the run.
    const std::string problem = ScreenshotFile::problemWith(m_commandLine.screenshotPath);
    if (!problem.empty()) {
        std::fprintf(stderr, "quillory: will not write the screenshot %s: %s\n",
            m_commandLine.screenshotPath.c_str(), problem.c_str());
        return false;
    }
    // A folder that does not exist is bad input like any other: said, and the run ends well.
    if (!writePng(m_video.screen().surface(), m_commandLine.screenshotPath))
        std::fprintf(stderr, "quillory: could not write the screenshot %s\n",
            m_commandLine.screenshotPath.c_str());
    return true;
}

void Shell::shutDown()
{
    if (m_shutDown)
        return;
    m_shutDown = true;
    m_video.showPointer(false);
    m_video.releaseScreen();
    m_application.reset();
    if (m_audioStarted)
        audio::shutdown();
    m_audioStarted = false;
    m_video.stop();
    ResourceLibrary::instance().close();
}

void Shell::runFrame()
{
    if (!m_application)
        return;
    Application& application = *m_application;
    if (application.pendingScreenMode != 0) {
        const int32_t wanted = application.pendingScreenMode;
        application.pendingScreenMode = 0;
        switchScreenMode(wanted == 1);
    }
    if (!m_video.screen().surface())
        return;

    // Volume slides that ended since the last frame tell the music player now, on this thread.
    audio::dispatchPendingCallbacks();
    // After a sleep through still frames this frame covers the whole time, so that the
    // clocks lose none of it; otherwise a long stall counts as a tenth of a second.
    const float seconds = m_clock.advance(eventSource::ticks(),
        m_sleptThrough ? FrameClock::MaxStillSeconds : FrameClock::MaxFrameSeconds);
    m_sleptThrough = false;
    m_inputSinceFrame = false;
    ++m_framesRun;
    application.update(m_video.screen(), seconds);
    // A new screen has decoded its pictures by its first frame.
    if (application.currentMode != m_shownMode) {
        m_shownMode = application.currentMode;
        m_releasePagesAtFrame = m_framesRun + ReleasePagesAfterFrames;
    }
    if (m_releasePagesAtFrame != 0 && m_framesRun >= m_releasePagesAtFrame) {
        m_releasePagesAtFrame = 0;
        ResourceLibrary::instance().releaseReadPages();
    }
    if (application.takeScreenChanged() || m_flipNeeded) {
        m_flipNeeded = false;
        m_video.flip();
    }
}

void Shell::switchScreenMode(bool fullScreen)
{
    if (!m_application)
        return;
    if (!m_video.switchMode(fullScreen ? ScreenMode::FullScreen : ScreenMode::Window)) {
        // Neither the new nor the old mode gave a screen: there is nothing left to draw on.
        requestQuit();
        return;
    }
    // The mode that was really set, also when the asked one failed.
    m_fullScreen = m_video.mode() == ScreenMode::FullScreen;
    m_application->setFullScreenState(m_fullScreen);
    if (m_fullScreen)
        m_video.warpPointer(VideoScreen::CanvasWidth / 2, VideoScreen::CanvasHeight / 2);
    m_flipNeeded = true;
    runFrame();
}

void Shell::handleEvent(const ShellEvent& event)
{
    Application& application = *m_application;
    switch (event.type) {
    case ShellEventType::Input:
        m_inputSinceFrame = true;
        handleInput(event.input);
        break;
    case ShellEventType::Quit:
        requestQuit();
        break;
    case ShellEventType::FocusGained:
        application.onFocusGained();
        break;
    case ShellEventType::FocusLost:
        application.onFocusLost();
        break;
    case ShellEventType::Exposed:
        m_flipNeeded = true;
        break;
    case ShellEventType::Other:
        break;
    }
}

void Shell::handleInput(const InputEvent& input)
{
    // A full-screen key's presses are the shell's own, the repeats of a held key included.
    if (m_fullScreenKeys.toggles(input)) {
        toggleFullScreen();
        return;
    }
    if (isFullScreenToggle(input))
        return;
    if (input.kind == InputPointerDown && runPointerShortcut(input))
        return;
    m_application->dispatchInput(input);
}

bool Shell::runPointerShortcut(const InputEvent& input)
{
    Application& application = *m_application;
    PointerShortcutContext context;
    context.fullScreen = m_fullScreen;
    context.mode = application.currentMode;
    context.hasDistributorLink = application.hasDistributorLink();
    context.distributorLogo = application.distributorLogoRect();
    if (auto exitImage = application.exitFullScreenImageRect()) {
        context.hasExitFullScreenImage = true;
        context.exitFullScreenImage = *exitImage;
    }

    switch (decidePointerShortcut(input, context)) {
    case PointerShortcut::None:
        return false;
    case PointerShortcut::OpenLink:
        application.openDistributorLink();
        return true;
    case PointerShortcut::LeaveFullScreenAndOpenLink:
        // Leaving full screen first lets the browser that opens be seen.
        switchScreenMode(false);
        application.setFullScreenOption(false);
        application.openDistributorLink();
        return true;
    case PointerShortcut::LeaveFullScreen:
        switchScreenMode(false);
        application.setFullScreenOption(false);
        return true;
    }
    return false;
}

void Shell::toggleFullScreen()
{
    switchScreenMode(!m_fullScreen);
    m_application->setFullScreenOption(m_fullScreen);
}

void Shell::requestQuit()
{
    Application& application = *m_application;
    if (application.quitRequested)
        return;
    if (application.hasCurrentPlayer())
        application.saveProfile();
    application.quitRequested = true;
}

void Shell::playScript(long frame)
{
    for (const ShellEvent& event : m_script.takeUpTo(frame)) {
        if (m_application->quitRequested)
            break;
        handleEvent(event);
    }
}

void Shell::loadInputScript(const std::string& path)
{
    if (path.empty())
        return;
    std::optional<std::string> text = readLocalFile(path);
    if (!text) {
        std::fprintf(stderr, "quillory: cannot read the input script %s\n", path.c_str());
        return;
    }
    std::vector<InputScript::Problem> problems;
    m_script = InputScript::parse(*text, problems);
    for (const auto& problem : problems)
        std::fprintf(stderr, "quillory: input script %s line %d skipped: %s\n", path.c_str(),
            problem.line, problem.message.c_str());
}

bool Shell::mayWaitForInput() const
{
    // Automated runs count frames, so they never wait.
    return m_application->isIdle() && !m_flipNeeded && m_application->pendingScreenMode == 0
        && !m_commandLine.frameLimit && m_script.isFinished();
}

uint32_t Shell::stillSleepMs() const
{
    if (!m_clock.waitsForDeadline() || m_flipNeeded || m_inputSinceFrame || m_application->pendingScreenMode != 0
        || m_commandLine.frameLimit || !m_script.isFinished())
        return 0;
    // A new screen's read pages are let go a number of frames after it came: a sleep would
    // put that off by seconds.
    if (m_releasePagesAtFrame != 0)
        return 0;
    const float still = m_application->stillFor();
    // Not worth a sleep when the change is due within a frame anyway.
    if (still * 1000.0f <= static_cast<float>(FrameClock::FramePeriodMs))
        return 0;
    const float cap = static_cast<float>(IdleWaitMs);
    return static_cast<uint32_t>(std::ceil(std::min(still * 1000.0f, cap)));
}

bool Shell::frameLimitReached() const
{
    return m_commandLine.frameLimit && m_framesRun >= *m_commandLine.frameLimit;
}

}
