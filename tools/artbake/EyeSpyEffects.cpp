/*
 * Paints animation strips frame by frame: a loop index f gives both the frame's centre on the
 * sheet and its moment in time, and the shapes are computed from those two. The three painters are
 * independent and share only the constants of the header. None of them clears the sheet or checks
 * its size, so it must hold frame size times frame count: 768 by 96 pixels for the found effect.
 * Sizes are chosen so that a shape stays inside its own frame; a larger one would show up in the
 * neighbouring frame.
 */
#include "EyeSpyEffects.h"

#include <cmath>

namespace quillory::eyespy {

namespace {
constexpr double Pi = 3.14159265358979;
}

// Time t runs from 1/8 to 1, so the first frame already shows a ring and the last still has a fade
// of 0.1. At t = 1 the ring's outer edge is 42 + 1.5 and the sparks reach 44 + 2.5 = 46.5, within
// the half frame of 48.
void paintFoundEffect(Canvas& sheet)
{
    cairo_t* cr = sheet.cr();
    for (int f = 0; f < FoundFrames; ++f) {
        const double t = (f + 1.0) / FoundFrames;
        const double cx = f * FoundFrame + FoundFrame / 2.0;
        const double cy = FoundFrame / 2.0;
        const double fade = 1.0 - t * t * 0.9;
        const double ring = 12 + 30 * std::sqrt(t);
        paint::radialGradient(cr, cx, cy, ring, { 1.0, 0.97, 0.8, 0.75 * fade }, { 1.0, 0.8, 0.3, 0 });
        cairo_arc(cr, cx, cy, ring, 0, 2 * Pi);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, ring, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 0.45, 0.25, 0.05, 0.5 * fade);
        cairo_set_line_width(cr, 6 - 3 * t);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 1.0, 0.86, 0.3, fade);
        cairo_set_line_width(cr, 4 - 2 * t);
        cairo_stroke(cr);
        for (int s = 0; s < 8; ++s) {
            const double angle = s * Pi / 4 + t * 0.7;
            const double r = 10 + 34 * t;
            const double sx = cx + r * std::cos(angle);
            const double sy = cy + r * std::sin(angle);
            const double size = 7 * (1 - t) + 2.5;
            // Two thin rhombi cross to make a four-pointed spark. Both run in the same direction,
            // so the default winding rule fills their overlap too; reversing one would punch a
            // hole in the middle.
            cairo_move_to(cr, sx - size, sy);
            cairo_line_to(cr, sx, sy - size * 0.3);
            cairo_line_to(cr, sx + size, sy);
            cairo_line_to(cr, sx, sy + size * 0.3);
            cairo_close_path(cr);
            cairo_move_to(cr, sx, sy - size);
            cairo_line_to(cr, sx + size * 0.3, sy);
            cairo_line_to(cr, sx, sy + size);
            cairo_line_to(cr, sx - size * 0.3, sy);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 1.0, 1.0, 0.85, fade * 0.95 + 0.05);
            cairo_fill(cr);
        }
    }
}

// Ring and cross shrink together: the radius goes from 14.5 to 7 and the arm from 6.3 to 2.8,
// while fade ends at 0.15.
void paintMissEffect(Canvas& sheet)
{
    cairo_t* cr = sheet.cr();
    for (int f = 0; f < MissFrames; ++f) {
        const double t = (f + 1.0) / MissFrames;
        const double cx = f * MissFrame + MissFrame / 2.0;
        const double cy = MissFrame / 2.0;
        const double fade = 1.0 - t * 0.85;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 16 - 9 * t, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 0.95, 0.95, 1.0, 0.55 * fade);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        const double arm = 7 * (1 - t * 0.6);
        cairo_move_to(cr, cx - arm, cy - arm);
        cairo_line_to(cr, cx + arm, cy + arm);
        cairo_move_to(cr, cx + arm, cy - arm);
        cairo_line_to(cr, cx - arm, cy + arm);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_source_rgba(cr, 0.25, 0.2, 0.3, 0.6 * fade);
        cairo_set_line_width(cr, 5);
        cairo_stroke_preserve(cr);
        cairo_set_source_rgba(cr, 0.95, 0.55, 0.5, 0.9 * fade);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
}

// The half-step in the phase makes the strip symmetrical: frames 0 and 9 both get 0.16, frames 4
// and 5 both 0.99, so it can loop without a jump. The glow's largest radius is 47.8, just under
// the half frame.
void paintHintEffect(Canvas& sheet)
{
    cairo_t* cr = sheet.cr();
    for (int f = 0; f < HintFrames; ++f) {
        const double phase = std::sin(Pi * (f + 0.5) / HintFrames);
        const double cx = f * HintFrame + HintFrame / 2.0;
        const double cy = HintFrame / 2.0;
        const double r = 26 + 14 * phase;
        paint::radialGradient(cr, cx, cy, r + 6, { 1.0, 1.0, 0.8, 0.0 }, { 1.0, 0.85, 0.35, 0.0 });
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, r * 0.6, cx, cy, r + 8);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.95, 0.6, 0.0);
        cairo_pattern_add_color_stop_rgba(glow, 0.75, 1.0, 0.9, 0.5, 0.35 * phase + 0.1);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.8, 0.3, 0.0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, cx, cy, r + 8, 0, 2 * Pi);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this releases only the local one.
        cairo_pattern_destroy(glow);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 1.0, 0.88, 0.35, 0.55 + 0.4 * phase);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r - 6, 0, 2 * Pi);
        cairo_set_source_rgba(cr, 1.0, 1.0, 0.9, 0.4 * phase);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
}

}
