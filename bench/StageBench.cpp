// Loading a card stage in the running game, from the real data pack: the previous level
// goes back into its document, the chapter's look is selected, the level document is read
// and installed with the chosen design, and the level area makes the turn-over pictures in
// advance. This is the pause between a cleared level and the next one's opening. Measured
// for the first stage (level 1, 12 cards) and the last card stage (level 63, 71 cards).
//
// The pack is QUILLORY_PACK when set, else the Resources.dll of the build folder.

#include "app/Application.h"
#include "platform/Audio.h"
#include "platform/ProgramFolder.h"
#include "platform/ResourceLibrary.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace quillory;

namespace {

std::string packPath()
{
    if (const char* path = std::getenv("QUILLORY_PACK"))
        return path;
    return programFolder() + "../Resources.dll";
}

void loadCardStage(benchmark::State& state, int32_t stage, int32_t otherStage)
{
    if (!ResourceLibrary::instance().open(packPath())) {
        state.SkipWithError("no data pack: build the project first or set QUILLORY_PACK");
        return;
    }
    audio::init(-1, audio::OutputFrequency, 256, nullptr);
    {
        Application application;
        application.setProfileUse(ProfileUse::None);
        application.initialise();
        if (!application.elements().cardBoard) {
            state.SkipWithError("the environment document has no card board");
        } else {
            for (auto _ : state) {
                state.PauseTiming();
                // Another level lies on the board, as when a cleared level is followed.
                application.loadStage(otherStage);
                state.ResumeTiming();
                application.loadStage(stage);
                benchmark::DoNotOptimize(application.currentLevel().loaded());
            }
        }
    }
    audio::shutdown();
    ResourceLibrary::instance().close();
}

void BM_LoadFirstCardStage(benchmark::State& state)
{
    loadCardStage(state, 0, 1);
}
BENCHMARK(BM_LoadFirstCardStage)->Unit(benchmark::kMillisecond);

void BM_LoadLastCardStage(benchmark::State& state)
{
    loadCardStage(state, 73, 72);
}
BENCHMARK(BM_LoadLastCardStage)->Unit(benchmark::kMillisecond);

}
