#include "PipFaceBaker.h"

#include "SuitShapes.h"

#include <cmath>

namespace quillory {

namespace {

    // Where the pips of a value stand: column -1, 0 or 1 (left, middle, right) and a row
    // from 0 (top) to 1 (bottom) of the pip field.
    struct Pip {
        int column;
        double row;
    };

    struct Layout {
        int count;
        Pip pips[10];
    };

    // The classic arrangements of two to ten.
    const Layout Layouts[9] = {
        { 2, { { 0, 0 }, { 0, 1 } } },
        { 3, { { 0, 0 }, { 0, 0.5 }, { 0, 1 } } },
        { 4, { { -1, 0 }, { 1, 0 }, { -1, 1 }, { 1, 1 } } },
        { 5, { { -1, 0 }, { 1, 0 }, { 0, 0.5 }, { -1, 1 }, { 1, 1 } } },
        { 6, { { -1, 0 }, { 1, 0 }, { -1, 0.5 }, { 1, 0.5 }, { -1, 1 }, { 1, 1 } } },
        { 7, { { -1, 0 }, { 1, 0 }, { 0, 0.25 }, { -1, 0.5 }, { 1, 0.5 }, { -1, 1 }, { 1, 1 } } },
        { 8, { { -1, 0 }, { 1, 0 }, { 0, 0.25 }, { -1, 0.5 }, { 1, 0.5 }, { 0, 0.75 }, { -1, 1 }, { 1, 1 } } },
        { 9,
            { { -1, 0 }, { 1, 0 }, { -1, 1.0 / 3 }, { 1, 1.0 / 3 }, { 0, 0.5 }, { -1, 2.0 / 3 }, { 1, 2.0 / 3 },
                { -1, 1 }, { 1, 1 } } },
        { 10,
            { { -1, 0 }, { 1, 0 }, { 0, 1.0 / 6 }, { -1, 1.0 / 3 }, { 1, 1.0 / 3 }, { -1, 2.0 / 3 },
                { 1, 2.0 / 3 }, { 0, 5.0 / 6 }, { -1, 1 }, { 1, 1 } } },
    };

    // The pip field. The side columns fit between the value glyph (down to y 25) and the
    // suit glyph (from y 62 at the right); a two or three, with its pips in the middle
    // column only, draws them larger and spreads them a little further.
    constexpr double MiddleX = CardWidth / 2.0;
    constexpr double ColumnStep = 11.0;
    constexpr double FieldTop = 31.0;
    constexpr double FieldBottom = 56.5;
    constexpr double LongFieldTop = 31.0;
    constexpr double LongFieldBottom = 57.0;
    constexpr double PipSize = 9.5;
    constexpr double LargePipSize = 12.5;

    SuitShape shapeOf(int suit)
    {
        static const SuitShape shapes[4] = { SuitShape::Spades, SuitShape::Clubs, SuitShape::Hearts,
            SuitShape::Diamonds };
        return shapes[suit];
    }

}

PipFaceBaker::PipFaceBaker(const CardDesign& design, ImageWriter& writer)
    : m_design(design)
    , m_writer(writer)
{
}

bool PipFaceBaker::bake()
{
    Canvas strip(CardWidth, CardHeight * RowsPerSuit * 4);
    cairo_t* cr = strip.cr();
    for (int suit = 0; suit < 4; ++suit) {
        for (int value = 1; value <= RowsPerSuit; ++value) {
            double top = (suit * RowsPerSuit + value - 1) * CardHeight;
            cairo_save(cr);
            cairo_rectangle(cr, 0, top, CardWidth, CardHeight);
            cairo_clip(cr);
            paintCard(cr, suit, value, top);
            cairo_restore(cr);
        }
    }
    return m_writer.writePng(strip, m_design.prefix + "_pips.png");
}

void PipFaceBaker::paintCard(cairo_t* cr, int suit, int value, double top)
{
    if (value == 1) {
        paintAce(cr, suit, top);
        return;
    }
    const Layout& layout = Layouts[value - 2];
    // Cards with pips in the middle column only spread them over the longer field.
    bool middleOnly = value <= 3;
    double fieldTop = top + (middleOnly ? LongFieldTop : FieldTop);
    double fieldBottom = top + (middleOnly ? LongFieldBottom : FieldBottom);
    double size = middleOnly ? LargePipSize : PipSize;
    for (int i = 0; i < layout.count; ++i) {
        const Pip& pip = layout.pips[i];
        double x = MiddleX + pip.column * ColumnStep;
        double y = fieldTop + pip.row * (fieldBottom - fieldTop);
        // Pips below the middle are turned, as on a card that reads from both ends.
        paintPip(cr, suit, x, y, size, pip.row > 0.5);
    }
}

void PipFaceBaker::paintPip(cairo_t* cr, int suit, double x, double y, double size, bool upsideDown)
{
    bool red = suit >= 2;
    Colour ink = red ? m_design.red : m_design.black;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    if (upsideDown)
        cairo_rotate(cr, M_PI);
    paint::suitPath(cr, shapeOf(suit), 0, 0, size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A thin halo in the face's colour parts touching pips and keeps the edge crisp when
    // the card is turned.
    cairo_set_line_width(cr, 1.6);
    paint::colour(cr, m_design.glyphHalo);
    cairo_stroke_preserve(cr);
    paint::verticalGradient(cr, -size / 2, size / 2, ink.lighter(0.25), ink.darker(0.22));
    cairo_fill(cr);
    cairo_restore(cr);
}

void PipFaceBaker::paintAce(cairo_t* cr, int suit, double top)
{
    double cx = MiddleX;
    double cy = top + CardHeight / 2.0 + 2;
    bool red = suit >= 2;
    Colour ink = red ? m_design.red : m_design.black;
    // A fine ring of the design's trim behind the single pip.
    double ring = 14.5;
    cairo_arc(cr, cx, cy, ring, 0, 2 * M_PI);
    if (suit == 0) {
        // The ace of spades is the special one: its pip sits in a gold medallion.
        paint::radialGradient(cr, cx - 4, cy - 5, ring, m_design.gold.lighter(0.55), m_design.gold.darker(0.15));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        paint::colour(cr, m_design.gold.darker(0.5));
        cairo_stroke(cr);
        cairo_arc(cr, cx, cy, ring - 3, 0, 2 * M_PI);
        cairo_set_line_width(cr, 0.8);
        paint::colour(cr, m_design.gold.lighter(0.75));
        cairo_stroke(cr);
    } else {
        cairo_set_line_width(cr, 0.9);
        paint::colour(cr, m_design.trim.withAlpha(0.55));
        cairo_stroke(cr);
        for (int i = 0; i < 8; ++i) {
            double a = i * M_PI / 4 + M_PI / 8;
            cairo_arc(cr, cx + std::cos(a) * ring, cy + std::sin(a) * ring, 1.3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
    // On the gold medallion a light ink (as on the dark designs) would fade: it takes the
    // face's own colour there.
    if (suit == 0 && ink.r * 0.3 + ink.g * 0.59 + ink.b * 0.11 > 0.5)
        ink = m_design.faceBottom;
    double size = suit == 0 ? 21 : 24;
    paint::suitPath(cr, shapeOf(suit), cx, cy, size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2);
    paint::colour(cr, suit == 0 ? m_design.gold.lighter(0.7) : m_design.glyphHalo);
    cairo_stroke_preserve(cr);
    paint::verticalGradient(cr, cy - size / 2, cy + size / 2, ink.lighter(0.3), ink.darker(0.25));
    cairo_fill(cr);
    // A small highlight on the upper left, as on the corner glyphs.
    cairo_arc(cr, cx - size * 0.18, cy - size * 0.12, size * 0.08, 0, 2 * M_PI);
    paint::colour(cr, { 1, 1, 1, 0.4 });
    cairo_fill(cr);
}

}
