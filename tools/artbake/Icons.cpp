/*
 * Builds pictograms as closed cairo paths without painting them, so the caller chooses fill,
 * stroke and colour. Measurements are fractions of the size, which lets one shape serve any scale.
 */
#include "Icons.h"

#include "Canvas.h"

#include <cmath>

namespace quillory::paint {

namespace {

void arrowHead(cairo_t* cr, double x, double y, double angle, double size)
{
    cairo_new_sub_path(cr);
    cairo_move_to(cr, x + std::cos(angle) * size, y + std::sin(angle) * size);
    cairo_line_to(cr, x + std::cos(angle + 2.3) * size * 0.8, y + std::sin(angle + 2.3) * size * 0.8);
    cairo_line_to(cr, x + std::cos(angle - 2.3) * size * 0.8, y + std::sin(angle - 2.3) * size * 0.8);
    cairo_close_path(cr);
}

}

bool iconPath(cairo_t* cr, const std::string& name, double cx, double cy, double s)
{
    if (name == "hint") {
        // Bulb: a round glass narrowing to a screw base.
        cairo_new_sub_path(cr);
        // Angles grow clockwise because y points down, so this arc runs from lower left over the
        // top to lower right and leaves the neck open.
        cairo_arc(cr, cx, cy - s * 0.12, s * 0.3, M_PI * 0.8, M_PI * 2.2);
        cairo_line_to(cr, cx + s * 0.14, cy + s * 0.24);
        cairo_line_to(cr, cx - s * 0.14, cy + s * 0.24);
        cairo_close_path(cr);
        cairo_rectangle(cr, cx - s * 0.14, cy + s * 0.28, s * 0.28, s * 0.07);
        cairo_rectangle(cr, cx - s * 0.11, cy + s * 0.38, s * 0.22, s * 0.08);
        return true;
    }
    if (name == "undo") {
        double r = s * 0.28;
        cairo_new_sub_path(cr);
        // The outer arc goes forward and the inner one comes back, which closes into a ring
        // segment of 279 degrees.
        cairo_arc(cr, cx + s * 0.04, cy + s * 0.04, r + s * 0.07, M_PI * 1.05, M_PI * 2.6);
        cairo_arc_negative(cr, cx + s * 0.04, cy + s * 0.04, r - s * 0.07, M_PI * 2.6, M_PI * 1.05);
        cairo_close_path(cr);
        arrowHead(cr, cx + s * 0.04 - r, cy + s * 0.02, -M_PI / 2 - 0.15, s * 0.26);
        return true;
    }
    if (name == "shuffle") {
        double w = s * 0.09;
        // A band from height y0 to y1: the upper edge runs right, the lower edge returns. Calling
        // it with the heights swapped makes the crossing.
        auto band = [&](double y0, double y1) {
            double x0 = cx - s * 0.42;
            double x1 = cx + s * 0.22;
            cairo_new_sub_path(cr);
            cairo_move_to(cr, x0, y0 - w);
            cairo_curve_to(cr, cx - s * 0.05, y0 - w, cx - s * 0.05, y1 - w, x1, y1 - w);
            cairo_line_to(cr, x1, y1 + w);
            cairo_curve_to(cr, cx - s * 0.15, y1 + w, cx - s * 0.15, y0 + w, x0, y0 + w);
            cairo_close_path(cr);
            arrowHead(cr, x1 + s * 0.08, y1, 0, s * 0.2);
        };
        band(cy - s * 0.22, cy + s * 0.22);
        band(cy + s * 0.22, cy - s * 0.22);
        return true;
    }
    if (name == "menu") {
        for (int i = -1; i <= 1; ++i)
            roundedRect(cr, cx - s * 0.36, cy + i * s * 0.26 - s * 0.075, s * 0.72, s * 0.15, s * 0.075);
        return true;
    }
    if (name == "pause") {
        roundedRect(cr, cx - s * 0.3, cy - s * 0.36, s * 0.2, s * 0.72, s * 0.05);
        roundedRect(cr, cx + s * 0.1, cy - s * 0.36, s * 0.2, s * 0.72, s * 0.05);
        return true;
    }
    // Nothing has been added to the path at this point.
    return false;
}

}
