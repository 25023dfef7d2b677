// A window with one player-name edit box, for the scripted clipboard check: it feeds the
// window's key and mouse events to a real EditBox, draws it every frame and prints the
// box's text on the standard output whenever it changes ("text: ..."). It ends when the
// window is closed, when the file named by its first argument appears, or after a minute.

#include "platform/Clipboard.h"
#include "platform/Font.h"
#include "platform/InputEvent.h"
#include "platform/Painter.h"
#include "platform/Surface.h"
#include "xui/EditBox.h"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

using namespace quillory;

namespace {

// Every glyph 6 pixels wide, so a name of a dozen characters fits the box easily.
Surface* makeGlyphStrip()
{
    const int glyphs = 126 - 33 + 1;
    SDL_Surface* strip = Surface::createCanvas(glyphs * 7, 12);
    SDL_FillRect(strip, nullptr, SDL_MapRGBA(strip->format, 0, 0, 0, 0));
    for (int i = 0; i < glyphs; ++i) {
        SDL_Rect column { static_cast<Sint16>(i * 7), 0, 6, 12 };
        SDL_FillRect(strip, &column, SDL_MapRGBA(strip->format, 255, 255, 255, 255));
    }
    return new Surface(strip);
}

bool exists(const char* path)
{
    struct stat info;
    return path && stat(path, &info) == 0;
}

InputEvent translate(const SDL_Event& event)
{
    InputEvent input;
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        input.kind = event.type == SDL_KEYDOWN ? InputKeyDown : InputKeyUp;
        input.code = event.key.state;
        input.keySymbol = event.key.keysym.sym;
        input.keyModifiers = event.key.keysym.mod;
        input.character = event.key.keysym.unicode < 0x80 ? static_cast<uint8_t>(event.key.keysym.unicode) : 0;
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        input.kind = event.type == SDL_MOUSEBUTTONDOWN ? InputPointerDown : InputPointerUp;
        input.code = event.button.button;
        input.x = event.button.x;
        input.y = event.button.y;
        break;
    default:
        break;
    }
    return input;
}

}

int main(int argc, char** argv)
{
    const char* stopFile = argc > 1 ? argv[1] : nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "clipboard_probe: %s\n", SDL_GetError());
        return 1;
    }
    SDL_WM_SetCaption("clipboard-probe", nullptr);
    SDL_Surface* screen = SDL_SetVideoMode(320, 60, 32, SDL_SWSURFACE);
    if (!screen) {
        std::fprintf(stderr, "clipboard_probe: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_EnableUNICODE(1);
    int result = 0;
    {
        Surface* strip = makeGlyphStrip();
        Font font;
        font.setTexture(strip);
        Surface canvas(Surface::createCanvas(320, 60));
        EditBox box;
        box.setFont(&font);
        box.setRect(0, 0, 300, 40, Notify::No);

        std::printf("ready\n");
        std::fflush(stdout);
        std::string printed;
        for (int frame = 0; frame < 60 * 30 && !exists(stopFile); ++frame) {
            SDL_Event event;
            bool quit = false;
            while (SDL_PollEvent(&event)) {
                if (event.type == SDL_QUIT)
                    quit = true;
                InputEvent input = translate(event);
                if (input.kind != InputNone)
                    box.handleEvent(input);
            }
            if (quit)
                break;
            box.update(0.033f);
            Painter painter(canvas);
            painter.setClip({ 0, 0, 320, 60 });
            box.render(painter);
            if (box.text() != printed) {
                printed = box.text();
                std::printf("text: %s\n", printed.c_str());
                std::fflush(stdout);
            }
            SDL_Delay(33);
        }
        if (!Clipboard::shared().usesDesktop()) {
            std::fprintf(stderr, "clipboard_probe: the desktop clipboard was not used\n");
            result = 1;
        }
        delete strip;
    }
    SDL_Quit();
    return result;
}
