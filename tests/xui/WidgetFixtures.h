#pragma once

// Small helpers for the widget tests: input events, a canvas to draw on and a font whose
// glyphs are all equally wide, so that text positions can be computed by hand.

#include "platform/Font.h"
#include "platform/InputEvent.h"
#include "platform/Painter.h"
#include "platform/Surface.h"

#include <SDL.h>

#include <memory>

namespace quillory::testing {

inline InputEvent pointerEvent(int32_t kind, int x, int y, uint8_t code)
{
    return pointerInput(kind, x, y, code);
}

// Pointer motion; `held` is the mask of buttons held (1 the left button).
inline InputEvent motion(int x, int y, uint8_t held = 0)
{
    return pointerEvent(InputPointerMotion, x, y, held);
}

inline InputEvent press(int x, int y, uint8_t button = 1)
{
    return pointerEvent(InputPointerDown, x, y, button);
}

inline InputEvent release(int x, int y, uint8_t button = 1)
{
    return pointerEvent(InputPointerUp, x, y, button);
}

// A key going down (pressed state 1) with its SDL key symbol, character and modifiers.
inline InputEvent keyDown(int32_t symbol, uint8_t character = 0, int32_t modifiers = 0)
{
    InputEvent event;
    event.kind = InputKeyDown;
    event.code = 1;
    event.keySymbol = symbol;
    event.character = character;
    event.keyModifiers = modifiers;
    return event;
}

inline InputEvent keyUp(int32_t symbol)
{
    InputEvent event;
    event.kind = InputKeyUp;
    event.keySymbol = symbol;
    return event;
}

// A typed character: its key symbol is the character itself, as SDL gives for letters.
inline InputEvent typed(char character)
{
    return keyDown(static_cast<unsigned char>(character), static_cast<uint8_t>(character));
}

// A surface filled with one colour (red, green, blue, alpha).
inline std::unique_ptr<Surface> solidSurface(int width, int height, uint8_t r = 255, uint8_t g = 255, uint8_t b = 255,
    uint8_t a = 255)
{
    auto surface = std::make_unique<Surface>(Surface::createCanvas(width, height));
    SDL_Surface* pixels = surface->surface();
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, r, g, b, a));
    return surface;
}

// A glyph strip for "!" to "~" where every glyph is `glyphWidth` opaque columns followed by
// one blank column, `height` rows high (so the space is height / 2 wide).
struct EvenFont {
    std::unique_ptr<Surface> strip;
    Font font;

    explicit EvenFont(int glyphWidth = 9, int height = 10)
    {
        int glyphs = 126 - 33 + 1;
        strip = std::make_unique<Surface>(Surface::createCanvas(glyphs * (glyphWidth + 1), height));
        SDL_Surface* pixels = strip->surface();
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 0, 0, 0, 0));
        for (int i = 0; i < glyphs; ++i) {
            SDL_Rect column { static_cast<Sint16>(i * (glyphWidth + 1)), 0, static_cast<Uint16>(glyphWidth),
                static_cast<Uint16>(height) };
            SDL_FillRect(pixels, &column, SDL_MapRGBA(pixels->format, 255, 255, 255, 255));
        }
        font.setTexture(strip.get());
    }
};

// A canvas and a painter clipped to all of it.
struct Canvas {
    Surface target;
    Painter painter;

    explicit Canvas(int width = 800, int height = 600)
        : target(Surface::createCanvas(width, height))
        , painter(target)
    {
        painter.setClip({ 0, 0, width, height });
    }

    uint32_t pixel(int x, int y) const
    {
        return static_cast<uint32_t>(target.channelAt(x, y, 0)) | (target.channelAt(x, y, 1) << 8)
            | (target.channelAt(x, y, 2) << 16) | (target.channelAt(x, y, 3) << 24);
    }
};

}
