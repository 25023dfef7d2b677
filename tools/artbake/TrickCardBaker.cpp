/*
 * Paints the joker, key, lock and magnet cards and writes them as PNG images named from the
 * design's prefix. bake drives the work: a still face for each card, a selection strip where the
 * table names one, then the lock's opening strip and the used key's back. paintFace layers a card
 * from the ground up, with the figure over the ground and the label last. The strips repaint the
 * card for each frame in a canvas of its own, add light on top and copy it into its place. A
 * failed write is remembered while the remaining images are still baked.
 */
#include "TrickCardBaker.h"

#include "CardBody.h"

#include <cmath>

namespace quillory {

TrickCardBaker::TrickCardBaker(const CardDesign& design, FontLibrary& fonts, ImageWriter& writer)
    : m_design(design)
    , m_fonts(fonts)
    , m_writer(writer)
{
}

bool TrickCardBaker::bake()
{
    // A null `select` means the card gets no selection strip. The lock is the one such entry; its
    // animation comes from bakeLockStrip.
    struct Entry {
        Special special;
        const char* face;
        const char* select;
    };
    static const Entry entries[] = {
        { Special::Joker, "_joker.png", "_jokerselect.png" },
        { Special::Key, "_key.png", "_keyselect.png" },
        { Special::Lock, "_lock.png", nullptr },
        { Special::Magnet, "_magnet.png", "_magnetselect.png" },
    };
    bool ok = true;
    for (const auto& entry : entries) {
        Canvas face(CardWidth, CardHeight);
        paintFace(face, entry.special, 0);
        // The write stands to the left of &&, so it runs even when an earlier image failed.
        // Swapping the operands would skip the remaining writes after the first failure.
        ok = m_writer.writePng(face, m_design.prefix + entry.face) && ok;
        if (entry.select)
            ok = bakeSelectionStrip(entry.special, m_design.prefix + entry.select) && ok;
    }
    ok = bakeLockStrip() && ok;
    return bakeKeyBack() && ok;
}

// Leaves the current path empty and the clip as it was, so the figure can be drawn straight after
// it. The line width and the gold source stay changed, so each figure sets its own.
void TrickCardBaker::paintCardGround(Canvas& canvas, double x, const Colour& colour)
{
    card::paintBody(canvas, x, 0, colour.lighter(0.25), colour.darker(0.25), colour.darker(0.6));
    cairo_t* cr = canvas.cr();
    cairo_save(cr);
    card::bodyPath(cr, x, 0);
    // cairo_paint covers everything inside the clip, so without it the highlight would spill past
    // the card's outline.
    cairo_clip(cr);
    paint::radialGradient(cr, x + 26, 32, 40, colour.lighter(0.45).withAlpha(0.8), colour.withAlpha(0));
    cairo_paint(cr);
    cairo_restore(cr);
    paint::roundedRect(cr, x + 3.5, 3.5, CardWidth - 8, CardHeight - 8, 2.5);
    cairo_set_line_width(cr, 0.9);
    paint::colour(cr, m_design.gold.withAlpha(0.8));
    cairo_stroke(cr);
}

void TrickCardBaker::paintLabel(cairo_t* cr, double x, const std::string& text)
{
    // The outline is stroked first and the letters filled over its inner half, which leaves about
    // one pixel of dark halo. Round joins keep sharp corners of the letters from growing spikes.
    paint::textPath(cr, m_fonts, "DejaVuSansCondensed-Bold.ttf", 9, text, x + 26, 73, TextAnchor::Centre);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint::colour(cr, { 0, 0, 0, 0.45 });
    cairo_stroke_preserve(cr);
    paint::colour(cr, m_design.gold.lighter(0.55));
    cairo_fill(cr);
}

// `x` is the card's left edge in the canvas. Both callers pass 0, since each card is painted in a
// canvas of its own.
void TrickCardBaker::paintFace(Canvas& canvas, Special special, double x)
{
    cairo_t* cr = canvas.cr();
    switch (special) {
    case Special::Joker:
        paintCardGround(canvas, x, m_design.jokerA);
        paintJoker(cr, x);
        paintLabel(cr, x, "JOKER");
        break;
    case Special::Key:
        paintCardGround(canvas, x, m_design.keyCard);
        paintKey(cr, x);
        paintLabel(cr, x, "KEY");
        break;
    case Special::Lock:
        paintCardGround(canvas, x, m_design.lockCard);
        // An opening of 0 draws the lock shut.
        paintLock(cr, x, 0);
        paintLabel(cr, x, "LOCK");
        break;
    case Special::Magnet:
        paintCardGround(canvas, x, m_design.magnetCard);
        paintMagnet(cr, x);
        paintLabel(cr, x, "MAGNET");
        break;
    }
}

void TrickCardBaker::paintJoker(cairo_t* cr, double x)
{
    double cx = x + 26;
    Colour a = m_design.jokerA.lighter(0.35);
    Colour b = m_design.jokerB;
    Colour gold = m_design.gold;
    // Three-pointed jester's hat in two colours with bells.
    double brim = 30;
    struct Point {
        double x, y;
    };
    const Point tips[3] = { { cx - 19, 13 }, { cx, 6 }, { cx + 19, 13 } };
    for (int i = 0; i < 3; ++i) {
        // The three horns stand side by side, each 8.7 wide, from cx - 13 to cx + 13.1. The gold
        // band painted later is 26 wide and hides their lower edge.
        double left = cx - 13 + i * 8.7;
        cairo_move_to(cr, left, brim);
        cairo_curve_to(cr, left, brim - 10, tips[i].x - 2, tips[i].y + 6, tips[i].x, tips[i].y);
        cairo_curve_to(cr, tips[i].x + 3, tips[i].y + 8, left + 8.7, brim - 10, left + 8.7, brim);
        cairo_close_path(cr);
        // The outer horns take the first colour and the middle one the second.
        paint::verticalGradient(cr, tips[i].y, brim, (i % 2 ? b : a).lighter(0.25), (i % 2 ? b : a).darker(0.25));
        cairo_fill(cr);
    }
    for (const auto& tip : tips) {
        cairo_arc(cr, tip.x, tip.y, 2.6, 0, 2 * M_PI);
        paint::radialGradient(cr, tip.x - 1, tip.y - 1, 3, gold.lighter(0.7), gold.darker(0.2));
        cairo_fill(cr);
    }
    // The face and a ruffled collar.
    for (int i = 0; i < 7; ++i) {
        double px = cx - 13.5 + i * 4.5;
        cairo_arc(cr, px, 50, 3.4, 0, 2 * M_PI);
        paint::colour(cr, (i % 2 ? b : a).lighter(0.1));
        cairo_fill(cr);
    }
    cairo_arc(cr, cx, 38, 10, 0, 2 * M_PI);
    paint::radialGradient(cr, cx - 3, 35, 13, m_design.skin.lighter(0.35), m_design.skin.darker(0.1));
    cairo_fill(cr);
    // Follows the face because the head's top, at 28, rises above the hat's brim at 30. The band
    // from 27.5 to 31.5 covers that seam.
    cairo_rectangle(cr, cx - 13, brim - 2.5, 26, 4);
    paint::colour(cr, gold);
    cairo_fill(cr);
    paint::colour(cr, { 0.15, 0.1, 0.1, 1 });
    for (double ex : { cx - 3.6, cx + 3.6 }) {
        cairo_arc(cr, ex, 37, 1.1, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Angles grow downwards on the screen, so this range is the lower part of the circle and gives
    // a smile.
    cairo_arc(cr, cx, 39.5, 4.2, 0.15 * M_PI, 0.85 * M_PI);
    cairo_set_line_width(cr, 1.2);
    paint::colour(cr, { 0.6, 0.15, 0.2, 1 });
    cairo_stroke(cr);
    paint::colour(cr, { 1, 0.45, 0.5, 0.5 });
    for (double ex : { cx - 6, cx + 6 }) {
        cairo_arc(cr, ex, 40.5, 1.8, 0, 2 * M_PI);
        cairo_fill(cr);
    }
    // Sparkles.
    paint::colour(cr, gold.lighter(0.6));
    for (const Point& p : { Point { x + 8, 60 }, Point { x + 44, 58 }, Point { x + 42, 25 } }) {
        cairo_move_to(cr, p.x, p.y - 3);
        cairo_line_to(cr, p.x + 0.8, p.y - 0.8);
        cairo_line_to(cr, p.x + 3, p.y);
        cairo_line_to(cr, p.x + 0.8, p.y + 0.8);
        cairo_line_to(cr, p.x, p.y + 3);
        cairo_line_to(cr, p.x - 0.8, p.y + 0.8);
        cairo_line_to(cr, p.x - 3, p.y);
        cairo_line_to(cr, p.x - 0.8, p.y - 0.8);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void TrickCardBaker::paintKey(cairo_t* cr, double x)
{
    Colour gold = m_design.gold;
    cairo_save(cr);
    cairo_translate(cr, x + 26, 34);
    // A negative angle turns anticlockwise on the screen, by about 32 degrees, so the bow leans to
    // the left.
    cairo_rotate(cr, -0.55);
    // Bow (ring), shaft and bit, in one path so the outline is even.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -15, 8.5, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, -15, 4.2, 2 * M_PI, 0);
    cairo_rectangle(cr, -2.2, -7, 4.4, 27);
    cairo_rectangle(cr, 2.2, 11, 6, 3.2);
    cairo_rectangle(cr, 2.2, 16, 4.5, 3.2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    paint::colour(cr, gold.darker(0.55));
    // The outline is stroked before the metal is filled. The fill then hides the stroke's inner
    // half and the lines where the shaft meets the bow and bit, so only the outer rim remains.
    cairo_stroke_preserve(cr);
    // The hole depends on this rule: the inner circle runs backwards and cancels the outer one.
    // The shaft starts at -7 and overlaps the ring, which reaches -6.5; both run the same way, so
    // the overlap stays solid.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -15, 8.5, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, -15, 4.2, 2 * M_PI, 0);
    cairo_rectangle(cr, -2.2, -7, 4.4, 27);
    cairo_rectangle(cr, 2.2, 11, 6, 3.2);
    cairo_rectangle(cr, 2.2, 16, 4.5, 3.2);
    // The gradient runs across the shaft in the turned coordinates, so the shine follows the key's
    // tilt.
    cairo_pattern_t* metal = cairo_pattern_create_linear(-9, 0, 9, 0);
    cairo_pattern_add_color_stop_rgb(metal, 0, gold.darker(0.2).r, gold.darker(0.2).g, gold.darker(0.2).b);
    cairo_pattern_add_color_stop_rgb(metal, 0.4, gold.lighter(0.65).r, gold.lighter(0.65).g, gold.lighter(0.65).b);
    cairo_pattern_add_color_stop_rgb(metal, 1, gold.darker(0.3).r, gold.darker(0.3).g, gold.darker(0.3).b);
    cairo_set_source(cr, metal);
    // The context holds its own reference after cairo_set_source, so this releases only the local
    // one and the fill can still use the pattern.
    cairo_pattern_destroy(metal);
    cairo_fill(cr);
    // A gem in the bow.
    cairo_arc(cr, 0, -15, 2.4, 0, 2 * M_PI);
    paint::radialGradient(cr, -0.8, -15.8, 3, { 0.7, 0.95, 1, 1 }, { 0.1, 0.45, 0.8, 1 });
    cairo_fill(cr);
    cairo_restore(cr);
}

// `opening` goes from 0, shut, to 1, fully open. The shackle is painted before the body, which
// hides the ends of its legs while they are below the body's top.
void TrickCardBaker::paintLock(cairo_t* cr, double x, double opening)
{
    Colour gold = m_design.gold;
    double cx = x + 26;
    double bodyTop = 33;
    double lift = opening * 9;
    // The shackle: a thick arch, raised and swung a little as the lock opens.
    cairo_save(cr);
    // Moves the origin to the right leg so that the turn pivots there, then shifts back for
    // drawing. Shut, both legs end at 36, three pixels inside the body. Fully open, the right leg
    // ends near 26.6, clear of the body's top at 33, while the left one ends near 33.8 and stays
    // in.
    cairo_translate(cr, cx + 7.5, bodyTop - lift);
    cairo_rotate(cr, -opening * 0.5);
    cairo_translate(cr, -7.5, 0);
    cairo_move_to(cr, -7.5, 3);
    cairo_line_to(cr, -7.5, -7);
    cairo_arc(cr, 0, -7, 7.5, M_PI, 2 * M_PI);
    cairo_line_to(cr, 7.5, 3);
    cairo_set_line_width(cr, 5);
    paint::colour(cr, { 0.3, 0.32, 0.36, 1 });
    // The same path is stroked at 5 and then at 3, leaving a dark rim one pixel wide on either
    // side.
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 3);
    paint::colour(cr, { 0.82, 0.85, 0.9, 1 });
    cairo_stroke(cr);
    cairo_restore(cr);
    // The body with a keyhole.
    paint::roundedRect(cr, cx - 13, bodyTop, 26, 22, 4);
    paint::verticalGradient(cr, bodyTop, bodyTop + 22, gold.lighter(0.55), gold.darker(0.3));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1.2);
    paint::colour(cr, gold.darker(0.6));
    cairo_stroke(cr);
    paint::roundedRect(cr, cx - 10.5, bodyTop + 2.5, 21, 17, 2.5);
    cairo_set_line_width(cr, 0.8);
    paint::colour(cr, gold.lighter(0.7).withAlpha(0.8));
    cairo_stroke(cr);
    // The circle and the slot below it overlap and run in the same direction, so a single fill
    // makes one keyhole.
    cairo_arc(cr, cx, bodyTop + 9, 2.7, 0, 2 * M_PI);
    cairo_move_to(cr, cx - 1.6, bodyTop + 10);
    cairo_line_to(cr, cx + 1.6, bodyTop + 10);
    cairo_line_to(cr, cx + 2.4, bodyTop + 16.5);
    cairo_line_to(cr, cx - 2.4, bodyTop + 16.5);
    cairo_close_path(cr);
    paint::colour(cr, { 0.12, 0.08, 0.05, 1 });
    cairo_fill(cr);
}

void TrickCardBaker::paintMagnet(cairo_t* cr, double x)
{
    double cx = x + 26;
    double cy = 26;
    // Field lines round the magnet, kept inside the card's inner frame.
    cairo_save(cr);
    paint::roundedRect(cr, x + 4, 4, CardWidth - 9, CardHeight - 9, 2.5);
    cairo_clip(cr);
    cairo_set_line_width(cr, 1);
    // Each arc is 4 pixels wider and a little fainter than the one before, with alpha 0.4, 0.3 and
    // 0.2.
    for (int i = 0; i < 3; ++i) {
        paint::colour(cr, { 1, 1, 1, 0.4 - i * 0.1 });
        cairo_arc(cr, cx, cy + 8, 17 + i * 4, M_PI * 1.05, M_PI * 1.95);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // The horseshoe: red with silver pole tips, drawn as a thick arc.
    cairo_arc(cr, cx, cy + 8, 11, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 11, cy + 26);
    // The left leg is a second sub-path that ends where the arc begins. Both are vertical there,
    // so the flat ends meet without a visible seam.
    cairo_move_to(cr, cx - 11, cy + 26);
    cairo_line_to(cr, cx - 11, cy + 8);
    cairo_set_line_width(cr, 10);
    // Flat caps end the legs exactly at cy + 26, where the pole tips begin.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    paint::colour(cr, { 0.35, 0.05, 0.08, 1 });
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    paint::verticalGradient(cr, cy - 4, cy + 26, { 1, 0.45, 0.42, 1 }, { 0.75, 0.08, 0.12, 1 });
    cairo_stroke(cr);
    for (double px : { cx - 11, cx + 11 }) {
        // Eight pixels wide, like the red stroke above it, so the tips continue the legs.
        cairo_rectangle(cr, px - 4, cy + 26, 8, 7);
        paint::verticalGradient(cr, cy + 26, cy + 33, { 0.95, 0.96, 1, 1 }, { 0.55, 0.58, 0.65, 1 });
        cairo_fill_preserve(cr);
        cairo_set_line_width(cr, 0.8);
        paint::colour(cr, { 0.25, 0.27, 0.3, 1 });
        cairo_stroke(cr);
    }
    // A highlight along the bend.
    cairo_arc(cr, cx, cy + 8, 12.5, M_PI * 1.15, M_PI * 1.55);
    cairo_set_line_width(cr, 1.5);
    paint::colour(cr, { 1, 1, 1, 0.6 });
    cairo_stroke(cr);
}

// Paints the frames from left to right in one row. The phase stops short of 1, so the last frame
// does not repeat the first and the strip can loop evenly.
bool TrickCardBaker::bakeSelectionStrip(Special special, const std::string& file)
{
    Canvas strip(CardWidth * SelectionFrames, CardHeight);
    for (int frame = 0; frame < SelectionFrames; ++frame) {
        double x = frame * CardWidth;
        double phase = frame / static_cast<double>(SelectionFrames);
        Canvas cell(CardWidth, CardHeight);
        paintFace(cell, special, 0);
        // The glow pulses once over the six frames and a spark runs round the edge.
        cairo_t* cr = cell.cr();
        // Stays between 0.1 and 1, so the glow never vanishes. With six frames it runs 0.55, 0.94,
        // 0.94, 0.55, 0.16, 0.16.
        double strength = 0.55 + 0.45 * std::sin(phase * 2 * M_PI);
        cairo_save(cr);
        card::bodyPath(cr, 0, 0);
        cairo_clip(cr);
        // The rim has a canvas of its own so that the blur softens the glow and not the card's
        // picture.
        Canvas rim(CardWidth, CardHeight);
        card::bodyPath(rim.cr(), 0, 0);
        cairo_set_line_width(rim.cr(), 6);
        paint::colour(rim.cr(), m_design.select.lighter(0.2).withAlpha(strength));
        cairo_stroke(rim.cr());
        rim.blur(1);
        cell.draw(rim, 0, 0);
        // Unrolls the card's edge into one length, walked clockwise from the top left corner. For
        // a card 50 by 80 the length is 260; at phase 0.5 `along` is 130, which falls to the third
        // case and gives the bottom right corner. The small insets keep the spark's centre just
        // inside the edge.
        double perimeter = 2.0 * (CardWidth + CardHeight);
        double along = phase * perimeter;
        double sx, sy;
        if (along < CardWidth) {
            sx = along;
            sy = 1.5;
        } else if (along < CardWidth + CardHeight) {
            sx = CardWidth - 2.5;
            sy = along - CardWidth;
        } else if (along < 2 * CardWidth + CardHeight) {
            sx = CardWidth - (along - CardWidth - CardHeight);
            sy = CardHeight - 2.5;
        } else {
            sx = 1.5;
            sy = CardHeight - (along - 2 * CardWidth - CardHeight);
        }
        paint::radialGradient(cr, sx, sy, 9, { 1, 1, 0.9, 0.95 }, { 1, 1, 0.9, 0 });
        cairo_paint(cr);
        cairo_restore(cr);
        // Drawn after the clip is gone, so the line keeps its full width, and over the glow and
        // spark so the edge stays crisp.
        card::bodyPath(cr, 0, 0);
        cairo_set_line_width(cr, 1.2);
        paint::colour(cr, m_design.select.lighter(0.4));
        cairo_stroke(cr);
        strip.draw(cell, x, 0);
    }
    return m_writer.writePng(strip, file);
}

// Frame 0 uses the same ground, shut lock and label as the still lock face, so the animation can
// take over from that picture without a jump.
bool TrickCardBaker::bakeLockStrip()
{
    // Frames 0 to 9 raise the shackle; 10 to 17 let a golden light swell out of the open
    // lock while the card brightens; the last frame holds the open lock.
    Canvas strip(CardWidth * LockFrames, CardHeight);
    for (int frame = 0; frame < LockFrames; ++frame) {
        Canvas cell(CardWidth, CardHeight);
        paintCardGround(cell, 0, m_design.lockCard);
        double opening = std::min(1.0, frame / 9.0);
        // Fast at first and slowing towards the end. Frame 3 has an opening of one third and an
        // eased value of 0.56, which lifts the shackle 5 pixels; from frame 9 on it stays at 1.
        double eased = 1 - (1 - opening) * (1 - opening);
        paintLock(cell.cr(), 0, eased);
        paintLabel(cell.cr(), 0, "LOCK");
        if (frame >= 9) {
            // Frame 9 gives 0 and frame 17 gives 1. The glow and the rays both scale their alpha
            // by it, so at frame 9 they are still invisible and fade in from there.
            double light = (frame - 9) / 8.0;
            cairo_t* cr = cell.cr();
            cairo_save(cr);
            card::bodyPath(cr, 0, 0);
            cairo_clip(cr);
            paint::radialGradient(cr, 26, 38, 14 + light * 30, m_design.gold.lighter(0.8).withAlpha(0.85 * light),
                m_design.gold.withAlpha(0));
            cairo_paint(cr);
            cairo_restore(cr);
            for (int ray = 0; ray < 8; ++ray) {
                // Eight rays 45 degrees apart turn together as the light grows. Their inner ends
                // move from 10 to 16 pixels and their outer ends from 14 to 30, so they lengthen
                // while moving outwards.
                double a = ray * M_PI / 4 + light * 0.6;
                double r0 = 10 + light * 6;
                double r1 = r0 + 4 + light * 10;
                cairo_move_to(cr, 26 + std::cos(a) * r0, 38 + std::sin(a) * r0);
                cairo_line_to(cr, 26 + std::cos(a) * r1, 38 + std::sin(a) * r1);
            }
            cairo_set_line_width(cr, 1.4);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            paint::colour(cr, { 1, 0.97, 0.8, 0.9 * light });
            cairo_stroke(cr);
        }
        strip.draw(cell, frame * CardWidth, 0);
    }
    return m_writer.writePng(strip, m_design.prefix + "_keylockanim.png");
}

bool TrickCardBaker::bakeKeyBack()
{
    // The key card once it has been used: its back, in the key's blue with a keyhole.
    Canvas back(CardWidth, CardHeight);
    // Has to come first, since the medallion is painted over the middle of the finished back.
    card::paintBack(back, 0, 0, m_design.keyCard.lighter(0.1), m_design.keyCard.darker(0.45), m_design.gold, "rings");
    // A keyhole medallion takes the place of the back's usual one.
    cairo_t* cr = back.cr();
    double cx = CardWidth / 2.0 - 0.5;
    double cy = CardHeight / 2.0 - 0.5;
    cairo_arc(cr, cx, cy, 12, 0, 2 * M_PI);
    paint::radialGradient(cr, cx - 3, cy - 3, 15, m_design.gold.lighter(0.55), m_design.gold.darker(0.25));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    paint::colour(cr, m_design.gold.darker(0.55));
    cairo_stroke(cr);
    // The round top and the widening slot share one fill, in a dark shade of the card's colour so
    // that they read as a hole through the gold.
    cairo_arc(cr, cx, cy - 2.5, 3.4, 0, 2 * M_PI);
    cairo_move_to(cr, cx - 2, cy - 1.5);
    cairo_line_to(cr, cx + 2, cy - 1.5);
    cairo_line_to(cr, cx + 3, cy + 7);
    cairo_line_to(cr, cx - 3, cy + 7);
    cairo_close_path(cr);
    paint::colour(cr, m_design.keyCard.darker(0.6));
    cairo_fill(cr);
    return m_writer.writePng(back, m_design.prefix + "_keyback.png");
}

}
