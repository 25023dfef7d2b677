/*
 * Turns stage coordinates into marker centres, writes texture lines, produces repeatable random
 * numbers and draws the star and the ship. The random functions keep their state in the caller's
 * seed, so equal seeds give equal sequences. starPath only adds to the current path and leaves
 * painting to the caller, while paintShip paints at once and then restores the caller's settings.
 */
#include "RoutePainting.h"

#include "RouteBaker.h"

#include "adventure/MapPoints.h"

#include <cmath>

namespace quillory::routeart {

extern const Colour Parchment;
const Colour Parchment { 0.93, 0.86, 0.68, 1 };
extern const Colour Ink;
const Colour Ink { 0.33, 0.2, 0.1, 1 };

// Half of MarkerSize is 20, so a stage point at (100, 60) gives (120, 80).
Point trailPoint(int32_t stage)
{
    const MapPoint p = pathPoint(stage);
    return { p.x + RouteBaker::MarkerSize / 2.0, p.y + RouteBaker::MarkerSize / 2.0 };
}

Point eyeSpyPlace(int32_t stage)
{
    const MapPoint p = eyeSpyMarkerPoint(stage);
    return { p.x + RouteBaker::MarkerSize / 2.0, p.y + RouteBaker::MarkerSize / 2.0 };
}

// Both strings go in verbatim, so they must already be valid inside a quoted XML attribute.
void addTexture(std::string& fragment, const std::string& id, const std::string& file)
{
    fragment += "<texture id=\"" + id + "\" uri=\"" + file + "\"/>\n";
}

unsigned nextRandom(unsigned& seed)
{
    // The unsigned product wraps on overflow, which the sequence relies on. Seed 1 becomes
    // 1103527590 and returns 16838.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7fff;
}

double randomUnit(unsigned& seed)
{
    // Both ends, 0 and 1, can occur.
    return nextRandom(seed) / 32767.0;
}

void starPath(cairo_t* cr, double x, double y, double outer, double inner)
{
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Starts straight up and steps 36 degrees, alternating tips and notches.
        const double a = -Pi / 2 + i * Pi / 5;
        if (i == 0)
            cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        else
            cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void paintShip(cairo_t* cr, double x, double y, double scale)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_move_to(cr, -50, -4);
    cairo_line_to(cr, 50, -8);
    cairo_line_to(cr, 36, 14);
    cairo_line_to(cr, -40, 14);
    cairo_close_path(cr);
    paint::verticalGradient(cr, -8, 14, { 0.55, 0.32, 0.16, 1 }, { 0.3, 0.16, 0.08, 1 });
    cairo_fill_preserve(cr);
    paint::colour(cr, { 0.18, 0.1, 0.05, 1 });
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The mast takes the hull outline's dark brown, which is still the source.
    cairo_rectangle(cr, -2, -70, 4, 66);
    cairo_fill(cr);
    for (int sail = 0; sail < 2; ++sail) {
        const double top = sail == 0 ? -66 : -34;
        cairo_move_to(cr, 3, top);
        cairo_curve_to(cr, 30, top + 6, 34, top + 22, 30, top + 28);
        cairo_line_to(cr, 3, top + 28);
        cairo_close_path(cr);
        paint::colour(cr, { 0.98, 0.95, 0.86, 1 });
        cairo_fill_preserve(cr);
        paint::colour(cr, { 0.55, 0.45, 0.35, 1 });
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, -4, -60);
    cairo_line_to(cr, -34, -6);
    cairo_line_to(cr, -4, -6);
    cairo_close_path(cr);
    paint::colour(cr, { 0.93, 0.88, 0.76, 1 });
    cairo_fill(cr);
    cairo_move_to(cr, 2, -70);
    cairo_line_to(cr, 20, -76);
    cairo_line_to(cr, 2, -80);
    paint::colour(cr, { 0.8, 0.15, 0.12, 1 });
    cairo_fill(cr);
    cairo_restore(cr);
}

}
