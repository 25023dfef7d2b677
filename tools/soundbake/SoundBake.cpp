/*
 * Bakes the game's music and effects into sound files. Each output file becomes a job that holds
 * either a score or a function that makes its samples. Scores are rendered on a pool of threads,
 * the other effects afterwards on the calling thread, and both go through the same encoding step.
 * Files are written only after every job has succeeded.
 */
#include "SoundBake.h"

#include "EffectCatalogue.h"
#include "FluidRenderer.h"
#include "OggEncoder.h"
#include "ScoreParser.h"
#include "WavEncoder.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

namespace quillory {

namespace {

// Vorbis quality 0.4 is about 128 kbit/s for stereo: clean for soft piano and strings.
constexpr float musicQuality = 0.4f;

bool readText(const std::string& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream content;
    content << file.rdbuf();
    text = content.str();
    return static_cast<bool>(file) || file.eof();
}

std::optional<MusicScore> loadScore(const std::string& path, std::string& error)
{
    std::string text;
    if (!readText(path, text)) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string reason;
    std::optional<MusicScore> score = parseScore(text, reason);
    if (!score)
        error = path + ": " + reason;
    return score;
}

// One file of the bake: where its sound comes from and, once made, its bytes.
struct BakeJob {
    std::string file;
    std::string usedBy;
    std::optional<MusicScore> score;         // For pieces FluidSynth plays.
    std::function<AudioBuffer()> synthesize; // For effects made in code.
    bool music { false };                    // Encoded as Ogg Vorbis, else WAV.
    std::vector<uint8_t> bytes;
    double seconds { 0.0 };
    float peak { 0.0f };
    // Stays empty on success; bakeAll looks here once all jobs are done.
    std::string error;
};

// Length and peak are measured on the samples before encoding. Both encoders are taken to have
// failed when they return no bytes.
void encodeJob(BakeJob& job, const AudioBuffer& audio)
{
    job.seconds = audio.seconds();
    job.peak = peakOf(audio);
    job.bytes = job.music ? encodeOgg(audio, musicQuality, job.score ? job.score->title : std::string()) : encodeWav(audio);
    if (job.bytes.empty())
        job.error = "the encoder failed on " + job.file;
}

// Renders the FluidSynth pieces on a few threads, each with a synthesizer of its own (each
// holds the whole SoundFont in memory, hence only a few), and encodes each as it is done.
void renderScoredJobs(std::vector<BakeJob>& jobs, const std::string& soundfontPath, unsigned threads)
{
    // Pointers into the caller's vector: it must not grow or move its jobs before the threads are
    // joined.
    std::vector<BakeJob*> scored;
    for (BakeJob& job : jobs) {
        if (job.score)
            scored.push_back(&job);
    }
    std::atomic<size_t> next { 0 };
    auto worker = [&]() {
        FluidRenderer renderer;
        std::string openError;
        bool ready = renderer.open(soundfontPath, openError);
        // The atomic counter hands each index to exactly one worker, so a job can be filled in
        // without a lock.
        for (size_t i = next++; i < scored.size(); i = next++) {
            BakeJob& job = *scored[i];
            // A worker whose renderer did not open still takes jobs and marks them, so none is
            // left without bytes or an error.
            if (!ready) {
                job.error = openError;
                continue;
            }
            std::optional<AudioBuffer> audio = renderer.render(*job.score, job.error);
            if (audio)
                encodeJob(job, *audio);
            else
                job.error = job.file + ": " + job.error;
        }
    };
    // hardware_concurrency may return 0, hence the inner max. A request for 0 threads gives 1, and
    // 8 on a machine with 4 gives 4.
    threads = std::clamp(threads, 1u, std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < threads; ++i)
        pool.emplace_back(worker);
    // The workers use local variables by reference, so all must finish before the function
    // returns.
    for (std::thread& thread : pool)
        thread.join();
}
}

// Each name serves twice in bakeAll: it selects the ".score" file to read and names the ".ogg"
// file to write.
const std::vector<std::string>& musicTrackNames()
{
    static const std::vector<std::string> names = { "mainmenu", "ispy", "solitaire1", "solitaire2" };
    return names;
}

std::vector<std::string> bakedFileNames()
{
    std::vector<std::string> names;
    for (const std::string& track : musicTrackNames())
        names.push_back(track + ".ogg");
    for (const EffectRecipe& effect : effectCatalogue())
        names.push_back(effect.file);
    return names;
}

void removeStaleTemporaries(const std::string& outputDir)
{
    removeLeftoverTemporaries(outputDir, bakedFileNames());
}

// Runs the whole bake in order: load, render, encode, check, write. On success the list gains one
// entry per file, music first and then effects.
bool bakeAll(const BakeOptions& options, std::vector<BakedFile>& baked, std::string& error)
{
    removeStaleTemporaries(options.outputDir);

    // Every note file is read first, so a typing slip stops the bake before any rendering.
    std::vector<BakeJob> jobs;
    for (const std::string& track : musicTrackNames()) {
        BakeJob job;
        job.file = track + ".ogg";
        job.usedBy = "musictrack \"" + track + "\"";
        job.music = true;
        job.score = loadScore(options.dataDir + "/music/" + track + ".score", error);
        if (!job.score)
            return false;
        jobs.push_back(std::move(job));
    }
    for (const EffectRecipe& effect : effectCatalogue()) {
        BakeJob job;
        job.file = effect.file;
        job.usedBy = effect.usedBy;
        job.synthesize = effect.synthesize;
        // An effect without a function is played from a score like the music, but its music flag
        // stays false, so it is encoded as WAV.
        if (!effect.synthesize) {
            job.score = loadScore(options.dataDir + "/sound/" + effect.scoreFile, error);
            if (!job.score)
                return false;
        }
        jobs.push_back(std::move(job));
    }

    renderScoredJobs(jobs, options.soundfontPath, options.renderThreads);
    for (BakeJob& job : jobs) {
        if (job.synthesize)
            encodeJob(job, job.synthesize());
    }

    // Checked before anything is written, so a failed job leaves the existing output files as they
    // were. The first error in job order is reported, whichever thread failed first.
    for (const BakeJob& job : jobs) {
        if (!job.error.empty()) {
            error = job.error;
            return false;
        }
    }
    for (const BakeJob& job : jobs) {
        if (!writeFileAtomically(options.outputDir + "/" + job.file, job.bytes)) {
            error = "cannot write " + options.outputDir + "/" + job.file;
            return false;
        }
        // Added only after its file is written, so when a write fails the list names just the
        // files already done.
        baked.push_back({ job.file, job.usedBy, job.seconds, job.peak });
    }
    return true;
}

}
