/*
 * Wraps cairo in small helpers that either add a shape to the current path or paint that path and
 * leave it empty.
 */
#include "EyeSpyPen.h"

#include "Canvas.h"

namespace quillory::eyespy {

void rgb(cairo_t* cr, double r, double g, double b) { cairo_set_source_rgb(cr, r, g, b); }

void fillRim(cairo_t* cr, double r, double g, double b, double rim)
{
    rgb(cr, r, g, b);
    // Keeps the path for the rim, half of which falls outside the shape.
    cairo_fill_preserve(cr);
    rgb(cr, r * 0.35, g * 0.35, b * 0.35);
    cairo_set_line_width(cr, rim);
    cairo_stroke(cr);
}

void circle(cairo_t* cr, double x, double y, double radius)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * Pi);
}

void ellipse(cairo_t* cr, double x, double y, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, rx, ry);
    // Restoring before any stroke keeps the rim evenly wide. Both radii must be nonzero, as cairo
    // rejects a flat scale.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
}

void box(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    paint::roundedRect(cr, x, y, w, h, radius);
}

void shine(cairo_t* cr, double x, double y, double rx, double ry)
{
    ellipse(cr, x, y, rx, ry);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

}
