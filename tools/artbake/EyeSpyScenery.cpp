/*
 * Paints the backdrop of a scene from plain shapes, back to front, so that later shapes hide parts
 * of earlier ones. The scene is picked by name; its function fills the canvas through shared
 * helpers for boards, shelves and rugs, and ends with the room's light, which tints all that lies
 * beneath it. Random choices come from one generator handed down by reference, so a number drawn
 * more or fewer shifts everything drawn after it. Furniture stands at fixed positions laid out for
 * a picture about 800 wide, while walls, floors and the darkened edges follow the canvas size.
 */
#include "EyeSpyScenery.h"

#include <cmath>

namespace quillory::eyespy {

namespace {

constexpr double Pi = 3.14159265358979;

// Builds a fresh distribution for each number, so no state lives outside `rng`. `low` must not
// exceed `high`.
double uniform(std::mt19937& rng, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(rng);
}

void rgba(cairo_t* cr, double r, double g, double b, double a = 1.0) { cairo_set_source_rgba(cr, r, g, b, a); }

void rect(cairo_t* cr, double x, double y, double w, double h, double r, double g, double b, double a = 1.0)
{
    cairo_rectangle(cr, x, y, w, h);
    rgba(cr, r, g, b, a);
    cairo_fill(cr);
}

// Horizontal boards with seams and a little grain.
void planks(cairo_t* cr, std::mt19937& rng, double x, double y, double w, double h, double boardHeight,
    const Colour& wood)
{
    // The last board is drawn at full height even if less is left, so `h` should be a multiple of
    // `boardHeight` where the overhang would show: 70 with boards of 14 gives exactly five.
    for (double top = y; top < y + h; top += boardHeight) {
        const double shade = uniform(rng, -0.08, 0.08);
        // Red takes the whole shift, green and blue less of it, so a lighter board also turns
        // warmer instead of greyer.
        rect(cr, x, top, w, boardHeight, wood.r + shade, wood.g + shade * 0.8, wood.b + shade * 0.6);
        rect(cr, x, top + boardHeight - 2, w, 2, wood.r * 0.5, wood.g * 0.5, wood.b * 0.5, 0.8);
        for (int i = 0; i < 6; ++i) {
            // Keeps the grain off the board's edges; the range needs a `boardHeight` of at least
            // 7.
            const double gy = top + uniform(rng, 3, boardHeight - 4);
            cairo_move_to(cr, x, gy);
            // Both ends sit at `gy` and the inner points stray by up to 3, which bends the line by
            // at most 2.25.
            cairo_curve_to(cr, x + w / 3, gy + uniform(rng, -3, 3), x + 2 * w / 3, gy + uniform(rng, -3, 3), x + w, gy);
            rgba(cr, wood.r * 0.7, wood.g * 0.7, wood.b * 0.7, 0.25);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        // Each board draws its own first seam, so the joints of neighbouring boards don't line up.
        for (double seam = x + uniform(rng, 40, 200); seam < x + w; seam += uniform(rng, 180, 320))
            rect(cr, seam, top, 2, boardHeight - 2, wood.r * 0.45, wood.g * 0.45, wood.b * 0.45, 0.7);
    }
}

// A jar, a box or a bundle: the clutter that fills shelves and corners.
void clutterItem(cairo_t* cr, std::mt19937& rng, double x, double bottom, double size)
{
    const double hue = uniform(rng, 0, 1);
    // One number gives all three channels: the shifted sines keep red within 0.35 to 0.8, green
    // within 0.3 to 0.7 and blue within 0.25 to 0.65, so no item comes out black or glaring.
    const double r = 0.35 + 0.45 * std::fabs(std::sin(hue * 6.0));
    const double g = 0.3 + 0.4 * std::fabs(std::sin(hue * 6.0 + 2.0));
    const double b = 0.25 + 0.4 * std::fabs(std::sin(hue * 6.0 + 4.0));
    // The cast cuts off the fraction, so 0 to 4 gives the kinds 0 to 3 with equal chance; 3 falls
    // to the last branch.
    const int kind = static_cast<int>(uniform(rng, 0, 4));
    if (kind == 0) {
        paint::roundedRect(cr, x, bottom - size, size * 0.7, size, size * 0.15);
        rgba(cr, r, g, b, 0.95);
        cairo_fill(cr);
        rect(cr, x - 1, bottom - size - 3, size * 0.7 + 2, 5, r * 0.6, g * 0.6, b * 0.6);
    } else if (kind == 1) {
        rect(cr, x, bottom - size * 0.7, size, size * 0.7, r * 0.8, g * 0.7, b * 0.5);
        rect(cr, x, bottom - size * 0.7, size, 3, r * 0.5, g * 0.45, b * 0.3);
    } else if (kind == 2) {
        // Four upright books, each with its own width, height and colour. This kind draws 20
        // numbers more than the others.
        for (int i = 0; i < 4; ++i) {
            const double bw = size * uniform(rng, 0.12, 0.2);
            const double bh = size * uniform(rng, 0.7, 1.0);
            rect(cr, x + i * size * 0.22, bottom - bh, bw, bh, uniform(rng, 0.3, 0.7), uniform(rng, 0.2, 0.5),
                uniform(rng, 0.15, 0.4));
        }
    } else {
        cairo_new_path(cr);
        cairo_arc(cr, x + size * 0.4, bottom - size * 0.35, size * 0.38, 0, 2 * Pi);
        rgba(cr, r, g * 0.9, b * 0.7, 0.95);
        cairo_fill(cr);
    }
}

// Stands clutter side by side on a board whose top is at `y`, so the items rise above `y` and the
// board hangs below it. How many numbers it draws depends on the sizes and kinds that come up.
void shelf(cairo_t* cr, std::mt19937& rng, double x, double y, double w, const Colour& wood)
{
    double at = x + 4;
    // An item may start just short of 30 from the end and be up to 34 wide, so it can overhang the
    // board by as much as 4.
    while (at < x + w - 30) {
        const double size = uniform(rng, 18, 34);
        clutterItem(cr, rng, at, y, size);
        at += size + uniform(rng, 4, 14);
    }
    // Drawn after the items, so it covers the round ones, which reach slightly below `y`.
    rect(cr, x, y, w, 8, wood.r * 0.8, wood.g * 0.8, wood.b * 0.8);
    rect(cr, x, y + 8, w, 3, 0, 0, 0, 0.3);
}

void window(cairo_t* cr, double x, double y, double w, double h, const Colour& skyTop, const Colour& skyBottom,
    const Colour& frame)
{
    paint::verticalGradient(cr, y, y + h, skyTop, skyBottom);
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    // The stroke is centred on the outline, so the frame reaches 4 outside the box and 4 into it.
    cairo_set_line_width(cr, 8);
    paint::colour(cr, frame);
    cairo_rectangle(cr, x, y, w, h);
    cairo_move_to(cr, x + w / 2, y);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x, y + h / 2);
    cairo_line_to(cr, x + w, y + h / 2);
    cairo_stroke(cr);
}

void rug(cairo_t* cr, std::mt19937& rng, double cx, double cy, double rx, double ry, const Colour& base)
{
    // Largest ellipse first, each of the next 0.17 smaller, down to 0.32 of the full size; the
    // other way round the big one would hide the rest. Only the two lighter rings draw a number.
    for (int ring = 0; ring < 5; ++ring) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx * (1 - ring * 0.17), ry * (1 - ring * 0.17));
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        // Undoes the scaling but keeps the path, which cairo doesn't save with the state.
        cairo_restore(cr);
        const Colour c = ring % 2 == 0 ? base : base.lighter(0.3 + uniform(rng, 0, 0.1));
        paint::colour(cr, c);
        cairo_fill(cr);
    }
}

// Darkens towards the edges, from clear at `h * 0.35` from the centre to `strength` at `w * 0.7`.
// On a picture of 800 by 450 the corners lie about 459 out, between 157.5 and 560, so they get
// about three quarters of `strength`.
void vignette(cairo_t* cr, double w, double h, double strength)
{
    cairo_pattern_t* shade = cairo_pattern_create_radial(w / 2.0, h / 2.0, h * 0.35, w / 2.0, h / 2.0, w * 0.7);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, strength);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    // The context holds its own reference to the pattern while it is the source, so this only
    // gives up ours.
    cairo_pattern_destroy(shade);
}

void harbour(Canvas& canvas, std::mt19937& rng)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    paint::verticalGradient(cr, 0, 170, { 0.55, 0.75, 0.95, 1 }, { 0.98, 0.86, 0.7, 1 });
    cairo_paint(cr);
    // The bay, the far houses and the masts.
    rect(cr, 0, 130, w, 60, 0.2, 0.45, 0.62);
    // Houses stand on the line at 130 and go from left to right, so each may overlap the one
    // before. The roof keeps one width, whatever the house's.
    for (double x = 0; x < w; x += uniform(rng, 40, 70)) {
        const double hh = uniform(rng, 30, 60);
        rect(cr, x, 130 - hh, uniform(rng, 34, 60), hh, uniform(rng, 0.75, 0.95), uniform(rng, 0.6, 0.8),
            uniform(rng, 0.5, 0.7));
        cairo_move_to(cr, x - 4, 130 - hh);
        cairo_line_to(cr, x + 24, 130 - hh - 18);
        cairo_line_to(cr, x + 52, 130 - hh);
        rgba(cr, 0.6, 0.25, 0.18);
        cairo_fill(cr);
    }
    for (double x = 60; x < w; x += uniform(rng, 120, 200)) {
        rect(cr, x, 40, 3, 120, 0.35, 0.25, 0.18);
        cairo_move_to(cr, x + 4, 50);
        cairo_line_to(cr, x + 44, 130);
        cairo_line_to(cr, x + 4, 130);
        rgba(cr, 0.97, 0.95, 0.88);
        cairo_fill(cr);
    }
    // The quay's cobbles.
    rect(cr, 0, 180, w, h - 180, 0.55, 0.5, 0.44);
    for (double y = 180; y < h; y += 14) {
        // Every other row starts half a cobble in: 180 / 14 is 12, so the first row starts at 0,
        // and 194 / 14 is 13, so the next starts at 12. The ground colour shows in the gaps.
        for (double x = (static_cast<int>(y) / 14 % 2) * 12; x < w; x += 24) {
            paint::roundedRect(cr, x + 1, y + 1, 22, 12, 5);
            const double s = uniform(rng, -0.07, 0.07);
            rgba(cr, 0.62 + s, 0.57 + s, 0.5 + s);
            cairo_fill(cr);
        }
    }
    // Stalls with striped awnings and full counters.
    const Colour stripes[] = { { 0.85, 0.25, 0.22, 1 }, { 0.2, 0.5, 0.75, 1 }, { 0.95, 0.72, 0.25, 1 },
        { 0.3, 0.62, 0.4, 1 } };
    for (int i = 0; i < 4; ++i) {
        const double x = 10 + i * 198;
        rect(cr, x + 8, 150, 8, 220, 0.4, 0.28, 0.18);
        rect(cr, x + 168, 150, 8, 220, 0.4, 0.28, 0.18);
        for (int s = 0; s < 8; ++s)
            rect(cr, x + s * 23, 140, 23, 40, s % 2 ? 0.97 : stripes[i].r, s % 2 ? 0.95 : stripes[i].g,
                s % 2 ? 0.9 : stripes[i].b);
        for (int s = 0; s < 8; ++s) {
            cairo_new_path(cr);
            // With y pointing down, the arc from 0 to Pi is the lower half, which makes the
            // scalloped hem below the awning.
            cairo_arc(cr, x + s * 23 + 11.5, 180, 11.5, 0, Pi);
            rgba(cr, s % 2 ? 0.97 : stripes[i].r, s % 2 ? 0.95 : stripes[i].g, s % 2 ? 0.9 : stripes[i].b);
            cairo_fill(cr);
        }
        shelf(cr, rng, x + 20, 250, 150, { 0.55, 0.38, 0.22, 1 });
        rect(cr, x, 300, 184, 70, 0.5, 0.34, 0.2);
        planks(cr, rng, x, 300, 184, 70, 14, { 0.58, 0.4, 0.24, 1 });
        shelf(cr, rng, x + 6, 300, 172, { 0.55, 0.38, 0.22, 1 });
    }
    // Barrels, crates and sacks along the front.
    for (double x = uniform(rng, 0, 30); x < w; x += uniform(rng, 70, 110)) {
        // Barrel and crate both end at `y + 62`, so either kind stands on the same ground for a
        // given `y`.
        const double y = uniform(rng, 385, 420);
        if (uniform(rng, 0, 1) < 0.5) {
            paint::roundedRect(cr, x, y, 56, 62, 12);
            rgba(cr, 0.5, 0.32, 0.18);
            cairo_fill(cr);
            for (double band : { 10.0, 48.0 })
                rect(cr, x, y + band, 56, 5, 0.3, 0.3, 0.32);
        } else {
            rect(cr, x, y + 8, 64, 54, 0.68, 0.52, 0.32);
            cairo_set_line_width(cr, 3);
            rgba(cr, 0.45, 0.32, 0.18);
            cairo_rectangle(cr, x, y + 8, 64, 54);
            cairo_move_to(cr, x, y + 8);
            cairo_line_to(cr, x + 64, y + 62);
            cairo_stroke(cr);
        }
    }
    // Bunting across the top.
    cairo_move_to(cr, 0, 20);
    cairo_curve_to(cr, w / 3, 60, 2 * w / 3, 60, w, 20);
    rgba(cr, 0.3, 0.25, 0.2);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double x = 10; x < w; x += 34) {
        const double t = x / w;
        const double y = 20 + 4 * 40 * t * (1 - t) * 0.75 * 1.33;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + 22, y);
        cairo_line_to(cr, x + 11, y + 20);
        cairo_close_path(cr);
        // The cast turns x into the flag's number: 10 gives 0, 44 gives 1 and 146 gives 4, which
        // wraps to the first colour. The 4 must match the length of `stripes`.
        const Colour& c = stripes[static_cast<int>(x / 34) % 4];
        paint::colour(cr, c);
        cairo_fill(cr);
    }
    paintRoomLight(cr, "harbour", w, h);
}

void cabin(Canvas& canvas, std::mt19937& rng)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    planks(cr, rng, 0, 0, w, 330, 22, { 0.55, 0.36, 0.2, 1 });
    planks(cr, rng, 0, 330, w, h - 330, 28, { 0.42, 0.27, 0.15, 1 });
    // Covers the joint between wall and floor at 330.
    rect(cr, 0, 326, w, 8, 0.3, 0.18, 0.1);
    // Ceiling beams.
    for (double x = 40; x < w; x += 190)
        rect(cr, x, 0, 26, 330, 0.36, 0.22, 0.12);
    // Portholes with the sea outside.
    for (double x : { 150.0, 420.0, 690.0 }) {
        cairo_new_path(cr);
        cairo_arc(cr, x, 110, 46, 0, 2 * Pi);
        rgba(cr, 0.72, 0.56, 0.25);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, x, 110, 36, 0, 2 * Pi);
        // The clip keeps the square sea and sky inside the round glass. Only the restore below
        // lifts it; without that, the rest of the cabin would be cut to this porthole.
        cairo_save(cr);
        cairo_clip(cr);
        paint::verticalGradient(cr, 74, 146, { 0.55, 0.78, 0.95, 1 }, { 0.2, 0.45, 0.65, 1 });
        cairo_paint(cr);
        rect(cr, x - 40, 118, 80, 30, 0.15, 0.38, 0.55);
        cairo_restore(cr);
    }
    // Shelves of the captain's things.
    shelf(cr, rng, 20, 230, 250, { 0.5, 0.32, 0.18, 1 });
    shelf(cr, rng, 530, 230, 250, { 0.5, 0.32, 0.18, 1 });
    shelf(cr, rng, 290, 250, 220, { 0.5, 0.32, 0.18, 1 });
    // The chart table with its map.
    rug(cr, rng, 400, 420, 300, 60, { 0.55, 0.15, 0.15, 1 });
    rect(cr, 220, 330, 360, 24, 0.36, 0.22, 0.12);
    rect(cr, 240, 354, 18, 90, 0.3, 0.18, 0.1);
    rect(cr, 542, 354, 18, 90, 0.3, 0.18, 0.1);
    rect(cr, 250, 318, 300, 14, 0.92, 0.84, 0.62);
    // A sea chest and coiled rope.
    rect(cr, 30, 360, 150, 80, 0.45, 0.28, 0.14);
    rect(cr, 30, 360, 150, 10, 0.7, 0.55, 0.22);
    for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 700, 410, 50 - i * 9, 0, 2 * Pi);
        rgba(cr, 0.8 - i * 0.04, 0.7 - i * 0.04, 0.48);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    paintRoomLight(cr, "cabin", w, h);
}

void lighthouse(Canvas& canvas, std::mt19937& rng)
{
    cairo_t* cr = canvas.cr();
    const double w = canvas.width();
    const double h = canvas.height();
    rect(cr, 0, 0, w, h, 0.45, 0.45, 0.5);
    // The round room's stones.
    for (double y = 0; y < 340; y += 26) {
        // Even rows start at -30, so a half stone shows at the left edge and the joints are
        // staggered. The last row, at 338, runs down past 340, where the floor boards then cover
        // it.
        for (double x = (static_cast<int>(y) / 26 % 2) * 30 - 30; x < w; x += 60) {
            paint::roundedRect(cr, x + 2, y + 2, 56, 22, 6);
            const double s = uniform(rng, -0.08, 0.08);
            rgba(cr, 0.62 + s, 0.6 + s, 0.58 + s);
            cairo_fill(cr);
        }
    }
    // The night window with the beam over the sea.
    window(cr, 300, 30, 200, 170, { 0.08, 0.1, 0.28, 1 }, { 0.2, 0.3, 0.5, 1 }, { 0.3, 0.22, 0.15, 1 });
    // The beam ends at 496, the inner edge of the window's frame, and the stars below keep to the
    // same limit.
    cairo_move_to(cr, 400, 80);
    cairo_line_to(cr, 496, 50);
    cairo_line_to(cr, 496, 110);
    cairo_close_path(cr);
    rgba(cr, 1.0, 0.95, 0.6, 0.35);
    cairo_fill(cr);
    for (int i = 0; i < 14; ++i)
        rect(cr, 304 + uniform(rng, 0, 190), 34 + uniform(rng, 0, 50), 2, 2, 1, 1, 0.9);
    // Floor boards and a braided rug.
    planks(cr, rng, 0, 340, w, h - 340, 26, { 0.5, 0.36, 0.24, 1 });
    rug(cr, rng, 420, 420, 260, 48, { 0.25, 0.4, 0.55, 1 });
    // Bookcase, desk and the stove.
    rect(cr, 20, 60, 220, 300, 0.38, 0.24, 0.14);
    for (double y : { 120.0, 190.0, 260.0, 330.0 })
        shelf(cr, rng, 28, y, 204, { 0.45, 0.3, 0.18, 1 });
    rect(cr, 540, 260, 240, 20, 0.4, 0.26, 0.15);
    rect(cr, 550, 280, 16, 100, 0.34, 0.22, 0.12);
    rect(cr, 754, 280, 16, 100, 0.34, 0.22, 0.12);
    shelf(cr, rng, 548, 260, 224, { 0.4, 0.26, 0.15, 1 });
    shelf(cr, rng, 560, 150, 200, { 0.45, 0.3, 0.18, 1 });
    paint::roundedRect(cr, 250, 250, 90, 130, 10);
    rgba(cr, 0.18, 0.18, 0.2);
    cairo_fill(cr);
    paint::roundedRect(cr, 266, 300, 58, 40, 6);
    rgba(cr, 0.95, 0.5, 0.15);
    cairo_fill(cr);
    // The stove's pipe crosses the left edge of the window frame, so it has to come after the
    // window.
    rect(cr, 285, 0, 20, 250, 0.2, 0.2, 0.22);
    paintRoomLight(cr, "lighthouse", w, h);
}

}

// Lays translucent light and shade over the whole target of `cr`, so a second call on the same
// picture would deepen it again. The lamps sit at fixed points; only the tint and the dark edges
// follow `w` and `h`. It draws no random numbers. Any kind other than the two named here, the
// harbour included, gets just the dark edges.
void paintRoomLight(cairo_t* cr, const std::string& kind, double w, double h)
{
    if (kind == "cabin") {
        // The lamp's warm light.
        paint::radialGradient(cr, 400, 60, 380, { 1.0, 0.85, 0.5, 0.35 }, { 1.0, 0.85, 0.5, 0.0 });
        cairo_paint(cr);
        vignette(cr, w, h, 0.5);
    } else if (kind == "lighthouse") {
        // A lamp's pool of light and the cold blue of the night.
        paint::radialGradient(cr, 660, 200, 300, { 1.0, 0.8, 0.45, 0.35 }, { 1.0, 0.8, 0.45, 0.0 });
        cairo_paint(cr);
        rect(cr, 0, 0, w, h, 0.1, 0.15, 0.35, 0.12);
        vignette(cr, w, h, 0.45);
    } else {
        vignette(cr, w, h, 0.35);
    }
}

// Returns false for an unknown kind, with the canvas and `rng` untouched. Each scene passes its
// own name on to `paintRoomLight` as a literal, so a renamed kind must change there too, or it
// quietly loses its lamp light.
bool paintScenery(Canvas& canvas, const std::string& kind, std::mt19937& rng)
{
    if (kind == "harbour")
        harbour(canvas, rng);
    else if (kind == "cabin")
        cabin(canvas, rng);
    else if (kind == "lighthouse")
        lighthouse(canvas, rng);
    else
        return false;
    return true;
}

}
