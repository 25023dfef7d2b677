// Blit, fill and scale timings on the 800x600 canvas. The game's own blend and SDL's
// per-pixel-alpha blit run on the same card pictures at the same positions, so their
// figures compare directly.

#include "platform/AlphaBlitter.h"
#include "platform/Painter.h"
#include "platform/Surface.h"

#include <SDL/SDL.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>

using namespace quillory;

namespace {

constexpr int CanvasWidth = 800;
constexpr int CanvasHeight = 600;

enum class Layout { Canvas, Screen };

SDL_Surface* makeTarget(Layout layout)
{
    if (layout == Layout::Canvas)
        return Surface::createCanvas(CanvasWidth, CanvasHeight);
    // SDL's screen under X11 and the dummy driver: red at 0x00FF0000, no alpha channel.
    return SDL_CreateRGBSurface(SDL_SWSURFACE, CanvasWidth, CanvasHeight, 32, 0x00FF0000u,
        0x0000FF00u, 0x000000FFu, 0);
}

// A card: an opaque face with rounded, smoothed corners (alpha ramps over one pixel at the
// edge of each corner arc) and clear pixels outside them, as the card pictures are drawn.
SDL_Surface* makeCard(int w, int h)
{
    SDL_Surface* card = Surface::createCanvas(w, h);
    const double radius = w / 8.0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            double cx = std::clamp(x + 0.5, radius, w - radius);
            double cy = std::clamp(y + 0.5, radius, h - radius);
            double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            double coverage = std::clamp(radius - distance + 0.5, 0.0, 1.0);
            uint32_t alpha = static_cast<uint32_t>(coverage * 255.0 + 0.5);
            uint32_t red = 200 + (x * 55) / w;
            uint32_t green = (y * 255) / h;
            uint32_t blue = 120;
            uint32_t pixel = red | (green << 8) | (blue << 16) | (alpha << 24);
            std::memcpy(static_cast<uint8_t*>(card->pixels) + y * card->pitch + x * 4, &pixel, 4);
        }
    }
    return card;
}

void fillTarget(SDL_Surface* target)
{
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 40, 90, 60, 255));
}

// Card positions spread over the canvas, all wholly inside it.
SDL_Rect positionFor(int64_t i, int w, int h)
{
    int x = static_cast<int>((i * 97) % (CanvasWidth - w));
    int y = static_cast<int>((i * 61) % (CanvasHeight - h));
    return { static_cast<Sint16>(x), static_cast<Sint16>(y), 0, 0 };
}

enum class Blitter { Game, Sdl };

void cardBlit(benchmark::State& state, Blitter blitter, int w, int h, int surfaceAlpha,
    Layout layout)
{
    SDL_Surface* card = makeCard(w, h);
    SDL_SetAlpha(card, SDL_SRCALPHA, static_cast<Uint8>(surfaceAlpha));
    card->format->alpha = static_cast<Uint8>(surfaceAlpha);
    SDL_Surface* target = makeTarget(layout);
    fillTarget(target);
    int64_t i = 0;
    for (auto _ : state) {
        SDL_Rect at = positionFor(i++, w, h);
        if (blitter == Blitter::Game)
            AlphaBlitter::blit(card, nullptr, target, &at);
        else
            SDL_UpperBlit(card, nullptr, target, &at);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * w * h);
    SDL_FreeSurface(card);
    SDL_FreeSurface(target);
}

void BM_GameBlitSmallCard(benchmark::State& state)
{
    cardBlit(state, Blitter::Game, 52, 80, static_cast<int>(state.range(0)), Layout::Canvas);
}
void BM_SdlBlitSmallCard(benchmark::State& state)
{
    cardBlit(state, Blitter::Sdl, 52, 80, 255, Layout::Canvas);
}
void BM_GameBlitLargeCard(benchmark::State& state)
{
    cardBlit(state, Blitter::Game, 120, 180, static_cast<int>(state.range(0)), Layout::Canvas);
}
void BM_SdlBlitLargeCard(benchmark::State& state)
{
    cardBlit(state, Blitter::Sdl, 120, 180, 255, Layout::Canvas);
}
void BM_GameBlitLargeCardToScreen(benchmark::State& state)
{
    cardBlit(state, Blitter::Game, 120, 180, static_cast<int>(state.range(0)), Layout::Screen);
}
void BM_SdlBlitLargeCardToScreen(benchmark::State& state)
{
    cardBlit(state, Blitter::Sdl, 120, 180, 255, Layout::Screen);
}

BENCHMARK(BM_GameBlitSmallCard)->Arg(255)->Arg(128);
BENCHMARK(BM_SdlBlitSmallCard);
BENCHMARK(BM_GameBlitLargeCard)->Arg(255)->Arg(128);
BENCHMARK(BM_SdlBlitLargeCard);
BENCHMARK(BM_GameBlitLargeCardToScreen)->Arg(255)->Arg(128);
BENCHMARK(BM_SdlBlitLargeCardToScreen);

// The whole canvas copied onto the screen as each frame ends: an opaque picture without
// per-surface alpha goes through SDL's plain copy.
void BM_FullCanvasCopy(benchmark::State& state)
{
    SDL_Surface* canvas = Surface::createCanvas(CanvasWidth, CanvasHeight);
    fillTarget(canvas);
    SDL_SetAlpha(canvas, 0, 0);
    SDL_Surface* target = makeTarget(static_cast<Layout>(state.range(0)));
    for (auto _ : state) {
        AlphaBlitter::blit(canvas, nullptr, target, nullptr);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * CanvasWidth * CanvasHeight);
    SDL_FreeSurface(canvas);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_FullCanvasCopy)->Arg(static_cast<int>(Layout::Canvas))->Arg(static_cast<int>(Layout::Screen));

// A whole opaque picture with an alpha channel, blended at full surface alpha: the game's
// blitter stores it group by group, SDL's per-pixel-alpha blit checks every pixel.
void opaqueCanvasBlend(benchmark::State& state, Blitter blitter)
{
    SDL_Surface* image = Surface::createCanvas(CanvasWidth, CanvasHeight);
    SDL_FillRect(image, nullptr, 0xFF336699u);
    SDL_SetAlpha(image, SDL_SRCALPHA, 255);
    SDL_Surface* target = makeTarget(Layout::Canvas);
    for (auto _ : state) {
        if (blitter == Blitter::Game)
            AlphaBlitter::blit(image, nullptr, target, nullptr);
        else
            SDL_UpperBlit(image, nullptr, target, nullptr);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * CanvasWidth * CanvasHeight);
    SDL_FreeSurface(image);
    SDL_FreeSurface(target);
}
void BM_GameFullCanvasOpaqueBlend(benchmark::State& state)
{
    opaqueCanvasBlend(state, Blitter::Game);
}
void BM_SdlFullCanvasOpaqueBlend(benchmark::State& state)
{
    opaqueCanvasBlend(state, Blitter::Sdl);
}
BENCHMARK(BM_GameFullCanvasOpaqueBlend);
BENCHMARK(BM_SdlFullCanvasOpaqueBlend);

// A screen transition: the whole element image faded onto the canvas with per-surface
// alpha 128 (every pixel blended).
void BM_FullCanvasFadeBlit(benchmark::State& state)
{
    SDL_Surface* image = makeCard(CanvasWidth, CanvasHeight);
    SDL_SetAlpha(image, SDL_SRCALPHA, 128);
    image->format->alpha = 128;
    SDL_Surface* target = makeTarget(Layout::Canvas);
    fillTarget(target);
    for (auto _ : state) {
        AlphaBlitter::blit(image, nullptr, target, nullptr);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * CanvasWidth * CanvasHeight);
    SDL_FreeSurface(image);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_FullCanvasFadeBlit);

// A darkening frame over the whole canvas: the painter's filled box at alpha 128.
void BM_FullCanvasAlphaFill(benchmark::State& state)
{
    Surface canvas(makeTarget(Layout::Canvas));
    fillTarget(canvas.surface());
    Painter painter(canvas);
    painter.setClip({ 0, 0, CanvasWidth, CanvasHeight });
    painter.setColour(0, 0, 0);
    painter.setAlpha(128);
    for (auto _ : state) {
        painter.fillRect({ 0, 0, CanvasWidth, CanvasHeight });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * CanvasWidth * CanvasHeight);
}
BENCHMARK(BM_FullCanvasAlphaFill);

// Smooth scaled copies: a large card down to the small size, and a whole canvas halved.
void BM_ScaledCopy(benchmark::State& state)
{
    const int w = static_cast<int>(state.range(0));
    const int h = static_cast<int>(state.range(1));
    SDL_Surface* source = makeCard(w, h);
    const double factor = static_cast<double>(state.range(2)) / 100.0;
    for (auto _ : state) {
        SDL_Surface* scaled = Surface::scaledCopy(source, factor, factor);
        benchmark::DoNotOptimize(scaled);
        SDL_FreeSurface(scaled);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(w * factor)
        * static_cast<int64_t>(h * factor));
    SDL_FreeSurface(source);
}
BENCHMARK(BM_ScaledCopy)->Args({ 120, 180, 43 })->Args({ CanvasWidth, CanvasHeight, 50 });

}
