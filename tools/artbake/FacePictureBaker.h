#pragma once

#include "CardDesign.h"
#include "ImageWriter.h"

namespace quillory {

// The jack, queen and king portraits of one design: each a strip of four rows, one per
// suit (spades, clubs, hearts, diamonds), the robe in the suit's colour and the suit's
// symbol on the chest.
class FacePictureBaker {
public:
    enum class Figure { Jack, Queen, King };

    FacePictureBaker(const CardDesign& design, ImageWriter& writer);

    bool bake();

private:
    bool bakeFigure(Figure figure, const std::string& file);
    void paintPortrait(Canvas& canvas, Figure figure, int suit, double top);

    const CardDesign& m_design;
    ImageWriter& m_writer;
};

}
