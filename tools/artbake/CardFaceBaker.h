#pragma once

#include "CardDesign.h"
#include "FontLibrary.h"
#include "ImageWriter.h"

namespace quillory {

// The plain card pictures of one design: back, blank front, hover front, the selection
// highlight, the value strip (13 rows, black and red columns) and the suit strip (the
// special ace of spades, then spades, clubs, hearts, diamonds).
class CardFaceBaker {
public:
    CardFaceBaker(const CardDesign& design, FontLibrary& fonts, ImageWriter& writer);

    bool bake();

private:
    bool bakeFront();
    bool bakeHover();
    bool bakeSelect();
    bool bakeValues();
    bool bakeSuits();
    void paintFront(Canvas& canvas);
    // The design's ornament centred on the origin, about 24 pixels across.
    void paintOrnament(cairo_t* cr);

    const CardDesign& m_design;
    FontLibrary& m_fonts;
    ImageWriter& m_writer;
};

}
