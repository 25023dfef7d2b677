#pragma once

#include "Description.h"

#include <string>

namespace quillory {

class ImageWriter;

// Draws the three eye spy scenes from data/art/eyespy.txt: per scene the picture (JPEG),
// one PNG per hidden object and the scene document "ispyN.kxl" with its objects, found
// effect and play list; and the effect sheets the eye spy screen itself uses (the hint
// and the miss effect), declared in the fragment `art_eyespy.xui`.
class EyeSpyBaker {
public:
    // `fontFragment` is the bitmap fonts' fragment; the scene documents copy the
    // declaration of their list font from it, since a scene document is loaded on its own.
    EyeSpyBaker(const Description& description, const std::string& fontFragment, ImageWriter& writer);

    bool bakeAll(std::string& fragment);

private:
    bool bakeScene(const std::string& section, int sceneIndex);
    bool bakeEffects(std::string& fragment);
    std::string fontDeclaration(const std::string& fontId) const;

    const Description& m_description;
    const std::string& m_fontFragment;
    ImageWriter& m_writer;
};

}
