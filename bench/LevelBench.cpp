// Installing the largest card level on a board and dealing it, the playability pass and
// the stock order fix included: the work the opening sequence does in one frame. The two
// parts are also measured apart: installing composes every card's picture (rotated cards
// through the rotation loop), dealing only moves values.
//
// The plain design measures the layout alone; the real design from the data pack also
// composes the game's own pictures. The opening's frames that follow, on the real card
// screen, are LevelAreaBench's.

#include "DataPack.h"

#include "cards/Card.h"
#include "cards/CardBoard.h"
#include "cards/LevelInstaller.h"
#include "cards/PlainCardDesign.h"
#include "platform/ProgramFolder.h"
#include "xui/Document.h"
#include "xui/XuiLoader.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace quillory;

namespace {

// The benchmark program lies in bench/ of the build folder, the baked pack beside it.
std::string largestLevel()
{
    return (std::filesystem::path(programFolder()) / ".." / "pack" / "level63.kxl").lexically_normal().string();
}

enum class Measure { InstallAndDeal, InstallOnly, DealOnly };

void run(benchmark::State& state, Measure measure, CardSet* design, const std::string& path)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Each level starts without the previous one's variants and shared backs: the
        // level area clears the cache whenever a level is attached.
        design->clearCache();
        std::unique_ptr<Document> level = loadDocument(path);
        Document screen;
        auto* board = new CardBoard;
        screen.add(board);
        if (measure != Measure::DealOnly)
            state.ResumeTiming();

        LevelInstaller::install(*board, *level, design);
        if (measure == Measure::DealOnly)
            state.ResumeTiming();
        if (measure == Measure::InstallOnly)
            state.PauseTiming();
        else
            board->deal();
        benchmark::DoNotOptimize(board->allCards().front()->value());

        if (measure != Measure::InstallOnly)
            state.PauseTiming();
        LevelInstaller::uninstall(*board, *level);
        state.ResumeTiming();
    }
}

void runPlain(benchmark::State& state, Measure measure)
{
    const std::string path = largestLevel();
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("level63.kxl is not baked (build with QUILLORY_BAKE_DATA=ON)");
        return;
    }
    PlainCardDesign design;
    run(state, measure, &design.set(), path);
}

void runReal(benchmark::State& state, Measure measure)
{
    bench::DataPack* pack = bench::DataPack::get();
    if (!pack) {
        state.SkipWithError("no data pack: build the project first or set QUILLORY_PACK");
        return;
    }
    state.SetLabel(pack->largestLevel + ", " + std::to_string(pack->largestLevelCards) + " cards");
    run(state, measure, pack->design, pack->largestLevel);
}

void BM_InstallAndDealLargestLevel(benchmark::State& state)
{
    runPlain(state, Measure::InstallAndDeal);
}
BENCHMARK(BM_InstallAndDealLargestLevel)->Unit(benchmark::kMillisecond);

void BM_InstallLargestLevel(benchmark::State& state)
{
    runPlain(state, Measure::InstallOnly);
}
BENCHMARK(BM_InstallLargestLevel)->Unit(benchmark::kMillisecond);

void BM_DealLargestLevel(benchmark::State& state)
{
    runPlain(state, Measure::DealOnly);
}
BENCHMARK(BM_DealLargestLevel)->Unit(benchmark::kMillisecond);

void BM_InstallAndDealLargestLevelRealDesign(benchmark::State& state)
{
    runReal(state, Measure::InstallAndDeal);
}
BENCHMARK(BM_InstallAndDealLargestLevelRealDesign)->Unit(benchmark::kMillisecond);

void BM_InstallLargestLevelRealDesign(benchmark::State& state)
{
    runReal(state, Measure::InstallOnly);
}
BENCHMARK(BM_InstallLargestLevelRealDesign)->Unit(benchmark::kMillisecond);

}
