#include "SoundBake.h"

#include "AtomicFile.h"
#include "EffectCatalogue.h"
#include "FluidRenderer.h"
#include "OggEncoder.h"
#include "ScoreParser.h"
#include "WavEncoder.h"

#include <fstream>
#include <optional>
#include <future>
#include <sstream>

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

std::optional<Score> loadScore(const std::string& path, std::string& error)
{
    std::string text;
    if (!readText(path, text)) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::string reason;
    std::optional<Score> score = parseScore(text, reason);
    if (!score)
        error = path + ": " + reason;
    return score;
}

struct PendingOgg {
    std::string file;
    std::string usedBy;
    double seconds;
    float peak;
    std::future<std::vector<uint8_t>> bytes;
};

}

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

bool bakeAll(const BakeOptions& options, std::vector<BakedFile>& baked, std::string& error)
{
    FluidRenderer renderer;
    if (!renderer.open(options.soundfontPath, error))
        return false;

    // The synthesizer is rendered one piece at a time; the Vorbis encoding, the slower half,
    // runs for all tracks at once on their own threads.
    std::vector<PendingOgg> pending;
    for (const std::string& track : musicTrackNames()) {
        std::optional<Score> score = loadScore(options.dataDir + "/music/" + track + ".score", error);
        if (!score)
            return false;
        std::optional<AudioBuffer> audio = renderer.render(*score, error);
        if (!audio) {
            error = track + ": " + error;
            return false;
        }
        PendingOgg job { track + ".ogg", "musictrack \"" + track + "\"", audio->seconds(), peakOf(*audio), {} };
        std::string title = score->title;
        job.bytes = std::async(std::launch::async, [audio = std::move(*audio), title]() {
            return encodeOgg(audio, musicQuality, title);
        });
        pending.push_back(std::move(job));
    }

    for (const EffectRecipe& effect : effectCatalogue()) {
        AudioBuffer audio;
        if (effect.synthesize) {
            audio = effect.synthesize();
        } else {
            std::optional<Score> score = loadScore(options.dataDir + "/sound/" + effect.scoreFile, error);
            if (!score)
                return false;
            std::optional<AudioBuffer> rendered = renderer.render(*score, error);
            if (!rendered) {
                error = effect.file + ": " + error;
                return false;
            }
            audio = std::move(*rendered);
        }
        if (!writeFileAtomically(options.outputDir + "/" + effect.file, encodeWav(audio))) {
            error = "cannot write " + options.outputDir + "/" + effect.file;
            return false;
        }
        baked.push_back({ effect.file, effect.usedBy, audio.seconds(), peakOf(audio) });
    }

    bool written = true;
    for (PendingOgg& job : pending) {
        std::vector<uint8_t> bytes = job.bytes.get();
        if (!written)
            continue;
        if (bytes.empty()) {
            error = "the Vorbis encoder failed on " + job.file;
            written = false;
        } else if (!writeFileAtomically(options.outputDir + "/" + job.file, bytes)) {
            error = "cannot write " + options.outputDir + "/" + job.file;
            written = false;
        } else {
            baked.push_back({ job.file, job.usedBy, job.seconds, job.peak });
        }
    }
    return written;
}

}
