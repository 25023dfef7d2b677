#pragma once

#include "ImageWriter.h"

#include <string>

namespace quillory {

// The twelve clue pieces: one chart of the way home cut into 4 x 3 pieces, clue n the piece
// in row (n - 1) / 4, column (n - 1) % 4. Appends the textures to `fragment`.
class ClueChartBaker {
public:
    explicit ClueChartBaker(ImageWriter& writer);

    bool bake(std::string& fragment);

private:
    ImageWriter& m_writer;
};

}
