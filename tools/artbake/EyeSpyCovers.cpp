#include "EyeSpyCovers.h"

#include "Canvas.h"
#include "EyeSpyScenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace quillory::eyespy {

namespace {

constexpr double Pi = 3.14159265358979;

// The bindings of the captain's books: oxblood, bottle green, navy, tan, brown, near black.
const Colour Leathers[] = { { 0.46, 0.14, 0.11, 1 }, { 0.17, 0.3, 0.2, 1 }, { 0.16, 0.2, 0.34, 1 },
    { 0.56, 0.38, 0.2, 1 }, { 0.36, 0.2, 0.11, 1 }, { 0.24, 0.17, 0.14, 1 } };
constexpr int LeatherCount = sizeof Leathers / sizeof Leathers[0];
const Colour Gilt { 0.86, 0.7, 0.34, 1 };
const Colour Pages { 0.9, 0.81, 0.6, 1 };
const Colour Iron { 0.2, 0.19, 0.19, 1 };

double uniform(std::mt19937& rng, double low, double high)
{
    return std::uniform_real_distribution<double>(low, high)(rng);
}

// The numbers of one cover come from a source of its own, seeded from a number of the
// scene's, so that the detail of a cover never moves the covers after it.
std::mt19937 ownSource(double pick)
{
    return std::mt19937(static_cast<uint32_t>(pick * 4294967295.0));
}

void fill(cairo_t* cr, const Colour& c, double alpha = 1.0)
{
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a * alpha);
    cairo_fill(cr);
}

void rect(cairo_t* cr, double x, double y, double w, double h, const Colour& c, double alpha = 1.0)
{
    cairo_rectangle(cr, x, y, w, h);
    fill(cr, c, alpha);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, const Colour& c, double width, double alpha)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A dark edge just inside (x, y, w, h), so that the thing reads against a busy picture.
void rim(cairo_t* cr, double x, double y, double w, double h, double radius, const Colour& c)
{
    paint::roundedRect(cr, x + 0.6, y + 0.6, w - 1.2, h - 1.2, std::max(0.0, radius - 0.6));
    cairo_set_source_rgba(cr, c.r, c.g, c.b, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void nail(cairo_t* cr, double x, double y, double radius)
{
    cairo_new_path(cr);
    cairo_arc(cr, x, y, radius, 0, 2 * Pi);
    fill(cr, Iron);
    cairo_new_path(cr);
    cairo_arc(cr, x - radius * 0.3, y - radius * 0.3, radius * 0.4, 0, 2 * Pi);
    fill(cr, { 0.75, 0.72, 0.68, 1 }, 0.8);
}

// Shading across a thing that is round across its thickness (a spine, a board's edge): dark
// at both sides and lightest a third of the way in, across local y from 0 to `thickness`.
void roundShade(cairo_t* cr, double length, double thickness)
{
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, thickness);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.3);
    cairo_pattern_add_color_stop_rgba(shade, 0.35, 1, 1, 1, 0.14);
    cairo_pattern_add_color_stop_rgba(shade, 0.7, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.4);
    cairo_rectangle(cr, 0, 0, length, thickness);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

// Lays local coordinates along the longer side of (x, y, w, h): x along it from the bottom
// (upright) or the left (lying), y across it from the left or the top. Returns the length.
double alongLongSide(cairo_t* cr, double x, double y, double w, double h, bool upright)
{
    if (upright) {
        cairo_translate(cr, x, y + h);
        cairo_rotate(cr, -Pi / 2);
        return h;
    }
    cairo_translate(cr, x, y);
    return w;
}

const Colour& leatherOtherThan(std::mt19937& rng, const Colour* previous)
{
    for (;;) {
        const Colour& c = Leathers[static_cast<int>(uniform(rng, 0, LeatherCount)) % LeatherCount];
        if (&c != previous)
            return c;
    }
}

// The spine of a book, `length` along local x and `thickness` across: raised bands near both
// ends and a title label.
void spine(cairo_t* cr, std::mt19937& rng, double length, double thickness, const Colour& leather)
{
    rect(cr, 0, 0, length, thickness, leather.mixedWith({ 0, 0, 0, 1 }, uniform(rng, -0.1, 0.15)));
    const int bands = uniform(rng, 0, 1) < 0.5 ? 1 : 2;
    for (int i = 0; i < bands; ++i) {
        for (double at : { length * 0.1 + i * 4.0, length * 0.9 - i * 4.0 }) {
            line(cr, at, 0, at, thickness, leather.darker(0.55), 1.2, 0.9);
            line(cr, at + 1.3, 0, at + 1.3, thickness, leather.lighter(0.35), 1.0, 0.7);
        }
    }
    if (length > 28) {
        const double from = length * uniform(rng, 0.5, 0.58);
        const double to = from + std::min(length * 0.2, 14.0);
        if (uniform(rng, 0, 1) < 0.5) {
            rect(cr, from, thickness * 0.18, to - from, thickness * 0.64, leather.darker(0.45));
            cairo_rectangle(cr, from + 0.5, thickness * 0.18 + 0.5, to - from - 1, thickness * 0.64 - 1);
            cairo_set_source_rgba(cr, Gilt.r, Gilt.g, Gilt.b, 0.75);
            cairo_set_line_width(cr, 0.8);
            cairo_stroke(cr);
        } else {
            for (double at : { from, to })
                line(cr, at, thickness * 0.15, at, thickness * 0.85, Gilt, 1.0, 0.8);
        }
    }
    roundShade(cr, length, thickness);
}

// The fore edge of a book lying in a stack: the two boards and the pages between them.
void foreEdge(cairo_t* cr, std::mt19937& rng, double length, double thickness, const Colour& leather)
{
    const double board = std::max(2.0, thickness * 0.2);
    rect(cr, 0, 0, length, thickness, Pages.darker(uniform(rng, 0, 0.06)));
    for (double y = board + 1.5; y < thickness - board - 0.5; y += 2.4)
        line(cr, 1, y, length - 1, y, Pages.darker(0.3), 0.5, 0.25);
    rect(cr, 0, 0, length, board, leather);
    rect(cr, 0, thickness - board, length, board, leather.darker(0.2));
    rect(cr, 0, 0, 2, thickness, leather.darker(0.1));
    roundShade(cr, length, thickness);
}

// A row of books standing, or a stack of them lying, side by side across the box.
void books(cairo_t* cr, std::mt19937& rng, double x, double y, double w, double h, bool upright)
{
    const double across = upright ? w : h;
    const int count = std::clamp(static_cast<int>(std::lround(across / uniform(rng, 11, 16))), 1, 3);
    // The gaps between the books, dark behind them; each book on whole pixels, so that no
    // seam between two of them lets the object behind show through.
    rect(cr, x, y, w, h, Leathers[LeatherCount - 1].darker(0.5));
    const Colour* previous = nullptr;
    double at = 0;
    for (int i = 0; i < count; ++i) {
        const double thickness = i + 1 == count ? across - at : std::round(across / count * uniform(rng, 0.85, 1.15));
        const Colour& leather = leatherOtherThan(rng, previous);
        previous = &leather;
        cairo_save(cr);
        const double length = upright ? alongLongSide(cr, x + at, y, thickness, h, true)
                                      : alongLongSide(cr, x, y + at, w, thickness, false);
        if (upright || uniform(rng, 0, 1) < 0.5)
            spine(cr, rng, length, thickness, leather);
        else
            foreEdge(cr, rng, length, thickness, leather);
        cairo_restore(cr);
        at += thickness;
    }
}

// A book lying flat, seen from above and a little in front: its board with a tooled frame,
// the spine's binding along one long side and the pages' edge along the other.
void lyingBook(cairo_t* cr, std::mt19937& rng, double x, double y, double w, double h)
{
    const Colour& leather = leatherOtherThan(rng, nullptr);
    const bool upright = h > w;
    cairo_save(cr);
    const double length = alongLongSide(cr, x, y, w, h, upright);
    const double width = upright ? w : h;
    // Pages toward the viewer (local y = width) more often than away.
    const bool pagesNear = upright || uniform(rng, 0, 1) < 0.7;
    if (!pagesNear) {
        cairo_translate(cr, length, width);
        cairo_rotate(cr, Pi);
    }
    rect(cr, 0, 0, length, width, leather);
    const double page = std::clamp(width * 0.13, 2.5, 6.0);
    rect(cr, 1.5, width - page - 1.2, length - 3, page, Pages);
    for (double at = width - page - 0.2; at < width - 1.6; at += 1.7)
        line(cr, 1.5, at, length - 1.5, at, Pages.darker(0.4), 0.5, 0.4);
    rect(cr, 0, width - 1.2, length, 1.2, leather.darker(0.3));
    const double binding = std::clamp(width * 0.18, 3.0, 9.0);
    rect(cr, 0, 0, length, binding, leather.darker(0.3));
    const int bands = uniform(rng, 0, 1) < 0.5 ? 1 : 2;
    for (int i = 0; i < bands; ++i)
        line(cr, 0, binding + 0.8 + i * 2.2, length, binding + 0.8 + i * 2.2, Gilt, 0.9, 0.75);
    const double inset = std::min(length, width) * 0.2;
    if (width - page - binding > 2 * inset) {
        cairo_rectangle(cr, inset, binding + inset * 0.6, length - 2 * inset, width - page - binding - 1.2 * inset);
        cairo_set_source_rgba(cr, leather.r * 0.6, leather.g * 0.6, leather.b * 0.6, 0.7);
        cairo_set_line_width(cr, 1.0);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

// Grain along a board, `length` along local x and `thickness` across.
void grain(cairo_t* cr, std::mt19937& rng, double length, double thickness, const Colour& wood, int lines)
{
    for (int i = 0; i < lines; ++i) {
        const double gy = uniform(rng, 1.5, thickness - 1.5);
        cairo_move_to(cr, 0, gy);
        cairo_curve_to(cr, length / 3, gy + uniform(rng, -2, 2), 2 * length / 3, gy + uniform(rng, -2, 2), length,
            gy + uniform(rng, -1, 1));
        cairo_set_source_rgba(cr, wood.r * 0.5, wood.g * 0.5, wood.b * 0.5, 0.5);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
}

// An offcut of plank with its grain, a knot now and then, sawn ends and two nails.
void plank(cairo_t* cr, std::mt19937& rng, double x, double y, double w, double h, bool upright)
{
    const Colour wood { 0.6 + uniform(rng, -0.06, 0.05), 0.41 + uniform(rng, -0.04, 0.04), 0.23, 1 };
    cairo_save(cr);
    const double length = alongLongSide(cr, x, y, w, h, upright);
    const double thickness = upright ? w : h;
    rect(cr, 0, 0, length, thickness, wood);
    grain(cr, rng, length, thickness, wood, 3 + static_cast<int>(thickness / 5));
    if (length > 40 && uniform(rng, 0, 1) < 0.5) {
        const double kx = length * uniform(rng, 0.3, 0.7);
        const double ky = thickness * uniform(rng, 0.35, 0.65);
        for (int ring = 0; ring < 3; ++ring) {
            cairo_save(cr);
            cairo_translate(cr, kx, ky);
            cairo_scale(cr, 1 + ring * 1.6, 0.6 + ring * 0.5);
            cairo_arc(cr, 0, 0, 1.4, 0, 2 * Pi);
            cairo_restore(cr);
            cairo_set_source_rgba(cr, wood.r * 0.45, wood.g * 0.45, wood.b * 0.45, ring == 0 ? 0.9 : 0.4);
            cairo_set_line_width(cr, 0.8);
            if (ring == 0)
                cairo_fill(cr);
            else
                cairo_stroke(cr);
        }
    }
    rect(cr, 0, 0, 2.5, thickness, wood.darker(0.3));
    rect(cr, length - 2.5, 0, 2.5, thickness, wood.darker(0.3));
    roundShade(cr, length, thickness);
    const double radius = std::clamp(thickness * 0.1, 1.2, 2.2);
    nail(cr, length * uniform(rng, 0.1, 0.16) + 2, thickness / 2, radius);
    nail(cr, length * uniform(rng, 0.84, 0.9) - 2, thickness / 2, radius);
    cairo_restore(cr);
}

// A small crate: slats inside a frame of boards, a brace across and a nail in each corner.
void crate(cairo_t* cr, std::mt19937& rng, double x, double y, double w, double h)
{
    const Colour wood { 0.66 + uniform(rng, -0.05, 0.04), 0.5 + uniform(rng, -0.04, 0.03), 0.3, 1 };
    rect(cr, x, y, w, h, wood.darker(0.6));
    const double frame = std::clamp(std::min(w, h) * 0.16, 3.0, 7.0);
    const int slats = std::clamp(static_cast<int>((h - 2 * frame) / 9), 1, 5);
    const double slat = (h - 2 * frame) / slats;
    for (int i = 0; i < slats; ++i) {
        cairo_save(cr);
        cairo_translate(cr, x, y + frame + i * slat + 0.6);
        rect(cr, 0, 0, w, slat - 1.2, wood.darker(uniform(rng, 0.05, 0.2)));
        grain(cr, rng, w, slat - 1.2, wood, 2);
        cairo_restore(cr);
    }
    cairo_move_to(cr, x + frame, y + h - frame);
    cairo_line_to(cr, x + w - frame, y + frame);
    cairo_set_line_width(cr, frame * 0.9);
    cairo_set_source_rgba(cr, wood.r * 0.5, wood.g * 0.5, wood.b * 0.5, 1);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, frame * 0.9 - 1.5);
    cairo_set_source_rgba(cr, wood.r, wood.g, wood.b, 1);
    cairo_stroke(cr);
    const Colour edge = wood.lighter(0.08);
    rect(cr, x, y, w, frame, edge);
    rect(cr, x, y + h - frame, w, frame, edge.darker(0.08));
    rect(cr, x, y, frame, h, edge.darker(0.04));
    rect(cr, x + w - frame, y, frame, h, edge.darker(0.12));
    for (const double along : { y + frame, y + h })
        line(cr, x + frame, along, x + w - frame, along, wood.darker(0.5), 0.8, 0.8);
    for (const double along : { x + frame, x + w - frame })
        line(cr, along, y + frame, along, y + h - frame, wood.darker(0.5), 0.8, 0.8);
    const double radius = std::clamp(frame * 0.28, 1.1, 1.8);
    for (const double nx : { x + frame / 2, x + w - frame / 2 })
        for (const double ny : { y + frame / 2, y + h - frame / 2 })
            nail(cr, nx, ny, radius);
}

// A parcel in brown paper with its creases and folded ends, tied with string and a knot.
void parcel(cairo_t* cr, std::mt19937& rng, double x, double y, double w, double h, double stringX, double stringY)
{
    paint::verticalGradient(cr, y, y + h, { 0.78, 0.62, 0.4, 1 }, { 0.6, 0.46, 0.28, 1 });
    cairo_rectangle(cr, x, y, w, h);
    cairo_fill(cr);
    const Colour paper { 0.69, 0.54, 0.34, 1 };
    for (const double end : { x, x + w }) {
        const double flap = std::min(w * 0.2, h * 0.5);
        const double inward = end == x ? flap : -flap;
        cairo_move_to(cr, end, y);
        cairo_line_to(cr, end + inward, y + h / 2);
        cairo_line_to(cr, end, y + h);
        fill(cr, paper.darker(0.12), 0.5);
    }
    for (int i = 0; i < 3; ++i) {
        const double cx = x + w * uniform(rng, 0.15, 0.85);
        const double cy = y + h * uniform(rng, 0.15, 0.85);
        const double angle = uniform(rng, 0, Pi);
        const double reach = std::min(w, h) * uniform(rng, 0.2, 0.4);
        const double dx = std::cos(angle) * reach;
        const double dy = std::sin(angle) * reach;
        line(cr, cx - dx, cy - dy, cx + dx, cy + dy, paper.lighter(0.35), 0.8, 0.5);
        line(cr, cx - dx + 0.8, cy - dy + 0.8, cx + dx + 0.8, cy + dy + 0.8, paper.darker(0.35), 0.8, 0.4);
    }
    const Colour twine { 0.93, 0.88, 0.76, 1 };
    for (const double offset : { 0.9, 0.0 }) {
        const Colour& c = offset > 0 ? Colour { 0.3, 0.2, 0.1, 1 } : twine;
        line(cr, stringX + offset, y, stringX + offset, y + h, c, 1.6, offset > 0 ? 0.35 : 1.0);
        line(cr, x, stringY + offset, x + w, stringY + offset, c, 1.6, offset > 0 ? 0.35 : 1.0);
    }
    const double loop = std::clamp(std::min(w, h) * 0.12, 2.0, 4.5);
    for (const double side : { -1.0, 1.0 }) {
        cairo_save(cr);
        cairo_translate(cr, stringX + side * loop, stringY - loop * 0.4);
        cairo_scale(cr, loop, loop * 0.6);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * Pi);
        cairo_restore(cr);
        cairo_set_source_rgba(cr, twine.r, twine.g, twine.b, 1);
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, stringX, stringY, 1.7, 0, 2 * Pi);
    fill(cr, twine.darker(0.15));
}

// A stone of the wall's rubble with its speckles, a crack now and then and a lit top.
void stone(cairo_t* cr, std::mt19937& rng, double x, double y, double w, double h, double shade)
{
    const Colour rock { 0.6 + shade, 0.58 + shade, 0.56 + shade, 1 };
    rect(cr, x, y, w, h, rock);
    for (int i = 0, count = static_cast<int>(w * h / 40); i < count; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, x + uniform(rng, 0, w), y + uniform(rng, 0, h), uniform(rng, 0.4, 1.1), 0, 2 * Pi);
        fill(cr, uniform(rng, 0, 1) < 0.5 ? rock.darker(0.35) : rock.lighter(0.3), 0.5);
    }
    if (uniform(rng, 0, 1) < 0.5) {
        double cx = x + w * uniform(rng, 0.25, 0.75);
        double cy = y + 1;
        cairo_move_to(cr, cx, cy);
        while (cy < y + h * 0.7) {
            cx += uniform(rng, -3, 3);
            cy += uniform(rng, 2, 5);
            cairo_line_to(cr, cx, cy);
        }
        cairo_set_source_rgba(cr, 0.22, 0.21, 0.21, 0.6);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    cairo_pattern_t* under = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgba(under, 0.55, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(under, 1, 0, 0, 0, 0.25);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, under);
    cairo_fill(cr);
    cairo_pattern_destroy(under);
    paint::roundedRect(cr, x + 2, y + 2, w - 4, std::max(2.0, h * 0.3), 2);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.18);
    cairo_fill(cr);
}

// The scene's light from the top left and its shade to the bottom right, as the objects
// have it, then the room's own light, over what was drawn in the box only.
void light(cairo_t* cr, const std::string& kind, double x, double y, double w, double h, const Colour& tint)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_pattern_t* shading = cairo_pattern_create_linear(x, y, x + w, y + h);
    cairo_pattern_add_color_stop_rgba(shading, 0, tint.r, tint.g, tint.b, 0.22);
    cairo_pattern_add_color_stop_rgba(shading, 0.5, tint.r, tint.g, tint.b, 0.0);
    cairo_pattern_add_color_stop_rgba(shading, 1, 0, 0, 0, 0.25);
    cairo_set_source(cr, shading);
    cairo_paint(cr);
    cairo_pattern_destroy(shading);
    cairo_surface_t* target = cairo_get_target(cr);
    paintRoomLight(cr, kind, cairo_image_surface_get_width(target), cairo_image_surface_get_height(target));
    cairo_restore(cr);
}

}

void paintCover(cairo_t* cr, const std::string& kind, double x, double y, double w, double h, const Colour& tint,
    bool booksToFind, std::mt19937& rng)
{
    cairo_save(cr);
    double radius = 3;
    Colour edge { 0.25, 0.15, 0.08, 1 };
    if (kind == "harbour") {
        radius = std::min(w, h) * 0.18;
        const double stringX = x + w * uniform(rng, 0.35, 0.65);
        const double stringY = y + h * uniform(rng, 0.35, 0.65);
        std::mt19937 own = ownSource((stringX - x) / w * 0.5 + (stringY - y) / h * 0.25);
        paint::roundedRect(cr, x, y, w, h, radius);
        cairo_clip(cr);
        parcel(cr, own, x, y, w, h, stringX, stringY);
        edge = { 0.38, 0.27, 0.15, 1 };
    } else if (kind == "cabin") {
        std::mt19937 own = ownSource(uniform(rng, 0, 1));
        paint::roundedRect(cr, x, y, w, h, radius);
        cairo_clip(cr);
        const bool upright = h > w;
        // Where books are to be found, a book over an object would be taken for one.
        if (std::max(w, h) >= 2 * std::min(w, h)) {
            if (!booksToFind && uniform(own, 0, 1) < 0.5)
                books(cr, own, x, y, w, h, upright);
            else
                plank(cr, own, x, y, w, h, upright);
        } else if (!booksToFind && uniform(own, 0, 1) < 0.6) {
            lyingBook(cr, own, x, y, w, h);
        } else {
            crate(cr, own, x, y, w, h);
        }
    } else {
        radius = std::min(w, h) * 0.3;
        const double shade = uniform(rng, -0.06, 0.06);
        std::mt19937 own = ownSource(shade / 0.12 + 0.5);
        paint::roundedRect(cr, x, y, w, h, radius);
        cairo_clip(cr);
        stone(cr, own, x, y, w, h, shade);
        edge = { 0.32, 0.3, 0.3, 1 };
    }
    light(cr, kind, x, y, w, h, tint);
    rim(cr, x, y, w, h, radius, edge);
    cairo_restore(cr);
}

}
