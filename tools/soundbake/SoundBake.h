#pragma once

#include <string>
#include <vector>

namespace quillory {

struct BakeOptions {
    std::string outputDir;
    std::string dataDir;       // Holds music/*.score and sound/*.score.
    std::string soundfontPath;
    unsigned renderThreads { 3 }; // FluidSynth renderers at once; each holds the SoundFont.
};

// One file the bake wrote, for the summary the tool prints.
struct BakedFile {
    std::string file;
    std::string usedBy;
    double seconds { 0.0 };
    float peak { 0.0f };
};

// The music tracks, by the names the environment document plays them under.
const std::vector<std::string>& musicTrackNames();

// Every file name a bake writes, music first.
std::vector<std::string> bakedFileNames();

// Deletes the temporary files an interrupted bake may have left beside its outputs
// ("match.wav.tmp.812.0"), so that they never end up in the data pack. Other files are left alone.
void removeStaleTemporaries(const std::string& outputDir);

// Renders and writes every music track and sound effect. On any fault it gives the first
// reason and writes nothing; each file is replaced atomically, so an interrupted bake
// leaves every file either old or new, never half written.
bool bakeAll(const BakeOptions&, std::vector<BakedFile>& baked, std::string& error);

}
