/*
 * Times three parts of the XUI layer: collecting rectangles in a RectList, building a document
 * from XUI text in memory, and drawing invalid areas of a document onto a canvas. Each benchmark
 * prepares its input before the timed loop, from fixed seeds or plain counting, so every iteration
 * repeats the same work. The counters report the resulting list length and the size of the text
 * beside the times.
 */
#include "platform/Surface.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/Frame.h"
#include "xui/FramePasses.h"
#include "xui/RectList.h"
#include "xui/XuiLoader.h"

#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

using namespace quillory;

namespace {

std::vector<Rect> randomRects(size_t count, unsigned seed, int maxSize)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(0, 799);
    std::uniform_int_distribution<int> y(0, 599);
    std::uniform_int_distribution<int> size(1, maxSize);
    std::vector<Rect> rects;
    // The braces fix the order of the draws: x, y, width, height. Only the corner is kept on the
    // 800 by 600 screen; a rectangle at x 799 that is 64 wide reaches to 863.
    for (size_t i = 0; i < count; ++i)
        rects.push_back({ x(random), y(random), size(random), size(random) });
    return rects;
}

// Adding 1,000 random rectangles (up to 64 pixels a side) to an empty list.
void rectListAdd(benchmark::State& state)
{
    std::vector<Rect> rects = randomRects(1000, 11, 64);
    size_t entries = 0;
    for (auto _ : state) {
        // A new list for each iteration, since adding to the previous one would measure a list
        // that is already filled.
        RectList list;
        for (const Rect& r : rects)
            list.add(r);
        entries = list.count();
        benchmark::DoNotOptimize(entries);
    }
    state.counters["entries"] = double(entries);
}
BENCHMARK(rectListAdd)->Unit(benchmark::kMicrosecond);

// A screen of 2,000 elements: 100 containers of 19 widgets each (labels, frames, images
// without textures, buttons) plus the document.
std::string largeDocument()
{
    std::string text = "<xui>\n";
    // Starts at 1 for the document itself. With 100 containers of 1 + 19 elements the total comes
    // to 2001, which the check at the end relies on.
    int elements = 1;
    for (int c = 0; c < 100; ++c) {
        // Containers lie in a grid of ten columns, 80 apart across and 60 down: container 37 is at
        // x 560, y 180.
        text += "<container id=\"c" + std::to_string(c) + "\" x=\"" + std::to_string(c % 10 * 80) + "\" y=\""
            + std::to_string(c / 10 * 60) + "\">\n";
        ++elements;
        for (int w = 0; w < 19; ++w, ++elements) {
            std::string place = "x=\"" + std::to_string(w * 4) + "\" y=\"" + std::to_string(w * 3) + "\"";
            // The 19 widgets of a container come out as five labels, five frames, five images and
            // four buttons.
            switch (w % 4) {
            case 0:
                text += "  <label " + place + " w=\"40\" h=\"12\" caption=\"Item " + std::to_string(w) + "\" halign=\"center\"/>\n";
                break;
            case 1:
                text += "  <frame " + place + " w=\"10\" h=\"10\" color=\"rgba(10, 20, 30, 128)\" flags=\"traverse render\"/>\n";
                break;
            case 2:
                text += "  <image " + place + " tex=\"none\" framew=\"8\" frameh=\"8\"/>\n";
                break;
            default:
                // The running element count makes the id unique in the whole document; the first
                // button is b5.
                text += "  <button id=\"b" + std::to_string(elements) + "\" " + place + " caption=\"Go\"/>\n";
                break;
            }
        }
        text += "</container>\n";
    }
    text += "</xui>\n";
    // Stops the program when a change to the loops alters the element count, so that times for
    // different document sizes are not compared unnoticed.
    if (elements != 2001)
        std::abort();
    return text;
}

void loadLargeDocument(benchmark::State& state)
{
    std::string text = largeDocument();
    for (auto _ : state) {
        // The document is destroyed at the end of each iteration, so the time covers taking it
        // down as well as building it.
        auto document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        if (!document)
            state.SkipWithError("the document did not load");
        benchmark::DoNotOptimize(document.get());
    }
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(loadLargeDocument)->Unit(benchmark::kMillisecond);

// 500 frames in 25 containers over the canvas, redrawn in 10 invalid areas.
void renderPass(benchmark::State& state)
{
    Surface canvas(Surface::createCanvas(800, 600));
    Document document;
    std::mt19937 random(5);
    std::uniform_int_distribution<int> offset(0, 140);
    std::uniform_int_distribution<int> colour(0, 255);
    for (int c = 0; c < 25; ++c) {
        auto* container = new Container;
        document.add(container);
        container->setAutoBounds(false, false, false, false);
        // Five by five containers of 160 by 120 cover the 800 by 600 canvas exactly; container 7
        // is at (320, 120).
        container->setRect({ c % 5 * 160, c / 5 * 120, 160, 120 }, Notify::No);
        for (int w = 0; w < 20; ++w) {
            auto* frame = new Frame;
            container->add(frame);
            frame->setColour(colour(random), colour(random), colour(random));
            // Odd frames are opaque and even ones translucent, so the pass meets both kinds.
            frame->setAlpha(w % 2 ? 255 : 160);
            // Frames stay inside their container: x is at most 140 and y at most 99, which with a
            // size of 20 gives 160 and 119.
            frame->setRect({ offset(random), offset(random) % 100, 20, 20 }, Notify::No);
        }
    }
    std::vector<Rect> areas = randomRects(10, 17, 120);
    for (auto _ : state) {
        // The same ten areas are added again before each pass, and adding them counts towards the
        // measured time.
        for (const Rect& r : areas)
            document.addInvalidRect(r);
        runRenderPass(document, canvas);
    }
}
BENCHMARK(renderPass)->Unit(benchmark::kMicrosecond);

}
