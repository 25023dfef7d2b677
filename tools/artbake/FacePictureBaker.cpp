/*
 * Paints the jack, queen and king of a card design and writes one picture file for each figure. A
 * file is a strip of four portraits stacked by suit, all made by the same painting routine, which
 * takes its colours from the suit and its headgear from the figure. A portrait is built from back
 * to front inside its panel; then the notch for the suit glyph is cut out and the gold edge drawn.
 * Nested cairo saves and restores carry the clips, so their pairing matters.
 */
#include "FacePictureBaker.h"

#include "SuitShapes.h"

#include <cmath>

namespace quillory {

FacePictureBaker::FacePictureBaker(const CardDesign& design, ImageWriter& writer)
    : m_design(design)
    , m_writer(writer)
{
}

bool FacePictureBaker::bake()
{
    bool ok = bakeFigure(Figure::Jack, m_design.prefix + "_jack.png");
    // The call stands before "&& ok" so that it runs even when an earlier file failed; the result
    // is true only if all three were written.
    ok = bakeFigure(Figure::Queen, m_design.prefix + "_queen.png") && ok;
    return bakeFigure(Figure::King, m_design.prefix + "_king.png") && ok;
}

bool FacePictureBaker::bakeFigure(Figure figure, const std::string& file)
{
    // Suit n takes the rows from n * faceHeight on, so the suit numbers fix the order within the
    // strip.
    Canvas strip(m_design.faceWidth, m_design.faceHeight * 4);
    for (int suit = 0; suit < 4; ++suit)
        paintPortrait(strip, figure, suit, suit * m_design.faceHeight);
    return m_writer.writePng(strip, file);
}

void FacePictureBaker::paintPortrait(Canvas& canvas, Figure figure, int suit, double top)
{
    cairo_t* cr = canvas.cr();
    double w = m_design.faceWidth;
    double h = m_design.faceHeight;
    // Suits 2 and 3 are the red ones. The same number is cast to SuitShape below, so both uses
    // depend on one numbering.
    bool red = suit >= 2;
    Colour robe = red ? m_design.robeRed : m_design.robeDark;
    Colour ink = red ? m_design.red : m_design.black;
    Colour gold = m_design.gold;
    double cx = w / 2.0;

    cairo_save(cr);
    // The clip is set in strip coordinates, before the origin moves to this portrait. It keeps
    // shapes that run past the edge, such as the robe down to h + 2, out of the next portrait.
    cairo_rectangle(cr, 0, top, w, h);
    cairo_clip(cr);
    cairo_translate(cr, 0, top);

    // The portrait's panel: a tinted ground with a gilded edge. Where the suit glyph will
    // sit (bottom right, placed by the card's margins) the panel is cut away in a round
    // notch, so that glyph stands on the plain card and reads at a glance.
    double notchX = CardWidth - m_design.rightMargin - m_design.suitCell / 2.0 - 4;
    // Half a cell in from the margin is the middle of the glyph's cell. Taking off faceTopMargin
    // turns the height on the card into a height within the portrait.
    double notchY = CardHeight - m_design.bottomMargin - m_design.suitCell / 2.0 - m_design.faceTopMargin;
    double notchR = m_design.suitCell / 2.0 + 2.5;
    auto panel = [&]() { paint::roundedRect(cr, 1, 1, w - 2, h - 2, 5); };
    panel();
    paint::radialGradient(cr, cx, h * 0.4, w * 0.6, robe.lighter(0.85), robe.lighter(0.55));
    cairo_fill(cr);
    cairo_save(cr);
    // Filling used up the path, so the outline is laid again to serve as the clip for the whole
    // figure.
    panel();
    cairo_clip(cr);

    // Shoulders and robe.
    double neckY = h * 0.62;
    cairo_move_to(cr, cx - 20, h + 2);
    cairo_curve_to(cr, cx - 19, neckY + 4, cx - 10, neckY - 1, cx, neckY - 1);
    cairo_curve_to(cr, cx + 10, neckY - 1, cx + 19, neckY + 4, cx + 20, h + 2);
    cairo_close_path(cr);
    paint::verticalGradient(cr, neckY, h, robe.lighter(0.2), robe.darker(0.35));
    cairo_fill(cr);
    // Collar in gold with the suit's symbol on the chest.
    cairo_move_to(cr, cx - 9, neckY);
    cairo_line_to(cr, cx, neckY + 9);
    cairo_line_to(cr, cx + 9, neckY);
    cairo_set_line_width(cr, 2.2);
    paint::colour(cr, gold);
    cairo_stroke(cr);
    paint::suitPath(cr, static_cast<SuitShape>(suit), cx - 8.5, neckY + 8.5, 7);
    paint::colour(cr, m_design.faceTop);
    cairo_set_line_width(cr, 1.6);
    // The light outline goes first and keeps the path. The fill then covers its inner half, which
    // leaves a rim 0.8 wide around the symbol.
    cairo_stroke_preserve(cr);
    paint::colour(cr, ink);
    cairo_fill(cr);

    // Hair behind the head (the queen's falls to the shoulders).
    double headY = h * 0.44;
    double headR = 8.2;
    if (figure == Figure::Queen) {
        // Long hair falling in soft curls round the face to the shoulders.
        cairo_move_to(cr, cx, headY - 9.5);
        cairo_curve_to(cr, cx - 9, headY - 9.5, cx - 11, headY - 3, cx - 10.5, headY + 3);
        cairo_curve_to(cr, cx - 10, headY + 8, cx - 12.5, headY + 11, cx - 10, neckY + 4);
        cairo_curve_to(cr, cx - 6, neckY + 6, cx - 4, neckY + 2, cx - 5, neckY - 2);
        cairo_line_to(cr, cx + 5, neckY - 2);
        cairo_curve_to(cr, cx + 4, neckY + 2, cx + 6, neckY + 6, cx + 10, neckY + 4);
        cairo_curve_to(cr, cx + 12.5, headY + 11, cx + 10, headY + 8, cx + 10.5, headY + 3);
        cairo_curve_to(cr, cx + 11, headY - 3, cx + 9, headY - 9.5, cx, headY - 9.5);
        cairo_close_path(cr);
        paint::radialGradient(cr, cx - 3, headY - 4, 16, m_design.hair.lighter(0.3), m_design.hair.darker(0.25));
        cairo_fill(cr);
    }
    // Neck and head.
    cairo_rectangle(cr, cx - 3, headY + 5, 6, neckY - headY - 4);
    paint::colour(cr, m_design.skin.darker(0.12));
    cairo_fill(cr);
    // The scale applies only while the arc is added. The path keeps its shape after the restore,
    // about 7.4 by 8.2 in radius, and the gradient is then set in unscaled units.
    cairo_save(cr);
    cairo_translate(cr, cx, headY);
    cairo_scale(cr, 0.9, 1.0);
    cairo_arc(cr, 0, 0, headR, 0, 2 * M_PI);
    cairo_restore(cr);
    paint::radialGradient(cr, cx - 2.5, headY - 2.5, headR * 1.4, m_design.skin.lighter(0.25), m_design.skin.darker(0.12));
    cairo_fill(cr);
    // Hair over the brow.
    cairo_move_to(cr, cx - 7.6, headY - 1);
    cairo_curve_to(cr, cx - 7.5, headY - 9, cx + 7.5, headY - 9, cx + 7.6, headY - 1);
    cairo_curve_to(cr, cx + 4, headY - 4.5, cx - 4, headY - 4.5, cx - 7.6, headY - 1);
    paint::colour(cr, m_design.hair);
    cairo_fill(cr);
    // Eyes, cheeks and a small smile.
    paint::colour(cr, { 0.15, 0.1, 0.08, 1 });
    for (double ex : { cx - 2.9, cx + 2.9 }) {
        cairo_arc(cr, ex, headY + 0.6, 0.95, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    paint::colour(cr, { 0.95, 0.45, 0.45, 0.45 });
    for (double ex : { cx - 4.6, cx + 4.6 }) {
        cairo_arc(cr, ex, headY + 3.4, 1.5, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, headY + 3.2, 2.2, 0.25 * M_PI, 0.75 * M_PI);
    cairo_set_line_width(cr, 0.9);
    paint::colour(cr, { 0.55, 0.2, 0.2, 1 });
    cairo_stroke(cr);

    if (figure == Figure::King) {
        // Beard and a five-pointed crown with gems.
        cairo_move_to(cr, cx - 7, headY + 2);
        cairo_curve_to(cr, cx - 7, headY + 11, cx - 2, headY + 12.5, cx, headY + 12.5);
        cairo_curve_to(cr, cx + 2, headY + 12.5, cx + 7, headY + 11, cx + 7, headY + 2);
        cairo_curve_to(cr, cx + 4, headY + 6, cx - 4, headY + 6, cx - 7, headY + 2);
        paint::colour(cr, m_design.hair.lighter(0.35));
        cairo_fill(cr);
        // The mouth is drawn again because the beard covers part of the smile: its upper edge is
        // at headY + 5 in the middle, the smile's lowest point at headY + 5.4. The line width of
        // 0.9 still comes from the smile.
        cairo_arc(cr, cx, headY + 3.6, 1.8, 0.15 * M_PI, 0.85 * M_PI);
        paint::colour(cr, { 0.55, 0.2, 0.2, 1 });
        cairo_stroke(cr);
        double base = headY - 6.5;
        cairo_move_to(cr, cx - 8.5, base);
        cairo_line_to(cr, cx - 9.5, base - 8);
        cairo_line_to(cr, cx - 5, base - 4);
        cairo_line_to(cr, cx - 2.5, base - 10);
        cairo_line_to(cr, cx, base - 4.5);
        cairo_line_to(cr, cx + 2.5, base - 10);
        cairo_line_to(cr, cx + 5, base - 4);
        cairo_line_to(cr, cx + 9.5, base - 8);
        cairo_line_to(cr, cx + 8.5, base);
        cairo_close_path(cr);
        paint::verticalGradient(cr, base - 10, base, gold.lighter(0.5), gold.darker(0.2));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.7);
        paint::colour(cr, gold.darker(0.5));
        cairo_stroke(cr);
        // The gem takes the suit's ink, so it changes with the suit while the gold stays the same.
        paint::colour(cr, ink.lighter(0.2));
        cairo_arc(cr, cx, base - 1.8, 1.3, 0, 2 * M_PI);
        cairo_fill(cr);
    } else if (figure == Figure::Queen) {
        // A tiara with a jewel.
        double base = headY - 6.5;
        cairo_move_to(cr, cx - 7.5, base + 1);
        cairo_curve_to(cr, cx - 4, base - 5, cx + 4, base - 5, cx + 7.5, base + 1);
        cairo_curve_to(cr, cx + 4, base - 2, cx - 4, base - 2, cx - 7.5, base + 1);
        paint::verticalGradient(cr, base - 5, base + 1, gold.lighter(0.5), gold.darker(0.2));
        cairo_fill(cr);
        // The jewel spans base - 6.4 to base - 2.6 and so straddles the tiara's upper edge, which
        // peaks at base - 3.5.
        cairo_arc(cr, cx, base - 4.5, 1.9, 0, 2 * M_PI);
        paint::colour(cr, ink.lighter(0.25));
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.6);
        paint::colour(cr, gold.lighter(0.4));
        cairo_stroke(cr);
    } else {
        // The jack's cap with a feather.
        double base = headY - 5;
        cairo_move_to(cr, cx - 9.5, base + 1);
        cairo_curve_to(cr, cx - 8, base - 8, cx + 8, base - 8, cx + 9.5, base + 1);
        cairo_close_path(cr);
        paint::verticalGradient(cr, base - 7, base + 1, robe.lighter(0.3), robe.darker(0.2));
        cairo_fill(cr);
        // The band covers base - 0.5 to base + 1.5 and hides the cap's straight lower edge at base
        // + 1.
        cairo_rectangle(cr, cx - 9.5, base - 0.5, 19, 2);
        paint::colour(cr, gold);
        cairo_fill(cr);
        cairo_move_to(cr, cx + 4, base - 4);
        cairo_curve_to(cr, cx + 10, base - 14, cx + 16, base - 12, cx + 17, base - 15);
        cairo_curve_to(cr, cx + 15, base - 8, cx + 10, base - 6, cx + 5, base - 2.5);
        cairo_close_path(cr);
        paint::verticalGradient(cr, base - 15, base, gold.lighter(0.6), gold.darker(0.1));
        cairo_fill(cr);
    }
    // Ends the clip to the panel; the clip to this portrait stays in force.
    cairo_restore(cr);

    cairo_save(cr);
    // Clearing erases to full transparency instead of painting a colour. The restore below brings
    // back the normal operator, without which the gold edge would erase as well.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, notchX, notchY, notchR + 1.2, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_restore(cr);
    // The gilded edge runs along the panel outside the notch and round the notch inside it.
    cairo_set_line_width(cr, 1.2);
    paint::colour(cr, gold.darker(0.1));
    cairo_save(cr);
    cairo_rectangle(cr, -5, -5, w + 10, h + 10);
    cairo_new_sub_path(cr);
    // The circle runs against the direction of the rectangle, so the windings cancel inside it and
    // the clip covers everything but the notch. The new sub-path keeps a stray line from joining
    // the two.
    cairo_arc_negative(cr, notchX, notchY, notchR + 1.2, 2 * M_PI, 0);
    cairo_clip(cr);
    panel();
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_save(cr);
    panel();
    cairo_clip(cr);
    cairo_arc(cr, notchX, notchY, notchR + 0.6, 0, 2 * M_PI);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_restore(cr);
}

}
