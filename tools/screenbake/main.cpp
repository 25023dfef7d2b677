/*
 * Command-line tool that bakes the badge and then each document source into the pack folder,
 * stopping at the first failure. Outputs finished before a failure stay in place. Fragments are
 * read from the same folder that receives the outputs, so a document can include the badge step's
 * or an earlier document's output by name. It returns 2 for wrong usage, 1 for a failed bake and 0
 * on success.
 */
#include "DocumentAssembler.h"
#include "ExitPictureBaker.h"

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <string>
#include <vector>

using namespace quillory;

namespace {

// Every "NAME.in" in the source folder, sorted, so the bake is the same on every machine.
std::vector<std::string> documentSources(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* directory = opendir(folder.c_str());
    // A folder that cannot be opened gives an empty list, which main reports just like a folder
    // without sources.
    if (!directory)
        return names;
    while (dirent* entry = readdir(directory)) {
        const std::string name = entry->d_name;
        // The length test keeps the subtraction from wrapping and demands at least one character
        // before ".in".
        if (name.size() > 3 && name.compare(name.size() - 3, 3, ".in") == 0 && name[0] != '.')
            names.push_back(name);
    }
    closedir(directory);
    std::sort(names.begin(), names.end());
    return names;
}

}

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: quillory-bake-screens SOURCE_DIR PACK_DIR\n"
                             "  draws the exit-full-screen badge into PACK_DIR and turns every\n"
                             "  SOURCE_DIR/NAME.in into PACK_DIR/NAME, with the pack's fragments included\n");
        return 2;
    }
    const std::string sourceFolder = argv[1];
    const std::string packFolder = argv[2];

    std::string error;
    if (!ExitPictureBaker::bake(packFolder + "/exitfullscreen.png", error)) {
        std::fprintf(stderr, "quillory-bake-screens: %s\n", error.c_str());
        return 1;
    }
    const std::vector<std::string> sources = documentSources(sourceFolder);
    if (sources.empty()) {
        std::fprintf(stderr, "quillory-bake-screens: no NAME.in document sources in %s\n", sourceFolder.c_str());
        return 1;
    }
    const DocumentAssembler assembler(packFolder);
    for (const std::string& name : sources) {
        // Dropping the last three characters turns "help.html.in" into "help.html".
        const std::string output = packFolder + "/" + name.substr(0, name.size() - 3);
        if (!assembler.assemble(sourceFolder + "/" + name, output, error)) {
            std::fprintf(stderr, "quillory-bake-screens: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
