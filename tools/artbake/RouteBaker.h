#pragma once

#include "Description.h"
#include "ImageWriter.h"

#include <string>

namespace quillory {

// The pictures of the route: the journey map across the twelve chapters' regions with the
// trail through every stage's point, the path dot, the player and eye spy markers, the
// twelve clue pieces that together chart the way home, and the homecoming's sea with its
// ship. The region colours come from data/art/chapters.txt. Appends the textures to
// `fragment`.
class RouteBaker {
public:
    // The markers are this size; a marker's top-left stands on the stage's point, so the
    // trail runs through the point moved by half of it.
    static constexpr int MarkerSize = 40;
    static constexpr int DotSize = 16;
    static constexpr int CluePieceSize = 120;

    RouteBaker(const Description& chapters, ImageWriter& writer);

    bool bakeAll(std::string& fragment);

private:
    bool bakeMap(std::string& fragment);
    bool bakeMarkers(std::string& fragment);
    bool bakeHomecoming(std::string& fragment);

    const Description& m_chapters;
    ImageWriter& m_writer;
};

}
