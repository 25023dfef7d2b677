#include "app/Application.h"

#include "platform/LinkOpener.h"
#include "platform/TitleCard.h"

namespace quillory {

Application::Application() = default;

Application::~Application() = default;

void Application::loadConfiguration()
{
    // FIXME: "config.txt" is read with the options and configuration issue; until then the
    // link stays empty and the screen mode undecided.
}

void Application::loadOptions()
{
    // FIXME: the options file is read with the options and configuration issue; until then
    // the defaults stay (a window, the accelerated video path).
}

void Application::initialise()
{
    // FIXME: loading the environment document and applying the volumes come with the
    // Application's own issue.
}

void Application::begin()
{
    // FIXME: the start-up pictures and the main menu come with the screen flow issue.
}

void Application::update(Surface& screen, float)
{
    // FIXME: temporary first picture until the frame cycle draws the scene.
    if (!m_titleDrawn) {
        drawTitleCard(screen, "Quillory");
        m_titleDrawn = true;
        m_screenChanged = true;
    }
}

bool Application::takeScreenChanged()
{
    bool changed = m_screenChanged;
    m_screenChanged = false;
    return changed;
}

bool Application::isIdle() const
{
    // FIXME: the frame cycle answers from its transitions, timers and animations; the
    // title picture stands still once drawn.
    return m_titleDrawn;
}

void Application::dispatchInput(const InputEvent&)
{
    // FIXME: offered to the scene once the element tree and its input dispatch exist.
}

void Application::setFullScreenState(bool fullScreen)
{
    m_fullScreenState = fullScreen;
}

void Application::setFullScreenOption(bool fullScreen)
{
    // FIXME: also written to the options file once that file exists.
    m_fullScreenOption = fullScreen;
}

void Application::openDistributorLink()
{
    if (hasDistributorLink())
        openLinkInBrowser(m_distributorLink);
}

void Application::saveProfile()
{
    // FIXME: profiles are written with the player roster issue.
}

void Application::onFocusLost()
{
    m_hasFocus = false;
}

void Application::onFocusGained()
{
    m_hasFocus = true;
}

std::optional<Rect> Application::exitFullScreenImageRect() const
{
    // FIXME: the exit-full-screen image is found in the environment document.
    return std::nullopt;
}

Rect Application::distributorLogoRect() const
{
    // FIXME: the distributor logo is the main menu's last child.
    return {};
}

}
