// quillory-levelgen DESCRIPTIONS OUTDIR: writes level%d.kxl into OUTDIR for every level the
// *.txt files of DESCRIPTIONS describe. Exits with 1, writing nothing, when a description
// is broken or a card leaves the board's area.

#include "LevelLayout.h"
#include "platform/AtomicFile.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using namespace quillory;

// Everything is read and checked before the output folder is touched. Wrong usage returns 2, any
// other failure 1.
int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillory-levelgen DESCRIPTIONS OUTDIR\n");
        return 2;
    }
    namespace fs = std::filesystem;
    // Only opening the folder reports through this code. On failure the iterator equals the end,
    // so the loop body never runs and the test after the loop gives the message.
    std::error_code ec;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(argv[1], ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    }
    if (ec) {
        std::fprintf(stderr, "quillory-levelgen: cannot read %s\n", argv[1]);
        return 1;
    }
    // A directory is listed in no particular order; sorting makes errors and levels come out in
    // the same order on each run.
    std::sort(files.begin(), files.end());

    std::vector<std::string> errors;
    std::vector<LevelLayout> levels;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        std::vector<LevelLayout> parsed = parseLevelLayouts(text.str(), file.filename().string(), errors);
        levels.insert(levels.end(), parsed.begin(), parsed.end());
    }
    // The set spans all files, so level 7 described in two of them is caught as well. Both would
    // go to level7.kxl, and the later would replace the earlier.
    std::set<int> numbers;
    for (const LevelLayout& level : levels) {
        if (!numbers.insert(level.number).second)
            errors.push_back("level " + std::to_string(level.number) + " is described twice");
        for (const std::string& problem : checkLayoutBounds(level))
            errors.push_back(problem);
    }
    for (const std::string& error : errors)
        std::fprintf(stderr, "quillory-levelgen: %s\n", error.c_str());
    // This return has to stay above create_directories, or a broken description would leave a
    // folder or some of the levels behind.
    if (!errors.empty())
        return 1;

    fs::create_directories(argv[2], ec);
    for (const LevelLayout& level : levels) {
        std::string document = levelDocument(level);
        std::string path = (fs::path(argv[2]) / ("level" + std::to_string(level.number) + ".kxl")).string();
        std::string error;
        // A failed write stops the run here; levels written before it stay in the folder.
        if (!writeFileAtomically(path, document.data(), document.size(), &error)) {
            std::fprintf(stderr, "quillory-levelgen: %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
    }
    std::printf("quillory-levelgen: %zu levels written\n", levels.size());
    return 0;
}
