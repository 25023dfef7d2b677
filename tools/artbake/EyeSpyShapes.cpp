#include "EyeSpyShapes.h"

#include "Canvas.h"

#include <cmath>
#include <cstring>

namespace quillory::eyespy {

namespace {

constexpr double Pi = 3.14159265358979;

void rgb(cairo_t* cr, double r, double g, double b) { cairo_set_source_rgb(cr, r, g, b); }

// Fills the current path and strokes it with a dark rim of the same hue, so that every
// object keeps a readable edge against a busy picture.
void fillRim(cairo_t* cr, double r, double g, double b, double rim = 0.035)
{
    rgb(cr, r, g, b);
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
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
    cairo_restore(cr);
}

void box(cairo_t* cr, double x, double y, double w, double h, double radius = 0.04)
{
    paint::roundedRect(cr, x, y, w, h, radius);
}

void shine(cairo_t* cr, double x, double y, double rx, double ry)
{
    ellipse(cr, x, y, rx, ry);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.45);
    cairo_fill(cr);
}

void key(cairo_t* cr)
{
    circle(cr, -0.3, 0, 0.18);
    circle(cr, -0.3, 0, 0.08);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillRim(cr, 0.85, 0.66, 0.2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    box(cr, -0.13, -0.05, 0.6, 0.1, 0.02);
    box(cr, 0.28, 0.02, 0.07, 0.16, 0.01);
    box(cr, 0.4, 0.02, 0.07, 0.12, 0.01);
    fillRim(cr, 0.85, 0.66, 0.2);
}

void anchor(cairo_t* cr)
{
    box(cr, -0.05, -0.36, 0.1, 0.72, 0.02);
    box(cr, -0.22, -0.26, 0.44, 0.08, 0.02);
    fillRim(cr, 0.42, 0.46, 0.52);
    circle(cr, 0, -0.42, 0.07);
    fillRim(cr, 0.42, 0.46, 0.52);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0.05, 0.4, 0.15 * Pi, 0.85 * Pi);
    cairo_arc_negative(cr, 0, 0.05, 0.3, 0.85 * Pi, 0.15 * Pi);
    cairo_close_path(cr);
    fillRim(cr, 0.42, 0.46, 0.52);
}

void teapot(cairo_t* cr)
{
    ellipse(cr, 0, 0.08, 0.32, 0.26);
    fillRim(cr, 0.25, 0.5, 0.72);
    cairo_move_to(cr, 0.28, 0.05);
    cairo_curve_to(cr, 0.42, 0.0, 0.45, -0.15, 0.5, -0.2);
    cairo_line_to(cr, 0.46, -0.1);
    cairo_curve_to(cr, 0.42, 0.08, 0.35, 0.16, 0.26, 0.18);
    cairo_close_path(cr);
    fillRim(cr, 0.25, 0.5, 0.72);
    cairo_new_path(cr);
    cairo_arc(cr, -0.34, 0.06, 0.14, 0.5 * Pi, 1.5 * Pi);
    cairo_set_line_width(cr, 0.06);
    rgb(cr, 0.16, 0.33, 0.5);
    cairo_stroke(cr);
    box(cr, -0.16, -0.24, 0.32, 0.08, 0.03);
    fillRim(cr, 0.25, 0.5, 0.72);
    circle(cr, 0, -0.28, 0.05);
    fillRim(cr, 0.9, 0.8, 0.4);
    shine(cr, -0.1, -0.02, 0.09, 0.05);
}

void bell(cairo_t* cr)
{
    cairo_move_to(cr, -0.36, 0.3);
    cairo_curve_to(cr, -0.3, 0.1, -0.28, -0.36, 0, -0.36);
    cairo_curve_to(cr, 0.28, -0.36, 0.3, 0.1, 0.36, 0.3);
    cairo_close_path(cr);
    fillRim(cr, 0.9, 0.72, 0.25);
    circle(cr, 0, 0.36, 0.08);
    fillRim(cr, 0.7, 0.5, 0.15);
    circle(cr, 0, -0.42, 0.06);
    fillRim(cr, 0.7, 0.5, 0.15);
    shine(cr, -0.12, -0.12, 0.06, 0.14);
}

void cup(cairo_t* cr)
{
    cairo_move_to(cr, -0.3, -0.25);
    cairo_line_to(cr, 0.3, -0.25);
    cairo_curve_to(cr, 0.3, 0.15, 0.2, 0.3, 0, 0.3);
    cairo_curve_to(cr, -0.2, 0.3, -0.3, 0.15, -0.3, -0.25);
    cairo_close_path(cr);
    fillRim(cr, 0.93, 0.9, 0.84);
    cairo_new_path(cr);
    cairo_arc(cr, 0.32, 0.0, 0.12, -0.5 * Pi, 0.5 * Pi);
    cairo_set_line_width(cr, 0.06);
    rgb(cr, 0.6, 0.55, 0.5);
    cairo_stroke(cr);
    box(cr, -0.3, -0.12, 0.6, 0.07, 0.0);
    rgb(cr, 0.75, 0.2, 0.2);
    cairo_fill(cr);
}

void starShape(cairo_t* cr)
{
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        double radius = i % 2 == 0 ? 0.48 : 0.2;
        double angle = -Pi / 2 + i * Pi / 5;
        cairo_line_to(cr, radius * std::cos(angle), radius * std::sin(angle));
    }
    cairo_close_path(cr);
    fillRim(cr, 0.98, 0.8, 0.22);
}

void heart(cairo_t* cr)
{
    cairo_move_to(cr, 0, 0.4);
    cairo_curve_to(cr, -0.6, 0.0, -0.35, -0.5, 0, -0.2);
    cairo_curve_to(cr, 0.35, -0.5, 0.6, 0.0, 0, 0.4);
    cairo_close_path(cr);
    fillRim(cr, 0.85, 0.18, 0.28);
    shine(cr, -0.2, -0.15, 0.07, 0.05);
}

void fish(cairo_t* cr)
{
    ellipse(cr, -0.05, 0, 0.34, 0.2);
    fillRim(cr, 0.95, 0.5, 0.2);
    cairo_move_to(cr, 0.26, 0);
    cairo_line_to(cr, 0.48, -0.2);
    cairo_line_to(cr, 0.48, 0.2);
    cairo_close_path(cr);
    fillRim(cr, 0.95, 0.5, 0.2);
    circle(cr, -0.24, -0.04, 0.04);
    rgb(cr, 0.1, 0.1, 0.1);
    cairo_fill(cr);
}

void shell(cairo_t* cr)
{
    cairo_move_to(cr, 0, 0.38);
    cairo_curve_to(cr, -0.5, 0.1, -0.45, -0.4, 0, -0.4);
    cairo_curve_to(cr, 0.45, -0.4, 0.5, 0.1, 0, 0.38);
    cairo_close_path(cr);
    fillRim(cr, 0.96, 0.74, 0.66);
    cairo_set_line_width(cr, 0.03);
    rgb(cr, 0.7, 0.45, 0.4);
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, 0, 0.34);
        cairo_line_to(cr, i * 0.14, -0.34);
    }
    cairo_stroke(cr);
}

void coin(cairo_t* cr)
{
    circle(cr, 0, 0, 0.42);
    fillRim(cr, 0.9, 0.74, 0.28);
    circle(cr, 0, 0, 0.3);
    cairo_set_line_width(cr, 0.04);
    rgb(cr, 0.65, 0.5, 0.15);
    cairo_stroke(cr);
    shine(cr, -0.15, -0.15, 0.08, 0.05);
}

void candle(cairo_t* cr)
{
    box(cr, -0.14, -0.2, 0.28, 0.62, 0.03);
    fillRim(cr, 0.97, 0.94, 0.82);
    cairo_move_to(cr, 0, -0.46);
    cairo_curve_to(cr, 0.12, -0.3, 0.08, -0.22, 0, -0.22);
    cairo_curve_to(cr, -0.08, -0.22, -0.12, -0.3, 0, -0.46);
    cairo_close_path(cr);
    rgb(cr, 1.0, 0.7, 0.15);
    cairo_fill(cr);
}

void bottle(cairo_t* cr)
{
    cairo_move_to(cr, -0.08, -0.45);
    cairo_line_to(cr, 0.08, -0.45);
    cairo_line_to(cr, 0.08, -0.2);
    cairo_curve_to(cr, 0.22, -0.12, 0.22, -0.05, 0.22, 0.0);
    cairo_line_to(cr, 0.22, 0.44);
    cairo_line_to(cr, -0.22, 0.44);
    cairo_line_to(cr, -0.22, 0.0);
    cairo_curve_to(cr, -0.22, -0.05, -0.22, -0.12, -0.08, -0.2);
    cairo_close_path(cr);
    fillRim(cr, 0.22, 0.58, 0.32);
    box(cr, -0.17, 0.05, 0.34, 0.18, 0.02);
    rgb(cr, 0.95, 0.9, 0.75);
    cairo_fill(cr);
    shine(cr, -0.12, 0.3, 0.03, 0.08);
}

void hat(cairo_t* cr)
{
    ellipse(cr, 0, 0.22, 0.48, 0.12);
    fillRim(cr, 0.3, 0.22, 0.18);
    box(cr, -0.26, -0.34, 0.52, 0.56, 0.06);
    fillRim(cr, 0.3, 0.22, 0.18);
    box(cr, -0.26, 0.06, 0.52, 0.1, 0.0);
    rgb(cr, 0.75, 0.2, 0.22);
    cairo_fill(cr);
}

void umbrella(cairo_t* cr)
{
    cairo_move_to(cr, -0.46, 0.0);
    cairo_curve_to(cr, -0.44, -0.5, 0.44, -0.5, 0.46, 0.0);
    for (int i = 3; i >= 0; --i) {
        double x0 = -0.46 + i * 0.23;
        cairo_curve_to(cr, x0 + 0.17, -0.08, x0 + 0.06, -0.08, x0, 0.0);
    }
    cairo_close_path(cr);
    fillRim(cr, 0.55, 0.25, 0.6);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 0.36);
    cairo_arc_negative(cr, -0.08, 0.36, 0.08, 0, Pi);
    cairo_set_line_width(cr, 0.05);
    rgb(cr, 0.25, 0.2, 0.15);
    cairo_stroke(cr);
}

void moon(cairo_t* cr)
{
    // The crescent: the full disc less a second disc, cut to the first.
    cairo_save(cr);
    circle(cr, 0, 0, 0.42);
    cairo_clip(cr);
    cairo_new_path(cr);
    circle(cr, 0, 0, 0.42);
    circle(cr, 0.18, -0.1, 0.36);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    rgb(cr, 0.98, 0.9, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 0.42, 0.2 * Pi, 1.45 * Pi);
    cairo_set_line_width(cr, 0.035);
    rgb(cr, 0.45, 0.4, 0.2);
    cairo_stroke(cr);
}

void leaf(cairo_t* cr)
{
    cairo_move_to(cr, -0.42, 0.3);
    cairo_curve_to(cr, -0.4, -0.3, 0.2, -0.45, 0.44, -0.4);
    cairo_curve_to(cr, 0.4, 0.1, -0.1, 0.4, -0.42, 0.3);
    cairo_close_path(cr);
    fillRim(cr, 0.4, 0.66, 0.22);
    cairo_move_to(cr, -0.42, 0.3);
    cairo_line_to(cr, 0.3, -0.3);
    cairo_set_line_width(cr, 0.03);
    rgb(cr, 0.25, 0.42, 0.12);
    cairo_stroke(cr);
}

void feather(cairo_t* cr)
{
    cairo_move_to(cr, -0.4, 0.42);
    cairo_curve_to(cr, -0.35, -0.1, 0.0, -0.4, 0.4, -0.44);
    cairo_curve_to(cr, 0.3, -0.05, 0.0, 0.25, -0.4, 0.42);
    cairo_close_path(cr);
    fillRim(cr, 0.35, 0.55, 0.85);
    cairo_move_to(cr, -0.44, 0.46);
    cairo_curve_to(cr, -0.2, 0.1, 0.1, -0.2, 0.36, -0.4);
    cairo_set_line_width(cr, 0.03);
    rgb(cr, 0.95, 0.95, 0.9);
    cairo_stroke(cr);
}

void lantern(cairo_t* cr)
{
    box(cr, -0.22, -0.28, 0.44, 0.6, 0.05);
    fillRim(cr, 0.25, 0.25, 0.28);
    box(cr, -0.15, -0.2, 0.3, 0.44, 0.03);
    rgb(cr, 1.0, 0.82, 0.35);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -0.3, 0.14, Pi, 2 * Pi);
    cairo_set_line_width(cr, 0.05);
    rgb(cr, 0.2, 0.2, 0.22);
    cairo_stroke(cr);
}

void book(cairo_t* cr)
{
    box(cr, -0.34, -0.42, 0.68, 0.84, 0.03);
    fillRim(cr, 0.6, 0.15, 0.18);
    box(cr, -0.26, -0.42, 0.06, 0.84, 0.0);
    rgb(cr, 0.85, 0.7, 0.3);
    cairo_fill(cr);
    box(cr, -0.1, -0.2, 0.34, 0.12, 0.02);
    rgb(cr, 0.95, 0.85, 0.55);
    cairo_fill(cr);
}

void spoon(cairo_t* cr)
{
    ellipse(cr, 0, -0.26, 0.15, 0.2);
    fillRim(cr, 0.78, 0.8, 0.84);
    box(cr, -0.04, -0.08, 0.08, 0.54, 0.03);
    fillRim(cr, 0.78, 0.8, 0.84);
}

void mushroom(cairo_t* cr)
{
    box(cr, -0.12, -0.05, 0.24, 0.45, 0.06);
    fillRim(cr, 0.96, 0.92, 0.82);
    cairo_move_to(cr, -0.44, 0.02);
    cairo_curve_to(cr, -0.44, -0.5, 0.44, -0.5, 0.44, 0.02);
    cairo_close_path(cr);
    fillRim(cr, 0.86, 0.2, 0.15);
    circle(cr, -0.18, -0.15, 0.06);
    circle(cr, 0.12, -0.24, 0.05);
    circle(cr, 0.22, -0.06, 0.045);
    rgb(cr, 1, 1, 1);
    cairo_fill(cr);
}

void flower(cairo_t* cr)
{
    for (int i = 0; i < 6; ++i) {
        double angle = i * Pi / 3;
        ellipse(cr, 0.24 * std::cos(angle), 0.24 * std::sin(angle), 0.17, 0.17);
    }
    fillRim(cr, 0.95, 0.55, 0.75);
    circle(cr, 0, 0, 0.14);
    fillRim(cr, 0.98, 0.82, 0.25);
}

void apple(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.22);
    cairo_curve_to(cr, 0.5, -0.5, 0.55, 0.3, 0.1, 0.4);
    cairo_curve_to(cr, 0.0, 0.44, 0.0, 0.44, -0.1, 0.4);
    cairo_curve_to(cr, -0.55, 0.3, -0.5, -0.5, 0, -0.22);
    cairo_close_path(cr);
    fillRim(cr, 0.82, 0.16, 0.14);
    box(cr, -0.02, -0.42, 0.05, 0.2, 0.01);
    rgb(cr, 0.35, 0.22, 0.1);
    cairo_fill(cr);
    shine(cr, -0.18, -0.06, 0.06, 0.1);
}

void crown(cairo_t* cr)
{
    cairo_move_to(cr, -0.42, 0.3);
    cairo_line_to(cr, -0.46, -0.28);
    cairo_line_to(cr, -0.22, -0.02);
    cairo_line_to(cr, 0, -0.38);
    cairo_line_to(cr, 0.22, -0.02);
    cairo_line_to(cr, 0.46, -0.28);
    cairo_line_to(cr, 0.42, 0.3);
    cairo_close_path(cr);
    fillRim(cr, 0.95, 0.76, 0.2);
    circle(cr, 0, 0.12, 0.07);
    rgb(cr, 0.8, 0.1, 0.25);
    cairo_fill(cr);
}

void horseshoe(cairo_t* cr)
{
    cairo_new_path(cr);
    cairo_arc(cr, 0, -0.05, 0.4, 0.8 * Pi, 2.2 * Pi);
    cairo_arc_negative(cr, 0, -0.05, 0.24, 2.2 * Pi, 0.8 * Pi);
    cairo_close_path(cr);
    fillRim(cr, 0.55, 0.55, 0.58);
}

void ring(cairo_t* cr)
{
    circle(cr, 0, 0.1, 0.34);
    circle(cr, 0, 0.1, 0.24);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillRim(cr, 0.92, 0.75, 0.3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_move_to(cr, 0, -0.44);
    cairo_line_to(cr, 0.14, -0.3);
    cairo_line_to(cr, 0, -0.18);
    cairo_line_to(cr, -0.14, -0.3);
    cairo_close_path(cr);
    fillRim(cr, 0.6, 0.85, 0.98);
}

void dice(cairo_t* cr)
{
    box(cr, -0.38, -0.38, 0.76, 0.76, 0.1);
    fillRim(cr, 0.98, 0.97, 0.93);
    for (auto [x, y] : { std::pair { -0.18, -0.18 }, { 0.18, 0.18 }, { 0.0, 0.0 }, { 0.18, -0.18 }, { -0.18, 0.18 } })
        circle(cr, x, y, 0.07);
    rgb(cr, 0.15, 0.15, 0.15);
    cairo_fill(cr);
}

void envelope(cairo_t* cr)
{
    box(cr, -0.45, -0.3, 0.9, 0.6, 0.03);
    fillRim(cr, 0.97, 0.93, 0.82);
    cairo_move_to(cr, -0.45, -0.3);
    cairo_line_to(cr, 0, 0.06);
    cairo_line_to(cr, 0.45, -0.3);
    cairo_set_line_width(cr, 0.03);
    rgb(cr, 0.5, 0.42, 0.3);
    cairo_stroke(cr);
    circle(cr, 0, 0.06, 0.08);
    rgb(cr, 0.75, 0.12, 0.12);
    cairo_fill(cr);
}

void boot(cairo_t* cr)
{
    cairo_move_to(cr, -0.2, -0.44);
    cairo_line_to(cr, 0.1, -0.44);
    cairo_line_to(cr, 0.1, 0.12);
    cairo_curve_to(cr, 0.4, 0.14, 0.46, 0.24, 0.46, 0.4);
    cairo_line_to(cr, -0.24, 0.4);
    cairo_close_path(cr);
    fillRim(cr, 0.45, 0.28, 0.14);
    box(cr, -0.24, 0.32, 0.7, 0.08, 0.0);
    rgb(cr, 0.2, 0.12, 0.06);
    cairo_fill(cr);
}

void acorn(cairo_t* cr)
{
    ellipse(cr, 0, 0.1, 0.24, 0.3);
    fillRim(cr, 0.72, 0.48, 0.2);
    cairo_move_to(cr, -0.32, -0.05);
    cairo_curve_to(cr, -0.32, -0.4, 0.32, -0.4, 0.32, -0.05);
    cairo_close_path(cr);
    fillRim(cr, 0.45, 0.3, 0.14);
    box(cr, -0.03, -0.46, 0.06, 0.14, 0.01);
    rgb(cr, 0.3, 0.2, 0.1);
    cairo_fill(cr);
}

void hourglass(cairo_t* cr)
{
    box(cr, -0.3, -0.46, 0.6, 0.08, 0.02);
    box(cr, -0.3, 0.38, 0.6, 0.08, 0.02);
    fillRim(cr, 0.5, 0.32, 0.16);
    cairo_move_to(cr, -0.22, -0.38);
    cairo_line_to(cr, 0.22, -0.38);
    cairo_line_to(cr, 0.03, 0);
    cairo_line_to(cr, 0.22, 0.38);
    cairo_line_to(cr, -0.22, 0.38);
    cairo_line_to(cr, -0.03, 0);
    cairo_close_path(cr);
    fillRim(cr, 0.85, 0.92, 0.95);
    cairo_move_to(cr, -0.16, 0.38);
    cairo_line_to(cr, 0, 0.16);
    cairo_line_to(cr, 0.16, 0.38);
    cairo_close_path(cr);
    rgb(cr, 0.93, 0.78, 0.45);
    cairo_fill(cr);
}

void compass(cairo_t* cr)
{
    circle(cr, 0, 0, 0.44);
    fillRim(cr, 0.75, 0.6, 0.3);
    circle(cr, 0, 0, 0.34);
    rgb(cr, 0.96, 0.94, 0.86);
    cairo_fill(cr);
    cairo_move_to(cr, 0, -0.3);
    cairo_line_to(cr, 0.08, 0);
    cairo_line_to(cr, -0.08, 0);
    cairo_close_path(cr);
    rgb(cr, 0.8, 0.15, 0.15);
    cairo_fill(cr);
    cairo_move_to(cr, 0, 0.3);
    cairo_line_to(cr, 0.08, 0);
    cairo_line_to(cr, -0.08, 0);
    cairo_close_path(cr);
    rgb(cr, 0.2, 0.2, 0.25);
    cairo_fill(cr);
}

void bird(cairo_t* cr)
{
    ellipse(cr, 0, 0.05, 0.3, 0.22);
    fillRim(cr, 0.3, 0.6, 0.85);
    circle(cr, 0.26, -0.14, 0.14);
    fillRim(cr, 0.3, 0.6, 0.85);
    cairo_move_to(cr, 0.38, -0.16);
    cairo_line_to(cr, 0.5, -0.1);
    cairo_line_to(cr, 0.38, -0.08);
    cairo_close_path(cr);
    rgb(cr, 0.95, 0.65, 0.15);
    cairo_fill(cr);
    cairo_move_to(cr, -0.25, 0.0);
    cairo_line_to(cr, -0.5, -0.15);
    cairo_line_to(cr, -0.45, 0.12);
    cairo_close_path(cr);
    fillRim(cr, 0.2, 0.45, 0.7);
    circle(cr, 0.3, -0.17, 0.03);
    rgb(cr, 0.05, 0.05, 0.05);
    cairo_fill(cr);
}

void butterfly(cairo_t* cr)
{
    ellipse(cr, -0.22, -0.14, 0.2, 0.22);
    ellipse(cr, 0.22, -0.14, 0.2, 0.22);
    ellipse(cr, -0.16, 0.2, 0.14, 0.16);
    ellipse(cr, 0.16, 0.2, 0.14, 0.16);
    fillRim(cr, 0.98, 0.6, 0.15);
    box(cr, -0.04, -0.3, 0.08, 0.6, 0.04);
    rgb(cr, 0.2, 0.15, 0.1);
    cairo_fill(cr);
}

void scroll(cairo_t* cr)
{
    box(cr, -0.34, -0.3, 0.68, 0.6, 0.02);
    fillRim(cr, 0.94, 0.86, 0.66);
    ellipse(cr, -0.36, 0, 0.08, 0.34);
    ellipse(cr, 0.36, 0, 0.08, 0.34);
    fillRim(cr, 0.86, 0.74, 0.5);
    cairo_set_line_width(cr, 0.03);
    rgb(cr, 0.5, 0.4, 0.3);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, -0.22, -0.16 + i * 0.1);
        cairo_line_to(cr, 0.22, -0.16 + i * 0.1);
    }
    cairo_stroke(cr);
}

void pear(cairo_t* cr)
{
    cairo_move_to(cr, 0, -0.36);
    cairo_curve_to(cr, 0.16, -0.36, 0.14, -0.1, 0.3, 0.1);
    cairo_curve_to(cr, 0.44, 0.4, 0.2, 0.46, 0, 0.46);
    cairo_curve_to(cr, -0.2, 0.46, -0.44, 0.4, -0.3, 0.1);
    cairo_curve_to(cr, -0.14, -0.1, -0.16, -0.36, 0, -0.36);
    cairo_close_path(cr);
    fillRim(cr, 0.75, 0.8, 0.25);
    box(cr, -0.02, -0.48, 0.05, 0.14, 0.01);
    rgb(cr, 0.35, 0.22, 0.1);
    cairo_fill(cr);
}

void glasses(cairo_t* cr)
{
    cairo_set_line_width(cr, 0.07);
    rgb(cr, 0.2, 0.18, 0.2);
    circle(cr, -0.24, 0.04, 0.18);
    circle(cr, 0.24, 0.04, 0.18);
    cairo_stroke(cr);
    cairo_move_to(cr, -0.08, 0.0);
    cairo_curve_to(cr, -0.04, -0.06, 0.04, -0.06, 0.08, 0.0);
    cairo_move_to(cr, -0.42, 0.0);
    cairo_line_to(cr, -0.5, -0.12);
    cairo_move_to(cr, 0.42, 0.0);
    cairo_line_to(cr, 0.5, -0.12);
    cairo_stroke(cr);
}

struct Drawing {
    const char* name;
    void (*draw)(cairo_t*);
};

constexpr Drawing Drawings[] = {
    { "key", key }, { "anchor", anchor }, { "teapot", teapot }, { "bell", bell }, { "cup", cup },
    { "star", starShape }, { "heart", heart }, { "fish", fish }, { "shell", shell }, { "coin", coin },
    { "candle", candle }, { "bottle", bottle }, { "hat", hat }, { "umbrella", umbrella }, { "moon", moon },
    { "leaf", leaf }, { "feather", feather }, { "lantern", lantern }, { "book", book }, { "spoon", spoon },
    { "mushroom", mushroom }, { "flower", flower }, { "apple", apple }, { "crown", crown },
    { "horseshoe", horseshoe }, { "ring", ring }, { "dice", dice }, { "envelope", envelope }, { "boot", boot },
    { "acorn", acorn }, { "hourglass", hourglass }, { "compass", compass }, { "bird", bird },
    { "butterfly", butterfly }, { "scroll", scroll }, { "pear", pear }, { "glasses", glasses },
};

const char* DrawingNames[std::size(Drawings) + 1] = {};

}

bool drawShape(cairo_t* cr, const std::string& shape)
{
    for (const Drawing& drawing : Drawings) {
        if (shape == drawing.name) {
            cairo_save(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            drawing.draw(cr);
            cairo_restore(cr);
            return true;
        }
    }
    return false;
}

const char* const* shapeNames()
{
    if (!DrawingNames[0]) {
        for (size_t i = 0; i < std::size(Drawings); ++i)
            DrawingNames[i] = Drawings[i].name;
    }
    return DrawingNames;
}

}
