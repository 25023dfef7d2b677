#include "xui/Document.h"
#include "xui/Widget.h"

#include <benchmark/benchmark.h>

using namespace quillory;

namespace {

// Closing a document with N plain items; the time per item must stay flat as N grows.
void documentClose(benchmark::State& state)
{
    const int items = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<Document>();
        for (int i = 0; i < items; ++i)
            document->add(new Widget(8));
        state.ResumeTiming();
        document.reset();
    }
    state.SetItemsProcessed(state.iterations() * items);
}

}

BENCHMARK(documentClose)->Arg(10000)->Arg(300000)->Unit(benchmark::kMillisecond);
