#pragma once

#include "Canvas.h"
#include "CardDesign.h"
#include "ImageWriter.h"

namespace quillory {

// The middles of the number cards of one design: for every suit (spades, clubs, hearts,
// diamonds) and value (ace to ten) one 52 x 80 picture of transparent ground with the pips
// laid out the classic way, the lower half turned upside down. The pips keep clear of the
// top left corner (value glyph) and the bottom right corner (suit glyph), so those stay
// readable where cards overlap. The ace carries one large ornamented pip, and the ace of
// spades a gold-ringed one, like the special glyph in its corner.
class PipFaceBaker {
public:
    static constexpr int RowsPerSuit = 10;

    PipFaceBaker(const CardDesign& design, ImageWriter& writer);

    bool bake();

private:
    void paintCard(cairo_t* cr, int suit, int value, double top);
    void paintPip(cairo_t* cr, int suit, double x, double y, double size, bool upsideDown);
    void paintAce(cairo_t* cr, int suit, double top);

    const CardDesign& m_design;
    ImageWriter& m_writer;
};

}
