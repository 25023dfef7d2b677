#include "platform/EventSource.h"

#include <SDL.h>
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <cstring>
#include <string>
#include <vector>

using namespace quillory;

namespace {

// SDL started on its dummy driver with a window, its queue empty and every key up.
class EventSourceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_NE(SDL_SetVideoMode(800, 600, 32, 0), nullptr) << SDL_GetError();
        SDL_EnableUNICODE(1);
        eventSource::pump();
        ShellEvent drained;
        while (eventSource::take(drained)) { }
        int count = 0;
        Uint8* keys = SDL_GetKeyState(&count);
        std::memset(keys, 0, static_cast<size_t>(count));
    }
    void TearDown() override { SDL_Quit(); }

    static void push(Uint8 type, SDLKey symbol)
    {
        SDL_Event event;
        std::memset(&event, 0, sizeof event);
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = symbol;
        ASSERT_EQ(SDL_PushEvent(&event), 0);
    }

    // The key events the shell gets, one word each ("down 292", "up 292"); a dropped event
    // shows as "-".
    static std::vector<std::string> takeAll()
    {
        std::vector<std::string> words;
        ShellEvent event;
        while (eventSource::take(event)) {
            if (event.type != ShellEventType::Input) {
                words.push_back("-");
                continue;
            }
            const char* kind = event.input.kind == InputKeyDown ? "down " : "up ";
            words.push_back(kind + std::to_string(event.input.keySymbol));
        }
        return words;
    }

#if defined(__SANITIZE_ADDRESS__)
    // SDL keeps what the mode set allocates past SDL_Quit.
    __lsan::ScopedDisabler m_sdlKeepsItsVideoSurface;
#endif
};

using Words = std::vector<std::string>;

}

TEST_F(EventSourceTest, APressOfAKeyThatIsUpWithNoReleaseToComeIsDropped)
{
    // What SDL's key repeat sends once a quick tap's release has gone by.
    push(SDL_KEYDOWN, SDLK_F11);
    push(SDL_KEYDOWN, SDLK_F11);
    EXPECT_EQ(takeAll(), (Words { "-", "-" }));
}

TEST_F(EventSourceTest, AQuickTapKeepsItsPressWhenTheReleaseIsQueued)
{
    // The key is up by the time the press is taken, but its release waits behind it.
    push(SDL_KEYDOWN, SDLK_F11);
    push(SDL_KEYDOWN, SDLK_a);
    push(SDL_KEYUP, SDLK_F11);
    EXPECT_EQ(takeAll(), (Words { "down 292", "-", "up 292" }));
}

TEST_F(EventSourceTest, TheReleaseIsFoundBehindOtherEvents)
{
    // A pointer moved across the window during a slow frame queues many events.
    push(SDL_KEYDOWN, SDLK_F11);
    constexpr int Others = 80;
    for (int i = 0; i < Others; ++i) {
        SDL_Event other;
        std::memset(&other, 0, sizeof other);
        other.type = SDL_USEREVENT;
        ASSERT_EQ(SDL_PushEvent(&other), 0);
    }
    push(SDL_KEYUP, SDLK_F11);
    const Words words = takeAll();
    ASSERT_EQ(words.size(), size_t { Others + 2 });
    EXPECT_EQ(words.front(), "down 292");
    EXPECT_EQ(words.back(), "up 292");
}

TEST_F(EventSourceTest, AHeldKeyRepeats)
{
    int count = 0;
    SDL_GetKeyState(&count)[SDLK_LEFT] = SDL_PRESSED;
    push(SDL_KEYDOWN, SDLK_LEFT);
    push(SDL_KEYDOWN, SDLK_LEFT);
    EXPECT_EQ(takeAll(), (Words { "down 276", "down 276" }));
}
