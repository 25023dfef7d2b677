#pragma once

#include "Description.h"
#include "ImageWriter.h"

#include <string>

namespace quillory {

// The twelve chapter environments of data/art/chapters.txt: per chapter the table
// background (800 x 600 JPEG), the board plate (a felt panel with alpha) and the chapter's
// card back (52 x 80). Appends their texture declarations and the `kx:environments`
// element to `fragment`.
constexpr int PlateImageWidth = 760;
constexpr int PlateImageHeight = 456;

class EnvironmentBaker {
public:
    EnvironmentBaker(const Description& chapters, ImageWriter& writer);

    bool bakeAll(std::string& fragment);

private:
    bool bakeChapter(const std::string& section, int number);
    bool bakePlate(const std::string& section, const std::string& file, int number);

    const Description& m_chapters;
    ImageWriter& m_writer;
};

}
