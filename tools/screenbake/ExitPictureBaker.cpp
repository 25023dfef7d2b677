/*
 * Paints the badge with cairo on a transparent square, encodes it as PNG into memory, and then
 * hands the bytes to writeFileAtomically. The tile goes down first and the brackets over it, since
 * later strokes cover earlier ones. A cairo or write failure comes back as false, with the path
 * and reason in `error`.
 */
#include "ExitPictureBaker.h"

#include "platform/AtomicFile.h"

#include <cairo.h>
#include <cmath>
#include <cstdint>
#include <vector>

namespace quillory {

namespace {

    void roundedSquare(cairo_t* cr, double x, double y, double size, double radius)
    {
        const double pi = 3.14159265358979;
        // Starting a new sub-path stops cairo from drawing a line from an earlier point to the
        // first arc. The arcs run clockwise from the top right, and cairo joins them with the
        // straight sides.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + size - radius, y + radius, radius, -pi / 2, 0);
        cairo_arc(cr, x + size - radius, y + size - radius, radius, 0, pi / 2);
        cairo_arc(cr, x + radius, y + size - radius, radius, pi / 2, pi);
        cairo_arc(cr, x + radius, y + radius, radius, pi, 3 * pi / 2);
        cairo_close_path(cr);
    }

    // One bracket in the quadrant given by the signs: its corner points at the centre.
    void bracket(cairo_t* cr, double centre, double signX, double signY)
    {
        const double near = 4.0;
        const double arm = 6.0;
        // With centre 15 and both signs -1, the corner is (11, 11) and the arms end at (5, 11) and
        // (11, 5).
        const double cornerX = centre + signX * near;
        const double cornerY = centre + signY * near;
        cairo_move_to(cr, cornerX + signX * arm, cornerY);
        cairo_line_to(cr, cornerX, cornerY);
        cairo_line_to(cr, cornerX, cornerY + signY * arm);
    }

    // Cairo may deliver the PNG in several pieces, so each call appends. `closure` must point to
    // the byte vector that bake passes.
    cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
    {
        auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
        bytes->insert(bytes->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
    }

}

bool ExitPictureBaker::bake(const std::string& path, std::string& error)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, Size, Size);
    cairo_t* cr = cairo_create(surface);

    // The tile: walnut from top to bottom, a soft dark edge so it reads on light skies.
    roundedSquare(cr, 1, 1, Size - 2, 7);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, 0, 0, Size);
    cairo_pattern_add_color_stop_rgba(wood, 0, 0x6b / 255.0, 0x43 / 255.0, 0x27 / 255.0, 0.92);
    cairo_pattern_add_color_stop_rgba(wood, 1, 0x3a / 255.0, 0x22 / 255.0, 0x12 / 255.0, 0.92);
    cairo_set_source(cr, wood);
    // Preserving the path lets the stroke below draw the rim along the same outline.
    cairo_fill_preserve(cr);
    // The context keeps its own reference to the pattern while it is the source, so this releases
    // only ours.
    cairo_pattern_destroy(wood);
    cairo_set_source_rgba(cr, 0xe3 / 255.0, 0xb7 / 255.0, 0x5a / 255.0, 1.0);
    // The outline runs from 1 to 29, so half the line width, 0.75, still stays inside the 30 pixel
    // picture.
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);

    // The four brackets, first as a dark shadow one pixel down, then in cream.
    const double centre = Size / 2.0;
    cairo_set_line_width(cr, 2.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_save(cr);
        if (pass == 0) {
            // The shift must precede the bracket calls, because cairo transforms points as they
            // are added to the path. The save and restore around each pass keep it out of the
            // cream one.
            cairo_translate(cr, 0, 1);
            cairo_set_source_rgba(cr, 0.08, 0.04, 0.02, 0.7);
        } else {
            cairo_set_source_rgba(cr, 0xff / 255.0, 0xf8 / 255.0, 0xe6 / 255.0, 1.0);
        }
        bracket(cr, centre, -1, -1);
        bracket(cr, centre, 1, -1);
        bracket(cr, centre, 1, 1);
        bracket(cr, centre, -1, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_destroy(cr);

    std::vector<uint8_t> bytes;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
    // Released before the status check, so the failure return needs no cleanup of its own.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        error = path + ": " + cairo_status_to_string(status);
        return false;
    }
    std::string writeError;
    if (!writeFileAtomically(path, bytes.data(), bytes.size(), &writeError)) {
        error = path + ": " + writeError;
        return false;
    }
    return true;
}

}
