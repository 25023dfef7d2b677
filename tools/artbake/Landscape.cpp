/*
 * Paints a chapter's backdrop from one section of the description, working from back to front so
 * that later parts cover earlier ones. The hills, the trees, the snow and the lighthouse take
 * their heights from the same ridge function, which is what keeps them joined. Each scattered
 * element seeds its own generator from the section's seed, so changing the number of stars does
 * not move the clouds or trees. Optional parts are left out when their key is absent. Much of the
 * geometry uses fixed coordinates for a canvas of 800 by 600.
 */
#include "Landscape.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace quillory {

namespace {

// A small repeatable generator, so every bake draws the same scenes.
struct Dice {
    // Unsigned, so the multiplication below wraps around in a defined way and gives the same
    // sequence on each run.
    unsigned state;
    double next()
    {
        state = state * 1103515245u + 12345u;
        // Uses 15 bits from the upper half of the state, giving 0 to 1 with both ends included. A
        // state of 1 steps to 1103527590, whose bits give 16838, or about 0.514. An extra call in
        // a loop changes all the values drawn after it.
        return ((state >> 16) & 0x7FFF) / 32767.0;
    }
};

// Layer 2 and "y" give "layer2_y".
std::string layerKey(int layer, const char* key)
{
    return "layer" + std::to_string(layer) + "_" + key;
}

}

Landscape::Landscape(const Description& chapters, const std::string& section)
    : m_d(chapters)
    , m_s(section)
{
    m_seed = static_cast<unsigned>(m_d.integer(m_s, "seed", 7));
}

// The height of a layer's outline at x, from three sine waves of decreasing length. At roughness 1
// the weights add up to 1, so a base of 400 and an amplitude of 30 stay between 370 and 430; a
// higher roughness can go beyond that. It depends on nothing but its arguments and the section, so
// separate passes get matching heights if they pass the same base and amplitude.
double Landscape::ridge(double x, int layer, double base, double amplitude) const
{
    double phase = m_seed * 1.7 + layer * 2.3;
    double roughness = m_d.number(m_s, layerKey(layer, "roughness"), 1.0);
    double y = std::sin(x / 160.0 * roughness + phase) * 0.55 + std::sin(x / 71.0 * roughness + phase * 1.9) * 0.3
        + std::sin(x / 29.0 * roughness + phase * 3.1) * 0.15 * roughness;
    return base - amplitude * y;
}

void Landscape::paintSky(cairo_t* cr, double w, double h) const
{
    Colour top = m_d.colour(m_s, "sky_top", { 0.3, 0.5, 0.8, 1 });
    Colour middle = m_d.colour(m_s, "sky_middle", top.lighter(0.3));
    Colour bottom = m_d.colour(m_s, "sky_bottom", top.lighter(0.6));
    // The gradient ends at three quarters of the height, where the horizon haze would sit: on 600
    // pixels the middle colour falls at 247.5 and the bottom colour is reached at 450.
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h * 0.75);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 0.55, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, bottom.r, bottom.g, bottom.b);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);

    int stars = m_d.integer(m_s, "stars", 0);
    Dice dice { m_seed * 31 + 5 };
    for (int i = 0; i < stars; ++i) {
        double x = dice.next() * w;
        double y = dice.next() * h * 0.55;
        // Multiplying two rolls favours small results, so most stars are near the minimum of 0.5
        // and few come close to 2.1.
        double r = 0.5 + dice.next() * dice.next() * 1.6;
        double a = 0.35 + dice.next() * 0.65;
        paint::radialGradient(cr, x, y, r * 3, { 1, 1, 0.95, a }, { 1, 1, 0.95, 0 });
        cairo_arc(cr, x, y, r * 3, 0, 2 * M_PI);
        cairo_fill(cr);
    }

    if (m_d.has(m_s, "sun")) {
        Colour sun = m_d.colour(m_s, "sun");
        double sx = m_d.number(m_s, "sun_x", 600);
        double sy = m_d.number(m_s, "sun_y", 150);
        double sr = m_d.number(m_s, "sun_radius", 40);
        // The glow reaches six radii, 240 pixels for the default radius of 40, and fades to
        // nothing there. It is painted before the disc so that the disc stays crisp.
        paint::radialGradient(cr, sx, sy, sr * 6, sun.withAlpha(0.45), sun.withAlpha(0));
        cairo_paint(cr);
        bool moon = m_d.text(m_s, "sun_kind") == "moon";
        cairo_save(cr);
        if (moon) {
            // A crescent: the disc without the part an offset disc covers, so the glow
            // behind shows through the dark side.
            cairo_rectangle(cr, 0, 0, w, h);
            // The new sub-path stops cairo from joining the rectangle to the arc with a line.
            // Under the even-odd rule a point inside both shapes counts as outside, so the clip is
            // the whole canvas minus the offset disc.
            cairo_new_sub_path(cr);
            cairo_arc(cr, sx + sr * 0.45, sy - sr * 0.2, sr * 0.9, 0, 2 * M_PI);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            cairo_clip(cr);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        }
        cairo_arc(cr, sx, sy, sr, 0, 2 * M_PI);
        // The light centre is shifted up and to the left, which makes the disc look round.
        paint::radialGradient(cr, sx - sr * 0.3, sy - sr * 0.3, sr * 1.3, sun.lighter(0.6), sun);
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

void Landscape::paintClouds(Canvas& canvas) const
{
    int clouds = m_d.integer(m_s, "clouds", 0);
    if (clouds == 0)
        return;
    Colour colour = m_d.colour(m_s, "cloud", { 1, 1, 1, 0.8 });
    // The clouds are drawn on a separate layer so that the blur softens them without touching the
    // sky and stars already painted.
    Canvas layer(canvas.width(), canvas.height());
    cairo_t* cr = layer.cr();
    Dice dice { m_seed * 17 + 3 };
    for (int i = 0; i < clouds; ++i) {
        double x = dice.next() * canvas.width();
        double y = 40 + dice.next() * 180;
        double size = 30 + dice.next() * 45;
        for (int puff = 0; puff < 6; ++puff) {
            // The six puffs are spread evenly about x, and the sine lifts and enlarges the middle
            // ones. For a size of 60 the radius grows from 21 at the ends to about 35 in the
            // middle.
            double px = x + (puff - 2.5) * size * 0.45;
            double py = y - std::sin(puff / 5.0 * M_PI) * size * 0.35;
            double r = size * (0.35 + 0.25 * std::sin(puff / 5.0 * M_PI));
            cairo_arc(cr, px, py, r, 0, 2 * M_PI);
            paint::verticalGradient(cr, py - r, py + r, colour, colour.darker(0.15));
            cairo_fill(cr);
        }
    }
    layer.blur(2);
    canvas.draw(layer, 0, 0, colour.a);
}

void Landscape::paintWater(cairo_t* cr, double w, double h) const
{
    // The key decides whether there is water at all, so the default in the next lookup is not
    // reached when the key is absent.
    if (!m_d.has(m_s, "water_y"))
        return;
    double y = m_d.number(m_s, "water_y", 420);
    Colour top = m_d.colour(m_s, "water_top", { 0.3, 0.55, 0.75, 1 });
    Colour bottom = m_d.colour(m_s, "water_bottom", top.darker(0.4));
    cairo_rectangle(cr, 0, y, w, h - y);
    paint::verticalGradient(cr, y, h, top, bottom);
    cairo_fill(cr);
    // The sun's glitter path and gentle ripple lines.
    Dice dice { m_seed * 13 + 1 };
    // The glitter lies below the sun's column and takes its colour. Without those keys it is white
    // and in the middle.
    double sx = m_d.number(m_s, "sun_x", w / 2);
    Colour glint = m_d.colour(m_s, "sun", { 1, 1, 1, 1 });
    for (int i = 0; i < 160; ++i) {
        double ry = y + 3 + dice.next() * (h - y);
        // The path widens towards the viewer: 20 pixels to each side at the waterline and 70 at
        // 100 pixels below it.
        double spread = 20 + (ry - y) * 0.5;
        double rx = sx + (dice.next() - 0.5) * 2 * spread;
        double len = 6 + dice.next() * 18;
        cairo_move_to(cr, rx - len / 2, ry);
        cairo_line_to(cr, rx + len / 2, ry);
        cairo_set_line_width(cr, 1.2);
        paint::colour(cr, glint.lighter(0.4).withAlpha(0.15 + dice.next() * 0.35));
        cairo_stroke(cr);
    }
    for (int i = 0; i < 90; ++i) {
        double ry = y + 4 + dice.next() * (h - y);
        double rx = dice.next() * w;
        double len = 10 + dice.next() * 30;
        cairo_move_to(cr, rx, ry);
        cairo_line_to(cr, rx + len, ry);
        cairo_set_line_width(cr, 1);
        paint::colour(cr, { 1, 1, 1, 0.08 + dice.next() * 0.1 });
        cairo_stroke(cr);
    }
}

// Scatters one kind of growth or building along a layer's ridge. The base and amplitude must be
// the ones the layer was drawn with, or the trees float above the hill or sink into it. An unknown
// kind draws nothing.
void Landscape::paintTrees(cairo_t* cr, int layer, double base, double amplitude, const Colour& colour) const
{
    std::string kind = m_d.text(m_s, layerKey(layer, "trees"));
    if (kind.empty())
        return;
    int count = m_d.integer(m_s, layerKey(layer, "tree_count"), 14);
    double size = m_d.number(m_s, layerKey(layer, "tree_size"), 30);
    Dice dice { m_seed * 7 + static_cast<unsigned>(layer) * 101 };
    for (int i = 0; i < count; ++i) {
        // Each pass takes three rolls, for place, size and tone, whatever the kind, so changing
        // the kind in the description keeps the positions. The range of -10 to 810 lets trees be
        // cut by the picture's edges.
        double x = dice.next() * 820 - 10;
        double s = size * (0.7 + dice.next() * 0.6);
        // Three pixels below the ridge, so that no gap shows under the foot on a slope.
        double y = ridge(x, layer, base, amplitude) + 3;
        Colour tone = colour.mixedWith(colour.darker(0.3), dice.next());
        if (kind == "pine") {
            // Three overlapping triangles, each higher and narrower than the last, with
            // half-widths of 0.42, 0.32 and 0.22 of the size.
            for (int tier = 0; tier < 3; ++tier) {
                double ty = y - s * (0.25 + tier * 0.28);
                double tw = s * (0.42 - tier * 0.1);
                cairo_move_to(cr, x - tw, ty + s * 0.12);
                cairo_line_to(cr, x, ty - s * 0.32);
                cairo_line_to(cr, x + tw, ty + s * 0.12);
                cairo_close_path(cr);
            }
            // The trunk joins the same path as the tiers, so a single gradient runs over the whole
            // tree.
            cairo_rectangle(cr, x - s * 0.05, y - s * 0.2, s * 0.1, s * 0.22);
            paint::verticalGradient(cr, y - s, y, tone.lighter(0.12), tone.darker(0.15));
            cairo_fill(cr);
        } else if (kind == "round" || kind == "autumn") {
            cairo_rectangle(cr, x - s * 0.05, y - s * 0.45, s * 0.1, s * 0.47);
            paint::colour(cr, colour.darker(0.55));
            cairo_fill(cr);
            Colour leaf = tone;
            if (kind == "autumn") {
                Colour autumn[3] = { m_d.colour(m_s, "autumn_a", { 0.9, 0.45, 0.1, 1 }),
                    m_d.colour(m_s, "autumn_b", { 0.8, 0.2, 0.1, 1 }), m_d.colour(m_s, "autumn_c", { 0.95, 0.7, 0.2, 1 }) };
                // The three autumn colours take turns by index, and some of the layer's own colour
                // is mixed in to tie them to the hill.
                leaf = autumn[i % 3].mixedWith(colour, 0.25);
            }
            // The crown is four discs set left and right in turn, rising from 0.55 to 0.91 of the
            // size and shrinking from a radius of 0.28 to 0.19.
            for (int puff = 0; puff < 4; ++puff) {
                double px = x + (puff % 2 ? 1 : -1) * s * 0.16;
                double py = y - s * (0.55 + puff * 0.12);
                cairo_arc(cr, px, py, s * (0.28 - puff * 0.03), 0, 2 * M_PI);
            }
            paint::radialGradient(cr, x - s * 0.1, y - s * 0.8, s * 0.6, leaf.lighter(0.2), leaf.darker(0.15));
            cairo_fill(cr);
        } else if (kind == "palm") {
            cairo_move_to(cr, x, y);
            // The trunk leans right and ends at (x + 0.2 s, y - s), the point from which the
            // fronds start.
            cairo_curve_to(cr, x + s * 0.05, y - s * 0.5, x + s * 0.12, y - s * 0.8, x + s * 0.2, y - s);
            cairo_set_line_width(cr, s * 0.07);
            paint::colour(cr, colour.darker(0.2));
            cairo_stroke(cr);
            for (int frond = 0; frond < 5; ++frond) {
                // Negative angles point up because y grows downwards. The five fronds fan from 18
                // to 162 degrees, and their tips end below the crown so that they droop.
                double a = -M_PI * (0.1 + frond * 0.2);
                cairo_move_to(cr, x + s * 0.2, y - s);
                cairo_curve_to(cr, x + s * 0.2 + std::cos(a) * s * 0.3, y - s + std::sin(a) * s * 0.3 - s * 0.1,
                    x + s * 0.2 + std::cos(a) * s * 0.5, y - s + std::sin(a) * s * 0.2,
                    x + s * 0.2 + std::cos(a) * s * 0.55, y - s + s * 0.15);
            }
            cairo_set_line_width(cr, s * 0.06);
            paint::colour(cr, tone);
            cairo_stroke(cr);
        } else if (kind == "vines") {
            // Rows of vines following the hill's shape, smaller and closer towards the crest.
            for (int row = 0; row < 7; ++row) {
                // The distance below the ridge grows faster with each row: 8 for the first and
                // about 123 for the seventh. Together with the wider spacing and larger radius
                // this gives perspective.
                double depth = 8 + row * row * 2.2 + row * 6;
                double spacing = 7 + row * 2.5;
                double r = size * 0.12 + row * size * 0.05;
                // The row's trellis line under the vines.
                cairo_move_to(cr, -10, ridge(-10, layer, base, amplitude) + depth);
                for (double lx = -6; lx <= 820; lx += 4)
                    cairo_line_to(cr, lx, ridge(lx, layer, base, amplitude) + depth);
                cairo_set_line_width(cr, r * 1.1);
                paint::colour(cr, tone.darker(0.25).withAlpha(0.55));
                cairo_stroke(cr);
                // Odd rows start half a space further on, so the vines do not line up in columns.
                for (double vx = -10 + (row % 2) * spacing / 2; vx < 820; vx += spacing) {
                    double vy = ridge(vx, layer, base, amplitude) + depth;
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, vx, vy, r, 0, 2 * M_PI);
                }
                paint::colour(cr, tone.darker(0.15 + row * 0.02).withAlpha(0.9));
                cairo_fill(cr);
            }
            // The rows already span the whole ridge, so one pass is enough; for this kind
            // tree_count matters only in that it must be at least 1.
            break;
        } else if (kind == "houses") {
            double hw = s * 0.7;
            cairo_rectangle(cr, x - hw / 2, y - s * 0.55, hw, s * 0.6);
            paint::colour(cr, tone.lighter(0.25));
            cairo_fill(cr);
            // The roof overhangs the walls by 3 pixels on each side, whatever the size of the
            // house.
            cairo_move_to(cr, x - hw / 2 - 3, y - s * 0.55);
            cairo_line_to(cr, x, y - s * 0.95);
            cairo_line_to(cr, x + hw / 2 + 3, y - s * 0.55);
            cairo_close_path(cr);
            paint::colour(cr, m_d.colour(m_s, "roof", { 0.7, 0.3, 0.2, 1 }));
            cairo_fill(cr);
            cairo_rectangle(cr, x - hw * 0.15, y - s * 0.4, hw * 0.3, s * 0.2);
            paint::colour(cr, m_d.colour(m_s, "window", { 1, 0.85, 0.45, 1 }));
            cairo_fill(cr);
        }
    }
}

// Draws one hill or headland, then its snow, its trees and its haze. The "<layer>_top" colour
// doubles as the switch: without it the layer does not exist.
void Landscape::paintLayer(Canvas& canvas, int layer) const
{
    if (!m_d.has(m_s, layerKey(layer, "top")))
        return;
    cairo_t* cr = canvas.cr();
    double base = m_d.number(m_s, layerKey(layer, "y"), 400);
    double amplitude = m_d.number(m_s, layerKey(layer, "amplitude"), 30);
    Colour top = m_d.colour(m_s, layerKey(layer, "top"));
    Colour bottom = m_d.colour(m_s, layerKey(layer, "bottom"), top.darker(0.3));
    if (m_d.has(m_s, layerKey(layer, "cliff_x"))) {
        // A headland: the layer starts at cliff_x with a steep rock face down to the sea,
        // foam at its foot.
        double cliffX = m_d.number(m_s, layerKey(layer, "cliff_x"), 300);
        // The foot of the cliff is set a little below the waterline so that water and rock
        // overlap.
        double sea = m_d.number(m_s, "water_y", 400) + 6;
        Colour rock = m_d.colour(m_s, layerKey(layer, "rock"), { 0.55, 0.5, 0.45, 1 });
        // The height is sampled once and serves as the top of the whole rock face, including its
        // gradient and its strata.
        double crest = ridge(cliffX + 30, layer, base, amplitude);
        double face = 40;
        // The grassy top first, then the rock face in front of its left edge.
        cairo_move_to(cr, cliffX + face, crest);
        for (double x = cliffX + face; x <= 810; x += 4)
            cairo_line_to(cr, x, ridge(x, layer, base, amplitude));
        cairo_line_to(cr, 810, 610);
        cairo_line_to(cr, cliffX + face, 610);
        cairo_close_path(cr);
        // Grass on top, the headland's rock below it.
        cairo_pattern_t* body = cairo_pattern_create_linear(0, base - amplitude, 0, 600);
        cairo_pattern_add_color_stop_rgb(body, 0, top.r, top.g, top.b);
        cairo_pattern_add_color_stop_rgb(body, 0.21, bottom.r, bottom.g, bottom.b);
        Colour rockLight = rock.lighter(0.1);
        Colour rockDark = rock.darker(0.45);
        cairo_pattern_add_color_stop_rgb(body, 0.25, rockLight.r, rockLight.g, rockLight.b);
        cairo_pattern_add_color_stop_rgb(body, 1, rockDark.r, rockDark.g, rockDark.b);
        cairo_set_source(cr, body);
        // The context holds its own reference to the pattern, so releasing ours before the fill is
        // allowed.
        cairo_pattern_destroy(body);
        // The path is kept because the same outline becomes the clip for the rock layers.
        cairo_fill_preserve(cr);
        // Layers in the rock.
        cairo_save(cr);
        cairo_clip(cr);
        cairo_set_line_width(cr, 1.2);
        paint::colour(cr, rock.darker(0.5).withAlpha(0.35));
        for (double sy = base + 20; sy < 600; sy += 13) {
            cairo_move_to(cr, cliffX, sy);
            for (double x = cliffX; x <= 810; x += 20)
                cairo_line_to(cr, x, sy + std::sin(x / 37.0 + sy) * 2 - (x - cliffX) * 0.03);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_move_to(cr, cliffX - 14, 610);
        cairo_line_to(cr, cliffX - 14, sea + 10);
        // The height rises evenly with t but the inward shift with its square, so the face is
        // steep at the foot and leans back near the crest: halfway up it has moved 12.5 of its 50
        // pixels. The alternating jag roughens the edge and shrinks to half at the top.
        for (int step = 0; step <= 10; ++step) {
            double t = step / 10.0;
            double jag = (step % 2 ? 3.5 : -2.5) * (1 - t * 0.5);
            cairo_line_to(cr, cliffX - 10 + t * (face + 10) * t + jag, sea + 10 + (crest - sea - 10) * t);
        }
        cairo_line_to(cr, cliffX + face, crest);
        // Two pixels of overlap with the body hide the seam between the two shapes.
        cairo_line_to(cr, cliffX + face + 2, 610);
        cairo_close_path(cr);
        paint::verticalGradient(cr, crest, sea + 30, rock.lighter(0.25), rock.darker(0.35));
        cairo_fill(cr);
        // Strata lines across the rock face.
        cairo_save(cr);
        cairo_move_to(cr, cliffX - 14, 610);
        cairo_line_to(cr, cliffX - 14, sea + 10);
        cairo_line_to(cr, cliffX + face, crest);
        cairo_line_to(cr, cliffX + face + 2, 610);
        cairo_close_path(cr);
        cairo_clip(cr);
        cairo_set_line_width(cr, 1);
        paint::colour(cr, rock.darker(0.45).withAlpha(0.5));
        // The lines tilt the same way as those in the body, but they are closer together, 9 pixels
        // apart.
        for (double sy = crest + 8; sy < sea + 30; sy += 9) {
            cairo_move_to(cr, cliffX - 20, sy + 3);
            cairo_line_to(cr, cliffX + face + 4, sy - 3);
        }
        cairo_stroke(cr);
        cairo_restore(cr);
        // A lip of grass along the top of the face.
        cairo_move_to(cr, cliffX + face * 0.55, crest + (sea - crest) * 0.25);
        cairo_curve_to(cr, cliffX + face * 0.7, crest + 2, cliffX + face * 0.85, crest - 1, cliffX + face + 6,
            ridge(cliffX + face + 6, layer, base, amplitude));
        cairo_set_line_width(cr, 3);
        paint::colour(cr, top);
        cairo_stroke(cr);
        // Surf along the foot of the cliff.
        Dice dice { m_seed * 19 + 7 };
        // The foam lies mostly on the seaward side, from 60 pixels left of the cliff to 10 right
        // of it, in a band 12 pixels high.
        for (int i = 0; i < 40; ++i) {
            double fx = cliffX - 60 + dice.next() * 70;
            double fy = sea + 4 + dice.next() * 12;
            cairo_arc(cr, fx, fy, 1 + dice.next() * 2.5, 0, 2 * M_PI);
            paint::colour(cr, { 1, 1, 1, 0.35 + dice.next() * 0.4 });
            cairo_fill(cr);
        }
    } else {
        // The outline is closed 10 pixels outside the 800 by 600 picture, so its sides and bottom
        // do not show.
        cairo_move_to(cr, -10, 610);
        for (double x = -10; x <= 810; x += 4)
            cairo_line_to(cr, x, ridge(x, layer, base, amplitude));
        cairo_line_to(cr, 810, 610);
        cairo_close_path(cr);
        paint::verticalGradient(cr, base - amplitude, 600, top, bottom);
        cairo_fill(cr);
    }
    if (m_d.text(m_s, layerKey(layer, "snow")) == "yes") {
        // Snow on the upper part of the ridge.
        cairo_save(cr);
        // The ridge is traced again as a clip, so the snow cannot rise above the hill into the
        // sky.
        cairo_move_to(cr, -10, 610);
        for (double x = -10; x <= 810; x += 4)
            cairo_line_to(cr, x, ridge(x, layer, base, amplitude));
        cairo_line_to(cr, 810, 610);
        cairo_close_path(cr);
        cairo_clip(cr);
        // Fills from the top of the picture down to a wavy snow line. With a base of 400 and an
        // amplitude of 100 that line lies near 385, so stretches of ridge lower than this stay
        // bare.
        cairo_move_to(cr, -10, 0);
        for (double x = -10; x <= 810; x += 4)
            cairo_line_to(cr, x, base - amplitude * 0.15 + std::sin(x / 13.0) * 4);
        cairo_line_to(cr, 810, 0);
        cairo_close_path(cr);
        paint::verticalGradient(cr, base - amplitude, base, { 1, 1, 1, 0.95 }, { 0.85, 0.9, 1, 0.8 });
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // The trees come after the snow, so they stand on it, and before the haze, so the haze veils
    // them together with the hill.
    paintTrees(cr, layer, base, amplitude, bottom.mixedWith(top, 0.4));
    // Haze in front of far layers keeps the depth readable.
    if (m_d.has(m_s, layerKey(layer, "haze"))) {
        Colour haze = m_d.colour(m_s, layerKey(layer, "haze"));
        // Begins above the crest, at 355 for a base of 400 and an amplitude of 30, where the haze
        // is still fully clear; this avoids a hard upper edge. The height of 600 simply runs off
        // the bottom.
        cairo_rectangle(cr, 0, base - amplitude * 1.5, 800, 600);
        paint::verticalGradient(cr, base - amplitude * 1.5, 600, haze.withAlpha(0), haze);
        cairo_fill(cr);
    }
}

// Adds the extras named in the "features" text. Names are found by substring search, so their
// order and separators do not matter; the drawing order is fixed by the code.
void Landscape::paintFeatures(Canvas& canvas) const
{
    cairo_t* cr = canvas.cr();
    std::string features = m_d.text(m_s, "features");
    double water = m_d.number(m_s, "water_y", 430);
    Colour ink = m_d.colour(m_s, "feature_colour", { 0.2, 0.15, 0.12, 1 });
    if (features.find("boats") != std::string::npos) {
        for (int i = 0; i < 3; ++i) {
            // The boats stand at x = 120, 380 and 640. Each is 9 pixels lower than the one before
            // and smaller, at scales of 1, 0.85 and 0.7.
            double bx = 120 + i * 260;
            double by = water + 22 + i * 9;
            double s = 1 - i * 0.15;
            cairo_move_to(cr, bx - 30 * s, by);
            cairo_line_to(cr, bx + 30 * s, by);
            cairo_line_to(cr, bx + 22 * s, by + 9 * s);
            cairo_line_to(cr, bx - 22 * s, by + 9 * s);
            cairo_close_path(cr);
            paint::colour(cr, ink);
            cairo_fill(cr);
            cairo_move_to(cr, bx, by - 2);
            cairo_line_to(cr, bx, by - 48 * s);
            cairo_line_to(cr, bx + 26 * s, by - 6);
            cairo_close_path(cr);
            paint::verticalGradient(cr, by - 48 * s, by, { 1, 0.97, 0.9, 0.95 }, { 0.9, 0.82, 0.72, 0.95 });
            cairo_fill(cr);
        }
    }
    if (features.find("lighthouse") != std::string::npos) {
        // The lighthouse stands on the ridge of its layer.
        double lx = m_d.number(m_s, "lighthouse_x", 690);
        int layer = m_d.integer(m_s, "lighthouse_layer", 1);
        // The keys and the defaults of 400 and 30 must match those in paintLayer, otherwise the
        // tower leaves its hill. The added 6 pixels sink its foot into the ground.
        double ly = ridge(lx, layer, m_d.number(m_s, layerKey(layer, "y"), 400),
                        m_d.number(m_s, layerKey(layer, "amplitude"), 30))
            + 6;
        // The glow is centred on the lamp room, 72 pixels above the foot, and is laid down before
        // the tower so that the tower covers its middle.
        paint::radialGradient(cr, lx, ly - 72, 90, { 1, 0.95, 0.7, 0.5 }, { 1, 0.95, 0.7, 0 });
        cairo_paint(cr);
        cairo_move_to(cr, lx - 14, ly);
        cairo_line_to(cr, lx - 9, ly - 66);
        cairo_line_to(cr, lx + 9, ly - 66);
        cairo_line_to(cr, lx + 14, ly);
        cairo_close_path(cr);
        paint::colour(cr, { 0.96, 0.94, 0.9, 1 });
        cairo_fill(cr);
        for (int band = 0; band < 3; ++band) {
            double y0 = ly - 12 - band * 20;
            cairo_rectangle(cr, lx - 14, y0 - 7, 28, 7);
        }
        cairo_save(cr);
        cairo_move_to(cr, lx - 14, ly);
        cairo_line_to(cr, lx - 9, ly - 66);
        cairo_line_to(cr, lx + 9, ly - 66);
        cairo_line_to(cr, lx + 14, ly);
        cairo_close_path(cr);
        cairo_clip(cr);
        for (int band = 0; band < 3; ++band)
            cairo_rectangle(cr, lx - 14, ly - 18 - band * 20, 28, 8);
        paint::colour(cr, { 0.78, 0.18, 0.16, 1 });
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_rectangle(cr, lx - 8, ly - 80, 16, 14);
        paint::colour(cr, { 1, 0.92, 0.55, 1 });
        cairo_fill(cr);
        cairo_move_to(cr, lx - 11, ly - 80);
        cairo_line_to(cr, lx, ly - 92);
        cairo_line_to(cr, lx + 11, ly - 80);
        cairo_close_path(cr);
        paint::colour(cr, { 0.25, 0.2, 0.2, 1 });
        cairo_fill(cr);
    }
    if (features.find("lanterns") != std::string::npos) {
        Dice dice { m_seed * 3 + 11 };
        for (int i = 0; i < 26; ++i) {
            double x = dice.next() * 800;
            double y = 80 + dice.next() * 300;
            double r = 3 + dice.next() * 4;
            // A wide faint glow of four radii goes under the small bright body, which makes the
            // lantern seem lit.
            paint::radialGradient(cr, x, y, r * 4, { 1, 0.75, 0.35, 0.5 }, { 1, 0.6, 0.2, 0 });
            cairo_arc(cr, x, y, r * 4, 0, 2 * M_PI);
            cairo_fill(cr);
            paint::roundedRect(cr, x - r * 0.7, y - r, r * 1.4, r * 2, r * 0.5);
            paint::colour(cr, { 1, 0.85, 0.5, 0.95 });
            cairo_fill(cr);
        }
    }
    if (features.find("birds") != std::string::npos) {
        Dice dice { m_seed * 5 + 2 };
        cairo_set_line_width(cr, 1.6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        paint::colour(cr, ink.withAlpha(0.7));
        for (int i = 0; i < 7; ++i) {
            double x = 80 + dice.next() * 640;
            double y = 60 + dice.next() * 140;
            double s = 5 + dice.next() * 5;
            cairo_move_to(cr, x - s, y - s * 0.2);
            // Two curves meet at (x, y), the body. Both bend upwards on the way, and the wing tips
            // end slightly above the body.
            cairo_curve_to(cr, x - s * 0.6, y - s * 0.7, x - s * 0.2, y - s * 0.5, x, y);
            cairo_curve_to(cr, x + s * 0.2, y - s * 0.5, x + s * 0.6, y - s * 0.7, x + s, y - s * 0.2);
            cairo_stroke(cr);
        }
    }
    if (features.find("flowers") != std::string::npos) {
        Dice dice { m_seed * 9 + 4 };
        Colour petals[3] = { { 1, 0.85, 0.3, 1 }, { 1, 0.55, 0.65, 1 }, { 1, 1, 1, 1 } };
        // The petals cycle through the three colours by index and are scattered over the lowest
        // 130 pixels, the foreground of the picture.
        for (int i = 0; i < 140; ++i) {
            double x = dice.next() * 800;
            double y = 470 + dice.next() * 130;
            paint::colour(cr, petals[i % 3].withAlpha(0.85));
            cairo_arc(cr, x, y, 1.5 + dice.next() * 1.8, 0, 2 * M_PI);
            cairo_fill(cr);
        }
    }
}

void Landscape::paint(Canvas& canvas) const
{
    cairo_t* cr = canvas.cr();
    paintSky(cr, canvas.width(), canvas.height());
    paintClouds(canvas);
    // Layer 0 is the far shore: it comes before the water, which covers its lower part. The other
    // layers follow the water and stand in front of it.
    paintLayer(canvas, 0);
    paintWater(cr, canvas.width(), canvas.height());
    for (int layer = 1; layer < 4; ++layer)
        paintLayer(canvas, layer);
    paintFeatures(canvas);
    // A soft vignette draws the eye to the middle, where the board lies.
    paint::radialGradient(cr, canvas.width() / 2.0, canvas.height() / 2.0, canvas.width() * 0.72, { 0, 0, 0, 0 },
        { 0, 0, 0, m_d.number(m_s, "vignette", 0.35) });
    // The shade grows from clear in the middle to its full value at 0.72 of the width. On 800 by
    // 600 that is 576 pixels, while the corners are 500 away, so even they stay short of the full
    // value.
    cairo_paint(cr);
}

}
