#pragma once

#include <cairo.h>

namespace quillory::eyespy {

// The pen the eye spy drawings share: colours, filled shapes with a rim and a highlight, all
// in the unit box of one drawing.
constexpr double Pi = 3.14159265358979;

void rgb(cairo_t* cr, double r, double g, double b);
// Fills the current path and strokes it with a dark rim of the same hue, so that every
// object keeps a readable edge against a busy picture.
void fillRim(cairo_t* cr, double r, double g, double b, double rim = 0.035);
void circle(cairo_t* cr, double x, double y, double radius);
void ellipse(cairo_t* cr, double x, double y, double rx, double ry);
void box(cairo_t* cr, double x, double y, double w, double h, double radius = 0.04);
void shine(cairo_t* cr, double x, double y, double rx, double ry);

}
