#pragma once

#include "Description.h"

#include <cairo.h>

namespace quillory {

// One ARGB picture being drawn with cairo: the image surface and its drawing context,
// released together.
class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return m_cr; }
    cairo_surface_t* surface() const { return m_surface; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    bool ok() const;

    // Blurs the whole picture (every channel) with three box passes of `radius` pixels,
    // close to a gaussian: the soft shadows and glows are drawn sharp and then blurred.
    void blur(int radius);
    // Draws `other` with its top left at (x, y), blended over what is here.
    void draw(const Canvas& other, double x, double y, double alpha = 1.0);
    // Makes every pixel whose alpha is above 0 fully opaque over `backdrop` (for JPEGs).
    void flattenOnto(Colour backdrop);

private:
    int m_width { 0 };
    int m_height { 0 };
    cairo_surface_t* m_surface { nullptr };
    cairo_t* m_cr { nullptr };
};

// Small drawing helpers shared by every kind of picture.
namespace paint {

void colour(cairo_t* cr, const Colour& colour);
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
// A vertical linear gradient from `top` at y0 to `bottom` at y1, made the source.
void verticalGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom);
// A radial gradient centred on (x, y), `inner` in the middle and `outer` at `radius`.
void radialGradient(cairo_t* cr, double x, double y, double radius, const Colour& inner, const Colour& outer);
// Paints the current path's shadow: the path filled in `shadow`, offset and blurred, put
// under whatever the canvas holds afterwards. The path is kept.
void softShadow(Canvas& canvas, double dx, double dy, int blurRadius, const Colour& shadow);

}

}
