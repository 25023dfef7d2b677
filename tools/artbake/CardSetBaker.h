#pragma once

#include "Description.h"
#include "FontLibrary.h"
#include "ImageWriter.h"

#include <string>

namespace quillory {

// Bakes every card design of data/art/cardsets.txt and appends, per design, the texture
// declarations and the `kx:cardset` element that ties them together to `fragment`.
class CardSetBaker {
public:
    CardSetBaker(const Description& designs, FontLibrary& fonts, ImageWriter& writer);

    bool bakeAll(std::string& fragment);

private:
    const Description& m_designs;
    FontLibrary& m_fonts;
    ImageWriter& m_writer;
};

}
