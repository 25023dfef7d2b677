// The mixer's cost: one second of game audio (8 sound effects and one Ogg Vorbis music
// stream playing at once) mixed on the null output. The "core_percent" counter is the
// share of one core that mixing in real time takes.

#include "platform/Audio.h"
#include "tests/platform/SoundFiles.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

using namespace quillory;
using namespace quillory::testing;

namespace {

void BM_MixEightSamplesAndMusic(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!audio::init(-1, 44100, 256, nullptr)) {
        state.SkipWithError("the mixer did not start");
        return;
    }
    audio::setStreamVolume(50);
    audio::setSampleVolume(75);
    // Effects of different rates and layouts, as the game's are, looping so all eight
    // play for the whole second.
    std::vector<Bytes> effects;
    for (int i = 0; i < 8; ++i) {
        int rate = i % 2 ? 22050 : 44100;
        int channels = i % 3 ? 1 : 2;
        effects.push_back(makeWav(rate / 3, channels, rate,
            [i](int f, int) { return static_cast<int16_t>(((f * (i + 3)) % 2000 - 1000) * 8); }));
    }
    Bytes music = makeOgg(3.0, 2, 44100, 330.0, 0.4f);
    for (const Bytes& effect : effects) {
        audio::Handle sample = audio::sampleLoad(effect.data(), static_cast<int32_t>(effect.size()), audio::Looping::On);
        audio::channelPlay(audio::sampleGetChannel(sample), audio::PlayFrom::Start);
    }
    audio::Handle stream = audio::streamCreate(music.data(), static_cast<int32_t>(music.size()));
    audio::channelPlay(stream, audio::PlayFrom::Start);

    std::vector<int16_t> out(2 * 44100);
    for (auto _ : state) {
        audio::mixForTest(out.data(), 44100);
        benchmark::DoNotOptimize(out.data());
    }
    // One iteration is one second of audio, so CPU seconds per iteration times 100 is the
    // share of a core; the rate counter gives iterations per CPU second, its inverse.
    state.counters["audio_seconds_per_cpu_second"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
    audio::shutdown();
}

}

BENCHMARK(BM_MixEightSamplesAndMusic)->Unit(benchmark::kMillisecond);
