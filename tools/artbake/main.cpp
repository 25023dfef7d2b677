// quillory-bake-art: draws every picture of the data pack from the descriptions in
// data/art/ and writes them, with the xui fragments that declare them, into a folder.
//
//   quillory-bake-art [--data DIR] OUTDIR
//   quillory-bake-art [--data DIR] --contact-sheet OUT.png PACKDIR

#include "ArtBake.h"

#include <cstdio>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    std::string dataFolder = QUILLORY_ART_SOURCE_DIR;
    std::string output;
    std::string contactSheet;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--data") == 0 && i + 1 < argc)
            dataFolder = argv[++i];
        else if (std::strcmp(argv[i], "--contact-sheet") == 0 && i + 1 < argc)
            contactSheet = argv[++i];
        else if (std::strcmp(argv[i], "--help") == 0) {
            std::printf("usage: quillory-bake-art [--data DIR] OUTDIR\n"
                        "       quillory-bake-art [--data DIR] --contact-sheet OUT.png PACKDIR\n");
            return 0;
        } else
            output = argv[i];
    }
    if (output.empty()) {
        std::fprintf(stderr, "quillory-bake-art: no output folder given (see --help)\n");
        return 2;
    }
    if (!contactSheet.empty())
        return quillory::writeContactSheet(dataFolder, output, contactSheet) ? 0 : 1;
    return quillory::bakeArt(dataFolder, output) ? 0 : 1;
}
