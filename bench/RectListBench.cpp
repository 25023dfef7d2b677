// The invalid-area bookkeeping of one frame of the opening's spreading on its own: 71 cards
// each invalidate the area they leave and the one they land in a few pixels on, and then
// each of 94 widgets asks for the parts of the invalid areas within its rectangle, as the
// render pass does. The counter "areas" is the length of the invalid list.

#include "xui/Document.h"
#include "xui/RectList.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

using namespace quillory;

namespace {

struct CardMove {
    Rect from;
    Rect to;
};

std::vector<CardMove> spreadingMoves()
{
    std::mt19937 random(63);
    std::uniform_int_distribution<int> x(60, 700);
    std::uniform_int_distribution<int> y(80, 480);
    std::uniform_int_distribution<int> step(-9, 9);
    std::vector<CardMove> moves;
    for (int card = 0; card < 71; ++card) {
        Rect from { x(random), y(random), 58, 80 };
        moves.push_back({ from, from.translated(step(random), step(random)) });
    }
    return moves;
}

void BM_SpreadingFrameAreas(benchmark::State& state)
{
    const std::vector<CardMove> moves = spreadingMoves();
    size_t areas = 0;
    for (auto _ : state) {
        Document document;
        for (const CardMove& move : moves) {
            document.addInvalidRect(move.from);
            document.addInvalidRect(move.to);
        }
        areas = document.invalidAreaList().count();
        size_t parts = 0;
        for (const CardMove& move : moves)
            parts += document.invalidAreasWithin(move.to).count();
        for (int widget = 0; widget < 23; ++widget)
            parts += document.invalidAreasWithin({ widget * 30, 0, 200, 600 }).count();
        benchmark::DoNotOptimize(parts);
    }
    state.counters["areas"] = static_cast<double>(areas);
}
BENCHMARK(BM_SpreadingFrameAreas)->Unit(benchmark::kMicrosecond);

}
