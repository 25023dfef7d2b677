// quillory-bake-sound: writes the game's music (.ogg) and sound effects (.wav) into a folder.

#include "SoundBake.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

// The stream is a parameter so that requested help goes to stdout and the same text after a bad
// command line goes to stderr.
void printUsage(FILE* out)
{
    std::fprintf(out,
        "usage: quillory-bake-sound [--data DIR] [--soundfont FILE] [--jobs N] [--quiet] OUTDIR\n"
        "       quillory-bake-sound --list\n"
        "Renders every music track and sound effect of the game into OUTDIR.\n"
        "  --data DIR        folder holding music/ and sound/ note files (default: the source tree's data/)\n"
        "  --soundfont FILE  General MIDI SoundFont (default: %s)\n"
        "  --jobs N          FluidSynth renderers at once, 1 to 8 (default 3; each holds the SoundFont, about 150 MB)\n"
        "  --list            print the names of the files a bake writes, one per line\n",
        QUILLORY_SOUNDFONT);
}

}

// Returns 0 on success, 1 when the folder or the bake fails and 2 for a bad command line.
// Arguments are handled from left to right, so --help or --list ends the run at once and later
// arguments are never checked.
int main(int argc, char** argv)
{
    quillory::BakeOptions options;
    options.dataDir = QUILLORY_DATA_SOURCE_DIR;
    options.soundfontPath = QUILLORY_SOUNDFONT;
    bool quiet = false;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "--help" || argument == "-h") {
            printUsage(stdout);
            return 0;
        }
        if (argument == "--list") {
            for (const std::string& name : quillory::bakedFileNames())
                std::printf("%s\n", name.c_str());
            return 0;
        }
        if (argument == "--quiet") {
            quiet = true;
        } else if (argument == "--jobs" && i + 1 < argc) {
            char* end = nullptr;
            long jobs = std::strtol(argv[++i], &end, 10);
            // The whole argument must be a number: "4x" stops at the x, and an empty one reads as
            // 0 and fails the range check.
            if (!end || *end != '\0' || jobs < 1 || jobs > 8) {
                printUsage(stderr);
                return 2;
            }
            options.renderThreads = static_cast<unsigned>(jobs);
        } else if ((argument == "--data" || argument == "--soundfont") && i + 1 < argc) {
            (argument == "--data" ? options.dataDir : options.soundfontPath) = argv[++i];
        } else if (!argument.empty() && argument[0] != '-' && options.outputDir.empty()) {
            // Only the first plain argument is taken as the folder; a second one falls through to
            // the usage error, as does an option whose value is missing.
            options.outputDir = argument;
        } else {
            printUsage(stderr);
            return 2;
        }
    }
    // Checked after the loop because the folder may stand before or after the options.
    if (options.outputDir.empty()) {
        printUsage(stderr);
        return 2;
    }
    std::error_code failure;
    // The error_code overload reports failure without throwing, and a folder that already exists
    // is not a failure.
    std::filesystem::create_directories(options.outputDir, failure);
    if (failure) {
        std::fprintf(stderr, "quillory-bake-sound: cannot make %s: %s\n", options.outputDir.c_str(), failure.message().c_str());
        return 1;
    }

    std::vector<quillory::BakedFile> baked;
    std::string error;
    if (!quillory::bakeAll(options, baked, error)) {
        std::fprintf(stderr, "quillory-bake-sound: %s\n", error.c_str());
        return 1;
    }
    if (!quiet) {
        for (const quillory::BakedFile& file : baked) {
            // Silence has no finite decibel value, so it is shown as -120; a peak of 0.5 gives
            // about -6.0.
            double peakDb = file.peak > 0.0f ? 20.0 * std::log10(file.peak) : -120.0;
            std::printf("%-18s %7.2f s  peak %6.1f dBFS  %s\n", file.file.c_str(), file.seconds, peakDb, file.usedBy.c_str());
        }
    }
    return 0;
}
