#include "ArtBake.h"

#include <cstdio>

namespace quillory {

bool writeContactSheet(const std::string&, const std::string&, const std::string&)
{
    // FIXME: the contact sheet comes in the next step; until then it reports failure.
    std::fprintf(stderr, "quillory-bake-art: contact sheet not built yet\n");
    return false;
}

}
