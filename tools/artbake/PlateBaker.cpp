/*
 * Draws four PNG pictures for one card design and puts the design's prefix before their names.
 * Three are plates that start from the same recessed well; the fourth is a gilded frame to lay
 * over a card on the undo plate, so it shares that plate's size. A failed write is remembered
 * while the remaining pictures are still drawn.
 */
#include "PlateBaker.h"

#include <cmath>

namespace quillory {

PlateBaker::PlateBaker(const CardDesign& design, ImageWriter& writer)
    : m_design(design)
    , m_writer(writer)
{
}

void PlateBaker::paintWell(Canvas& canvas, const Colour& ground)
{
    // A recessed well: a darker translucent ground with an inner shadow at the top left
    // and a light rim at the bottom right.
    cairo_t* cr = canvas.cr();
    double w = canvas.width();
    double h = canvas.height();
    paint::roundedRect(cr, 1, 1, w - 2, h - 2, 6);
    paint::verticalGradient(cr, 0, h, ground.withAlpha(ground.a * 1.25), ground.withAlpha(ground.a * 0.8));
    cairo_fill(cr);
    // The shadow is a frame around a hole that runs from 3 to w - 1 and h - 1. The well starts at
    // 1 and ends at the same far edges, so the frame covers two pixels of it at the top and left
    // and, before the blur, none at the bottom and right.
    Canvas inner(canvas.width(), canvas.height());
    paint::roundedRect(inner.cr(), -4, -4, w + 8, h + 8, 6);
    paint::roundedRect(inner.cr(), 3, 3, w - 4, h - 4, 6);
    cairo_set_fill_rule(inner.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    paint::colour(inner.cr(), { 0, 0, 0, 0.55 });
    cairo_fill(inner.cr());
    inner.blur(2);
    // The clip keeps the blurred frame from spilling past the well's rounded corners.
    cairo_save(cr);
    paint::roundedRect(cr, 1, 1, w - 2, h - 2, 6);
    cairo_clip(cr);
    canvas.draw(inner, 0, 0);
    cairo_restore(cr);
    paint::roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 6);
    cairo_set_line_width(cr, 1);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgba(rim, 0, 0, 0, 0, 0.35);
    cairo_pattern_add_color_stop_rgba(rim, 1, m_design.plateRim.r, m_design.plateRim.g, m_design.plateRim.b, m_design.plateRim.a);
    cairo_set_source(cr, rim);
    cairo_pattern_destroy(rim);
    cairo_stroke(cr);
}

bool PlateBaker::bake()
{
    // The stock plate shows a round arrow: pressing the empty stock turns the reserves back.
    Canvas pile(PlateWidth, PlateHeight);
    paintWell(pile, m_design.plate);
    cairo_t* cr = pile.cr();
    double cx = PlateWidth / 2.0;
    double cy = PlateHeight / 2.0;
    // The arc sweeps 1.7 pi, or 306 degrees, and leaves a gap of 54 degrees centred on the top, as
    // y runs downwards.
    cairo_arc(cr, cx, cy, 12, -M_PI * 0.35, M_PI * 1.35);
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    paint::colour(cr, m_design.plateRim.withAlpha(0.75));
    cairo_stroke(cr);
    // The head sits on the arc's first end, at about (36.4, 34.3) on the 62 x 90 plate, and is
    // filled in the colour set for the arc.
    double ax = cx + 12 * std::cos(-M_PI * 0.35);
    double ay = cy + 12 * std::sin(-M_PI * 0.35);
    cairo_move_to(cr, ax + 5, ay - 4);
    cairo_line_to(cr, ax + 1.5, ay + 5.5);
    cairo_line_to(cr, ax - 6, ay - 1.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    bool ok = m_writer.writePng(pile, m_design.prefix + "_pileplate.png");

    // A reserve plate: the well with a faint dashed card outline.
    Canvas reserve(PlateWidth, PlateHeight);
    paintWell(reserve, m_design.plate);
    cr = reserve.cr();
    // A 52 x 80 card at (5, 5) reaches 2.5 pixels past this outline all round. The half pixel puts
    // the 1 pixel line on whole pixels.
    paint::roundedRect(cr, 7.5, 7.5, PlateWidth - 15, PlateHeight - 15, 4);
    double dashes[] = { 3, 3 };
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_width(cr, 1);
    paint::colour(cr, m_design.plateRim.withAlpha(0.5));
    cairo_stroke(cr);
    ok = m_writer.writePng(reserve, m_design.prefix + "_reserveplate.png") && ok;

    Canvas undo(UndoPlateWidth, UndoPlateHeight);
    // The gold is given the plate's own alpha first, so the mix shifts the tint and leaves the
    // opacity as it was.
    paintWell(undo, m_design.plate.mixedWith(m_design.gold.withAlpha(m_design.plate.a), 0.15));
    ok = m_writer.writePng(undo, m_design.prefix + "_undoplate.png") && ok;

    // The undo bar frames the plate over its card: a gilded border, open in the middle,
    // with a small back arrow in a tab at the bottom.
    Canvas bar(UndoPlateWidth, UndoPlateHeight);
    cr = bar.cr();
    paint::roundedRect(cr, 1.5, 1.5, UndoPlateWidth - 3, UndoPlateHeight - 3, 6);
    cairo_set_line_width(cr, 3);
    paint::verticalGradient(cr, 0, UndoPlateHeight, m_design.gold.lighter(0.5), m_design.gold.darker(0.3));
    cairo_stroke(cr);
    paint::roundedRect(cr, 3.5, 3.5, UndoPlateWidth - 7, UndoPlateHeight - 7, 5);
    cairo_set_line_width(cr, 0.8);
    paint::colour(cr, { 0, 0, 0, 0.35 });
    cairo_stroke(cr);
    double tx = UndoPlateWidth / 2.0;
    double ty = UndoPlateHeight - 7.0;
    paint::roundedRect(cr, tx - 9, ty - 5.5, 18, 11, 5.5);
    paint::verticalGradient(cr, ty - 5.5, ty + 5.5, m_design.gold.lighter(0.45), m_design.gold.darker(0.35));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 0.8);
    paint::colour(cr, m_design.gold.darker(0.6));
    cairo_stroke(cr);
    // Going backwards from angle 0 takes the arc over the top to the left; cairo_arc would run
    // through the bottom instead. It ends near (28.7, 86.3), inside the arrowhead below.
    cairo_arc_negative(cr, tx + 0.5, ty + 2.5, 4, 0, -M_PI * 0.9);
    cairo_set_line_width(cr, 1.5);
    paint::colour(cr, { 0.2, 0.12, 0.05, 1 });
    cairo_stroke(cr);
    cairo_move_to(cr, tx - 6.5, ty - 0.5);
    cairo_line_to(cr, tx - 2, ty - 0.5);
    cairo_line_to(cr, tx - 4, ty + 3.5);
    cairo_close_path(cr);
    cairo_fill(cr);
    ok = m_writer.writePng(bar, m_design.prefix + "_undobar.png") && ok;
    return ok;
}

}
