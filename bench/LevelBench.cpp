// Installing the largest card level on a board and dealing it, the playability pass and
// the stock order fix included: the work the opening sequence does in one frame.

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
    return (std::filesystem::path(programFolder()).parent_path() / "pack" / "level63.kxl").string();
}

void BM_InstallAndDealLargestLevel(benchmark::State& state)
{
    const std::string path = largestLevel();
    if (!std::filesystem::exists(path)) {
        state.SkipWithError("level63.kxl is not baked (build with QUILLORY_BAKE_DATA=ON)");
        return;
    }
    PlainCardDesign design;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Document> level = loadDocument(path);
        Document screen;
        auto* board = new CardBoard;
        screen.add(board);
        state.ResumeTiming();

        LevelInstaller::install(*board, *level, &design.set());
        board->deal();
        benchmark::DoNotOptimize(board->allCards().front()->value());

        state.PauseTiming();
        LevelInstaller::uninstall(*board, *level);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstallAndDealLargestLevel)->Unit(benchmark::kMillisecond);

}
