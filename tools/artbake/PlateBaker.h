#pragma once

#include "CardDesign.h"
#include "ImageWriter.h"

namespace quillory {

// The plates of one design: the stock plate and the reserve plate (62 x 90, a card sits at
// (5, 5) on them), the undo plate (64 x 92, the card at the design's undo margins) and the
// undo bar drawn over the cards on the undo plates.
constexpr int PlateWidth = 62;
constexpr int PlateHeight = 90;
constexpr int UndoPlateWidth = 64;
constexpr int UndoPlateHeight = 92;

class PlateBaker {
public:
    PlateBaker(const CardDesign& design, ImageWriter& writer);

    bool bake();

private:
    void paintWell(Canvas& canvas, const Colour& ground);

    const CardDesign& m_design;
    ImageWriter& m_writer;
};

}
