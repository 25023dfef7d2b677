/*
 * Wraps a cairo image surface and its context, and supplies the path, gradient and shadow helpers
 * used to draw on it. The path helper appends to the current path and the gradient helpers replace
 * the current source, so callers combine them and then fill or stroke. blur is the one place that
 * edits pixels directly; softShadow builds on it by drawing a copy of the path on a second canvas,
 * blurring that and laying it underneath.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quillory {

Canvas::Canvas(int width, int height)
    : m_width(width)
    , m_height(height)
{
    // The new surface starts fully transparent. On failure cairo returns an object in an error
    // state rather than null, which is what ok() looks for.
    m_surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    m_cr = cairo_create(m_surface);
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_BEST);
}

Canvas::~Canvas()
{
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

bool Canvas::ok() const
{
    return cairo_surface_status(m_surface) == CAIRO_STATUS_SUCCESS && cairo_status(m_cr) == CAIRO_STATUS_SUCCESS;
}

namespace {

// One box pass along rows (or columns when `vertical`) over premultiplied pixels.
void boxPass(uint8_t* data, int width, int height, int stride, int radius, bool vertical)
{
    int lines = vertical ? width : height;
    int length = vertical ? height : width;
    std::vector<uint32_t> sums(4);
    // Results are written back in place, so the running sums need this copy of the original
    // values; pixels already blurred would otherwise be counted again.
    std::vector<uint8_t> line(static_cast<size_t>(length) * 4);
    int window = radius * 2 + 1;
    for (int l = 0; l < lines; ++l) {
        auto pixel = [&](int i) -> uint8_t* {
            return vertical ? data + static_cast<size_t>(i) * stride + static_cast<size_t>(l) * 4
                            : data + static_cast<size_t>(l) * stride + static_cast<size_t>(i) * 4;
        };
        for (int i = 0; i < length; ++i)
            std::copy(pixel(i), pixel(i) + 4, line.begin() + static_cast<size_t>(i) * 4);
        std::fill(sums.begin(), sums.end(), 0);
        // Fills the window for the first pixel; positions outside the line add nothing.
        for (int i = -radius; i <= radius; ++i) {
            if (i < 0 || i >= length)
                continue;
            for (int c = 0; c < 4; ++c)
                sums[c] += line[static_cast<size_t>(i) * 4 + c];
        }
        for (int i = 0; i < length; ++i) {
            // Dividing by the full window even near the border treats the outside as transparent.
            // With radius 1, a channel of 0, 90, 0 becomes 30, 30, 30. The window then slides one
            // pixel, so the cost per pixel does not grow with the radius.
            uint8_t* out = pixel(i);
            for (int c = 0; c < 4; ++c)
                out[c] = static_cast<uint8_t>(sums[c] / window);
            int leaving = i - radius;
            int entering = i + radius + 1;
            for (int c = 0; c < 4; ++c) {
                if (leaving >= 0)
                    sums[c] -= line[static_cast<size_t>(leaving) * 4 + c];
                if (entering < length)
                    sums[c] += line[static_cast<size_t>(entering) * 4 + c];
            }
        }
    }
}

}

void Canvas::blur(int radius)
{
    if (radius < 1)
        return;
    // cairo must finish pending drawing before the pixels are touched, and be told afterwards that
    // they changed.
    cairo_surface_flush(m_surface);
    uint8_t* data = cairo_image_surface_get_data(m_surface);
    int stride = cairo_image_surface_get_stride(m_surface);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(data, m_width, m_height, stride, radius, false);
        boxPass(data, m_width, m_height, stride, radius, true);
    }
    cairo_surface_mark_dirty(m_surface);
}

void Canvas::draw(const Canvas& other, double x, double y, double alpha)
{
    cairo_save(m_cr);
    cairo_set_source_surface(m_cr, other.surface(), x, y);
    cairo_paint_with_alpha(m_cr, alpha);
    cairo_restore(m_cr);
}

void Canvas::flattenOnto(Colour backdrop)
{
    // The backdrop overwrites this canvas, so the picture is saved first and then painted back on
    // top.
    Canvas copy(m_width, m_height);
    copy.draw(*this, 0, 0);
    cairo_save(m_cr);
    cairo_set_operator(m_cr, CAIRO_OPERATOR_SOURCE);
    paint::colour(m_cr, backdrop.withAlpha(1));
    cairo_paint(m_cr);
    cairo_set_operator(m_cr, CAIRO_OPERATOR_OVER);
    cairo_set_source_surface(m_cr, copy.surface(), 0, 0);
    cairo_paint(m_cr);
    cairo_restore(m_cr);
}

namespace paint {

void colour(cairo_t* cr, const Colour& c)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // Half the shorter side is the limit: a 90 x 34 box asked for radius 30 gets 17. The new
    // sub-path lets the box join an existing path without a connecting line.
    radius = std::min({ radius, w / 2, h / 2 });
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void verticalGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
    // The context takes its own reference, so the pattern can be released at once. Beyond y0 and
    // y1 the end colours simply continue.
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

void radialGradient(cairo_t* cr, double x, double y, double radius, const Colour& inner, const Colour& outer)
{
    cairo_pattern_t* pattern = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(pattern, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(pattern, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

void softShadow(Canvas& canvas, double dx, double dy, int blurRadius, const Colour& shadow)
{
    Canvas layer(canvas.width(), canvas.height());
    cairo_path_t* path = cairo_copy_path(canvas.cr());
    cairo_matrix_t matrix;
    cairo_get_matrix(canvas.cr(), &matrix);
    // Translating before applying the canvas's matrix keeps the offset in picture pixels, so
    // shadows fall the same way under a turned or scaled card.
    cairo_translate(layer.cr(), dx, dy);
    cairo_transform(layer.cr(), &matrix);
    cairo_append_path(layer.cr(), path);
    colour(layer.cr(), shadow);
    cairo_fill(layer.cr());
    layer.blur(blurRadius);
    // The shadow goes under what is already drawn.
    cairo_save(canvas.cr());
    cairo_identity_matrix(canvas.cr());
    cairo_new_path(canvas.cr());
    cairo_set_operator(canvas.cr(), CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_surface(canvas.cr(), layer.surface(), 0, 0);
    cairo_paint(canvas.cr());
    cairo_restore(canvas.cr());
    // cairo_restore does not bring a path back. It is added again once the matrix is restored,
    // because the copy holds user coordinates.
    cairo_new_path(canvas.cr());
    cairo_append_path(canvas.cr(), path);
    cairo_path_destroy(path);
}

}

}
