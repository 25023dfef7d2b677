// Start-up cost of the environment document from the real data pack: loading it decodes
// every picture it declares except those deferred to their first use. Reports the number
// and decoded size of the pictures decoded at load, and the number deferred, as counters.
//
// The pack is QUILLORY_PACK when set, else the Resources.dll of the build folder.

#include "platform/ProgramFolder.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/Document.h"
#include "xui/Finder.h"
#include "xui/XuiLoader.h"

#include <SDL.h>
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

void environmentDocumentLoad(benchmark::State& state)
{
    if (!ResourceLibrary::instance().open(packPath())) {
        state.SkipWithError("no data pack: build the project first or set QUILLORY_PACK");
        return;
    }
    double decodedBytes = 0;
    double pictures = 0;
    double deferred = 0;
    for (auto _ : state) {
        std::unique_ptr<Document> document = loadDocument("envs.kxe");
        if (!document) {
            state.SkipWithError("envs.kxe did not load");
            break;
        }
        state.PauseTiming();
        decodedBytes = 0;
        pictures = 0;
        deferred = 0;
        for (Element* element : Finder::findAll(document.get(), Surface::Kind)) {
            // Pictures decoded when first used cost nothing at start-up: count them apart
            // without reading them, which would decode them.
            if (static_cast<Surface*>(element)->isDecodePending()) {
                deferred += 1;
                continue;
            }
            SDL_Surface* surface = static_cast<Surface*>(element)->surface();
            if (!surface)
                continue;
            decodedBytes += static_cast<double>(surface->pitch) * surface->h;
            pictures += 1;
        }
        document.reset();
        state.ResumeTiming();
    }
    state.counters["pictures"] = pictures;
    state.counters["deferred"] = deferred;
    state.counters["decoded_MiB"] = decodedBytes / (1024.0 * 1024.0);
    ResourceLibrary::instance().close();
}

}

BENCHMARK(environmentDocumentLoad)->Unit(benchmark::kMillisecond)->MinTime(2.0);
