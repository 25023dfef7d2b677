#pragma once

#include "cards/CardSet.h"
#include "platform/Surface.h"

#include <memory>
#include <vector>

namespace quillory {

// A card design of blank textures with the sizes of the game's own designs (cards 52 x 80,
// the selection ring 60 x 88, plates 62 x 90 and 64 x 92). Tools that need where cards lie
// and what covers what, but not their pictures, deal levels on it.
class PlainCardDesign {
public:
    PlainCardDesign();

    CardSet& set() { return m_set; }

private:
    void make(int slot, int width, int height);

    std::vector<std::unique_ptr<Surface>> m_textures;
    CardSet m_set;
};

}
