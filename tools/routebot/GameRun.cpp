#include "GameRun.h"

#include "app/CommandLine.h"
#include "platform/ResourceLibrary.h"

#include <SDL.h>

namespace quillory::routebot {

GameRun::GameRun(const std::string& pack)
{
    // The program opens the pack before its shell starts, and the shell closes it at the end.
    if (!ResourceLibrary::instance().open(pack))
        return;
    CommandLine commandLine;
    commandLine.dataPath = pack;
    commandLine.fixedStep = true;
    commandLine.screen = ScreenChoice::Windowed;
    m_running = m_shell.startUp(commandLine);
}

GameRun::~GameRun()
{
    m_shell.shutDown();
}

bool GameRun::frame()
{
    if (!m_running)
        return false;
    m_running = m_shell.runTurn();
    if (m_running)
        ++m_frames;
    return m_running;
}

void GameRun::frames(int count)
{
    for (int n = 0; n < count && frame(); ++n) {
    }
}

void GameRun::movePointer(int x, int y)
{
    // A warp moves SDL's own pointer, which the game reads back for its hover checks, and
    // reports the motion like any other.
    SDL_WarpMouse(static_cast<Uint16>(x), static_cast<Uint16>(y));
    SDL_Event event {};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = static_cast<Uint16>(x);
    event.motion.y = static_cast<Uint16>(y);
    event.motion.state = 0;
    SDL_PushEvent(&event);
}

namespace {

    void pushLeftButton(Uint8 type, Uint8 state, int x, int y)
    {
        SDL_Event event {};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = state;
        event.button.x = static_cast<Uint16>(x);
        event.button.y = static_cast<Uint16>(y);
        SDL_PushEvent(&event);
    }

}

void GameRun::pressButton(int x, int y)
{
    pushLeftButton(SDL_MOUSEBUTTONDOWN, SDL_PRESSED, x, y);
}

void GameRun::releaseButton(int x, int y)
{
    pushLeftButton(SDL_MOUSEBUTTONUP, SDL_RELEASED, x, y);
}

void GameRun::click(int x, int y)
{
    movePointer(x, y);
    frame();
    pressButton(x, y);
    frame();
    releaseButton(x, y);
    frame();
}

void GameRun::key(int symbol, int character)
{
    SDL_Event event {};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = static_cast<SDLKey>(symbol);
    event.key.keysym.unicode = static_cast<Uint16>(character);
    SDL_PushEvent(&event);
    // The release is queued with the press, as a quick tap's are: the game keeps a press
    // only while its key is held or its release is still waiting, and SDL's key state
    // does not see events pushed into its queue.
    event.type = SDL_KEYUP;
    event.key.state = SDL_RELEASED;
    SDL_PushEvent(&event);
    frame();
    frame();
}

void GameRun::typeText(const std::string& text)
{
    for (char c : text) {
        const unsigned char ch = static_cast<unsigned char>(c);
        // Letters come as their lower-case key with the character they type.
        const int symbol = (ch >= 'A' && ch <= 'Z') ? ch - 'A' + 'a' : ch;
        key(symbol, ch);
    }
}

void GameRun::pressReturn()
{
    key(SDLK_RETURN, '\r');
}

bool GameRun::closeWindow()
{
    SDL_Event event {};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
    frame();
    return !m_running;
}

}
