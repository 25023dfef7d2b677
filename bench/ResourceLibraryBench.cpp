/*
 * Times three ways of using a resource library: opening it, opening one stream in it by name, and
 * reading one whole file. All three work on the same generated library, which pack() builds on its
 * first call. The two reading benchmarks open the shared ResourceLibrary instance before their
 * timed loops, and each benchmark closes it at the end, so the next one does not start with a
 * library left open.
 */
#include "platform/AtomicFile.h"
#include "platform/DataFile.h"
#include "platform/PeResourceWriter.h"
#include "platform/ResourceLibrary.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace quillory;

namespace {

constexpr int DataFiles = 1000;
constexpr size_t FileSize = 16 * 1024;

std::string fileName(int i)
{
    char name[32];
    std::snprintf(name, sizeof name, "level%d.kxl", i);
    return name;
}

// A library about the size of the game's: a thousand files of 16 KiB, written once to a
// temporary file that is removed when the benchmarks end.
class BenchPack {
public:
    BenchPack()
    {
        // mkstemp replaces the X characters in place, so this has to be a writable array.
        // Afterwards it holds the real file name.
        char pattern[] = "/tmp/quillory-bench-XXXXXX";
        int fd = ::mkstemp(pattern);
        if (fd >= 0)
            ::close(fd);
        m_path = pattern;
        PeResourceWriter writer;
        std::string error;
        // The fill byte is the file's number modulo 256, so level256.kxl holds zeros just as
        // level0.kxl does.
        for (int i = 0; i < DataFiles; ++i)
            writer.add(fileName(i), std::vector<uint8_t>(FileSize, static_cast<uint8_t>(i)), error);
        std::optional<std::vector<uint8_t>> image = writer.build(error);
        if (image)
            writeFileAtomically(m_path, image->data(), image->size());
    }
    ~BenchPack() { ::unlink(m_path.c_str()); }

    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

const BenchPack& pack()
{
    static BenchPack instance;
    return instance;
}

void BM_OpenLibrary(benchmark::State& state)
{
    // Fetching the path before the loop keeps the building of the library out of the measured
    // time.
    const std::string& path = pack().path();
    for (auto _ : state) {
        bool opened = ResourceLibrary::instance().open(path);
        benchmark::DoNotOptimize(opened);
    }
    ResourceLibrary::instance().close();
}
BENCHMARK(BM_OpenLibrary);

void BM_OpenDataStream(benchmark::State& state)
{
    ResourceLibrary::instance().open(pack().path());
    int i = 0;
    for (auto _ : state) {
        // The index wraps after level999.kxl back to level0.kxl, so the lookups move through the
        // whole library. Formatting the name is part of the measured time.
        DataStream* stream = ResourceLibrary::instance().openData(fileName(i++ % DataFiles));
        benchmark::DoNotOptimize(stream);
        if (stream)
            stream->close();
    }
    ResourceLibrary::instance().close();
}
BENCHMARK(BM_OpenDataStream);

void BM_ReadDataFile(benchmark::State& state)
{
    ResourceLibrary::instance().open(pack().path());
    int i = 0;
    for (auto _ : state) {
        std::optional<std::vector<uint8_t>> bytes = readDataFile(fileName(i++ % DataFiles));
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(FileSize));
    ResourceLibrary::instance().close();
}
BENCHMARK(BM_ReadDataFile);

}
