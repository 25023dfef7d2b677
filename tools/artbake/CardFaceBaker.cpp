/*
 * Draws the plain pictures of one card design and writes each as a PNG named after the design's
 * prefix. bake() runs the steps in turn and collects their results; the blank and the hover front
 * share one painting routine, so they differ only in the glow laid over it. The value and suit
 * strips are grids of equal cells, which a reader cuts apart by dividing the picture's size by the
 * number of rows and columns. Changing a cell count or the row order here therefore means changing
 * the readers too.
 */
#include "CardFaceBaker.h"

#include "CardBody.h"
#include "SuitShapes.h"

#include <cmath>

namespace quillory {

// Keeps references only, so the design, the fonts and the writer have to outlive the baker.
CardFaceBaker::CardFaceBaker(const CardDesign& design, FontLibrary& fonts, ImageWriter& writer)
    : m_design(design)
    , m_fonts(fonts)
    , m_writer(writer)
{
}

bool CardFaceBaker::bake()
{
    Canvas back(CardWidth, CardHeight);
    card::paintBack(back, 0, 0, m_design.backA, m_design.backB, m_design.backTrim, m_design.backMotif);
    bool ok = m_writer.writePng(back, m_design.prefix + "_back.png");
    // Each step stands to the left of && so that it still runs after an earlier failure. The
    // result is true only if all six pictures were written.
    ok = bakeFront() && ok;
    ok = bakeHover() && ok;
    ok = bakeSelect() && ok;
    ok = bakeValues() && ok;
    return bakeSuits() && ok;
}

void CardFaceBaker::paintFront(Canvas& canvas)
{
    cairo_t* cr = canvas.cr();
    // The body goes down first because the inner frame and the ornaments are translucent and need
    // its gradient beneath them.
    card::paintBody(canvas, 0, 0, m_design.faceTop, m_design.faceBottom, m_design.border);
    // A fine inner frame with small corner flourishes, in the design's trim colour.
    paint::roundedRect(cr, 3.5, 3.5, CardWidth - 8, CardHeight - 8, 2.5);
    cairo_set_line_width(cr, 0.7);
    paint::colour(cr, m_design.trim.withAlpha(0.45));
    cairo_stroke(cr);
    // A faint ornament in the two corners that the glyphs leave free (top right, bottom
    // left, turned); each design has its own. The middle belongs to the pips.
    for (int corner = 0; corner < 2; ++corner) {
        // Keeps the move, turn and scale of one corner from adding up with those of the next.
        cairo_save(cr);
        if (corner == 0)
            cairo_translate(cr, CardWidth - 12.5, 12.5);
        else
            cairo_translate(cr, 11.5, CardHeight - 12.5);
        // Corner 0 stays upright at (39.5, 12.5); corner 1 gets a half turn at (11.5, 67.5), so
        // the front looks alike when the card is turned round.
        cairo_rotate(cr, corner * M_PI);
        // Shrinks the ornament from about 24 pixels to about 10. Its line widths shrink too, since
        // the strokes are made under this scale.
        cairo_scale(cr, 0.42, 0.42);
        paintOrnament(cr);
        cairo_restore(cr);
    }
}

// Picks the drawing by the design's front style; a name other than "sprigs" or "stars" gets the
// petals. Coordinates are relative to the origin, so the caller places, turns and scales it first.
void CardFaceBaker::paintOrnament(cairo_t* cr)
{
    if (m_design.frontStyle == "sprigs") {
        // Two leafy sprigs crossing in the middle, and small leaves in the free corners.
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            // A factor of -1 mirrors the sprig left to right, so one set of coordinates serves
            // both sides.
            cairo_scale(cr, side, 1);
            cairo_move_to(cr, -9, 11);
            cairo_curve_to(cr, -4, 3, 3, -5, 9, -12);
            cairo_set_line_width(cr, 0.9);
            paint::colour(cr, m_design.trim.withAlpha(0.3));
            cairo_stroke(cr);
            for (int leaf = 0; leaf < 3; ++leaf) {
                // The leaves sit at 25%, 50% and 75% of the straight line between the stem's ends,
                // (-9, 11) and (9, -12). The middle one lands at (0, -0.5).
                double t = 0.25 + leaf * 0.25;
                double lx = -9 + 18 * t;
                double ly = 11 - 23 * t;
                cairo_save(cr);
                cairo_translate(cr, lx, ly);
                cairo_rotate(cr, -0.9 + leaf * 0.2);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, 2, -2.5, 5, -2.5, 6.5, 0);
                cairo_curve_to(cr, 5, 2.5, 2, 2.5, 0, 0);
                // Restoring undoes the leaf's move and turn but keeps its outline, as cairo's
                // current path is not part of the saved state. The three leaves gather in one path
                // for the single fill below.
                cairo_restore(cr);
            }
            paint::colour(cr, m_design.trim.withAlpha(0.24));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    } else if (m_design.frontStyle == "stars") {
        // A small constellation of four-pointed stars joined by faint lines.
        const double points[5][2] = { { -10, -9 }, { -2, -14 }, { 7, -4 }, { 3, 8 }, { -8, 12 } };
        cairo_set_line_width(cr, 0.6);
        paint::colour(cr, m_design.trim.withAlpha(0.3));
        cairo_move_to(cr, points[0][0], points[0][1]);
        for (const auto& p : points)
            cairo_line_to(cr, p[0], p[1]);
        cairo_stroke(cr);
        paint::colour(cr, m_design.trim.withAlpha(0.45));
        for (const auto& p : points) {
            // Each star alternates tips at distance r with inner corners at 0.3 r in both
            // directions, which gives the narrow waists between its four points.
            double r = 2.6;
            cairo_move_to(cr, p[0], p[1] - r);
            cairo_line_to(cr, p[0] + r * 0.3, p[1] - r * 0.3);
            cairo_line_to(cr, p[0] + r, p[1]);
            cairo_line_to(cr, p[0] + r * 0.3, p[1] + r * 0.3);
            cairo_line_to(cr, p[0], p[1] + r);
            cairo_line_to(cr, p[0] - r * 0.3, p[1] + r * 0.3);
            cairo_line_to(cr, p[0] - r, p[1]);
            cairo_line_to(cr, p[0] - r * 0.3, p[1] - r * 0.3);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
    } else {
        // Four petals round a small disc.
        for (int i = 0; i < 4; ++i) {
            // The turns add up: each petal starts a quarter turn after the last, and after four of
            // them the axes are back where they began.
            cairo_rotate(cr, M_PI / 2);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, 5, -4, 9, -2, 12, 0);
            cairo_curve_to(cr, 9, 2, 5, 4, 0, 0);
        }
        paint::colour(cr, m_design.trim.withAlpha(0.16));
        cairo_fill(cr);
        cairo_arc(cr, 0, 0, 3, 0, 2 * M_PI);
        paint::colour(cr, m_design.trim.withAlpha(0.22));
        cairo_fill(cr);
    }
}

bool CardFaceBaker::bakeFront()
{
    Canvas front(CardWidth, CardHeight);
    paintFront(front);
    return m_writer.writePng(front, m_design.prefix + "_front.png");
}

bool CardFaceBaker::bakeHover()
{
    // The front under the pointer: warmer, with a glowing rim drawn inside the card.
    Canvas hover(CardWidth, CardHeight);
    paintFront(hover);
    cairo_t* cr = hover.cr();
    cairo_save(cr);
    card::bodyPath(cr, 0, 0);
    // Keeps the glow and the tint within the rounded outline. The clip uses up the path, so the
    // outline is built again for the edge further down.
    cairo_clip(cr);
    // The rim is drawn on a canvas of its own so that the blur softens the rim alone and leaves
    // the front sharp.
    Canvas rim(CardWidth, CardHeight);
    card::bodyPath(rim.cr(), 0, 0);
    // The stroke is centred on the outline, so about 2.5 of its 5 pixels lie inside the card; the
    // clip drops the rest.
    cairo_set_line_width(rim.cr(), 5);
    paint::colour(rim.cr(), m_design.hover.withAlpha(0.95));
    cairo_stroke(rim.cr());
    rim.blur(1);
    hover.draw(rim, 0, 0);
    paint::verticalGradient(cr, 0, CardHeight, m_design.hover.withAlpha(0.16), m_design.hover.withAlpha(0.04));
    cairo_paint(cr);
    // Lifts the clip before the edge is stroked, otherwise the outer half of that line would be
    // cut away.
    cairo_restore(cr);
    card::bodyPath(cr, 0, 0);
    cairo_set_line_width(cr, 1);
    paint::colour(cr, m_design.hover.darker(0.35));
    cairo_stroke(cr);
    return m_writer.writePng(hover, m_design.prefix + "_hover.png");
}

bool CardFaceBaker::bakeSelect()
{
    // Drawn by the board centred over a selected card: a glowing ring around the card,
    // open in the middle so the card shows through.
    Canvas select(SelectWidth, SelectHeight);
    // The picture is 8 pixels larger than the card each way, so placing the card at (4, 4) leaves
    // a 4 pixel margin for the glow on each side.
    card::paintGlow(select, 4, 4, m_design.select, 5, 2);
    cairo_t* cr = select.cr();
    card::bodyPath(cr, 4, 4);
    cairo_set_line_width(cr, 2.2);
    paint::colour(cr, m_design.select.lighter(0.35));
    cairo_stroke(cr);
    // A light wash over the face so the chosen card stands out from its neighbours.
    card::bodyPath(cr, 4, 4);
    paint::colour(cr, m_design.select.withAlpha(0.12));
    cairo_fill(cr);
    return m_writer.writePng(select, m_design.prefix + "_select.png");
}

bool CardFaceBaker::bakeValues()
{
    static const char* texts[13] = { "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K" };
    int w = m_design.valueCellWidth;
    int h = m_design.valueCellHeight;
    // Black values go in the left column and red ones in the right. With the default 24 x 28 cell
    // the strip is 48 x 364.
    Canvas strip(w * 2, h * 13);
    cairo_t* cr = strip.cr();
    for (int column = 0; column < 2; ++column) {
        Colour ink = column == 0 ? m_design.black : m_design.red;
        for (int row = 0; row < 13; ++row) {
            std::string text = texts[row];
            // True for "10" alone, the one text with two characters. It gets the condensed font at
            // 92% of the size.
            bool narrow = text.size() > 1;
            const std::string& font = narrow ? m_design.narrowValueFont : m_design.valueFont;
            double size = narrow ? m_design.valueSize * 0.92 : m_design.valueSize;
            double cx = column * w + w / 2.0;
            // Puts the baseline 0.36 of the font size below the cell's middle, so the glyph looks
            // centred. In row 0 with height 28 and size 23 that is 14 + 8.28 = 22.28.
            double baseline = row * h + h / 2.0 + size * 0.36;
            cairo_save(cr);
            // Clips to the cell so that a wide glyph or its halo cannot spill into a neighbouring
            // cell, where it would show up on another card.
            cairo_rectangle(cr, column * w, row * h, w, h);
            cairo_clip(cr);
            if (narrow) {
                // "10" is squeezed a little so that it fits the cell like the single digits.
                cairo_translate(cr, cx, 0);
                // Scales about the cell's centre line: moving by cx before and by -cx after keeps
                // the glyph centred while its width drops to 86%.
                cairo_scale(cr, 0.86, 1);
                cairo_translate(cr, -cx, 0);
            }
            paint::textPath(cr, m_fonts, font, size, text, cx, baseline, TextAnchor::Centre);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_width(cr, 3);
            paint::colour(cr, m_design.glyphHalo);
            // The halo is stroked first and the path kept for the fill, which covers the inner
            // half of the 3 pixel line. About 1.5 pixels of halo stay visible around the glyph.
            cairo_stroke_preserve(cr);
            paint::verticalGradient(cr, row * h, (row + 1) * h, ink.lighter(0.22), ink.darker(0.15));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    return m_writer.writePng(strip, m_design.prefix + "_values.png");
}

bool CardFaceBaker::bakeSuits()
{
    int cell = m_design.suitCell;
    Canvas strip(cell, cell * 5);
    cairo_t* cr = strip.cr();
    // Row 0 is the ringed spade and rows 1 to 4 are the ordinary suits, so a reader finds suit n,
    // counted from 0, in row n + 1.
    static const SuitShape rows[5] = { SuitShape::Spades, SuitShape::Spades, SuitShape::Clubs, SuitShape::Hearts,
        SuitShape::Diamonds };
    for (int row = 0; row < 5; ++row) {
        bool red = rows[row] == SuitShape::Hearts || rows[row] == SuitShape::Diamonds;
        Colour ink = red ? m_design.red : m_design.black;
        double cx = cell / 2.0;
        double cy = row * cell + cell / 2.0;
        double size = row == 0 ? cell - 5.0 : cell - 4.0;
        cairo_save(cr);
        cairo_rectangle(cr, 0, row * cell, cell, cell);
        cairo_clip(cr);
        if (row == 0) {
            // The special ace of spades sits in a gold ring.
            cairo_arc(cr, cx, cy, cell / 2.0 - 0.8, 0, 2 * M_PI);
            // The gradient's centre lies 3 pixels up and left of the ring's centre, so the gold
            // looks lit from the upper left.
            paint::radialGradient(cr, cx - 3, cy - 3, cell / 2.0, m_design.gold.lighter(0.6), m_design.gold.darker(0.1));
            cairo_fill_preserve(cr);
            cairo_set_line_width(cr, 1);
            paint::colour(cr, m_design.gold.darker(0.45));
            cairo_stroke(cr);
            // Leaves room for the ring: a 22 pixel cell gives a symbol of size 14 inside a ring of
            // radius 10.2.
            size = cell - 8.0;
        }
        paint::suitPath(cr, rows[row], cx, cy, size);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, row == 0 ? 1.2 : 2.5);
        paint::colour(cr, row == 0 ? m_design.gold.lighter(0.7) : m_design.glyphHalo);
        cairo_stroke_preserve(cr);
        // The gradient spans the symbol rather than the cell, so the smaller spade in the ring
        // runs through the same range of shades.
        paint::verticalGradient(cr, cy - size / 2, cy + size / 2, ink.lighter(0.3), ink.darker(0.2));
        cairo_fill(cr);
        // A small highlight on the upper left of the symbol.
        cairo_arc(cr, cx - size * 0.18, cy - size * 0.12, size * 0.09, 0, 2 * M_PI);
        paint::colour(cr, { 1, 1, 1, 0.45 });
        cairo_fill(cr);
        cairo_restore(cr);
    }
    return m_writer.writePng(strip, m_design.prefix + "_suits.png");
}

}
