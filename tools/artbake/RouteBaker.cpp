/*
 * Paints the pictures of the journey: the map with its coloured regions and trail, the small
 * markers laid over it, and the sea and ship of the voyage home. The map takes its positions from
 * the stage route and its region colours from the chapter description. The pictures are written as
 * image files and get a texture entry in the shared fragment, in the order of the calls. Within a
 * picture later shapes cover earlier ones, so the painting order matters.
 */
#include "RouteBaker.h"

#include "ClueChartBaker.h"
#include "RoutePainting.h"

#include "adventure/MapPoints.h"
#include "adventure/SailWaypoints.h"
#include "adventure/StageRoute.h"

#include <cmath>
#include <vector>

namespace quillory {

using namespace routeart;

RouteBaker::RouteBaker(const Description& chapters, ImageWriter& writer)
    : m_chapters(chapters)
    , m_writer(writer)
{
}

bool RouteBaker::bakeAll(std::string& fragment)
{
    // The later steps stand before ok in their expressions, so one failure doesn't keep the
    // following pictures from being baked, yet the result stays false.
    bool ok = bakeMap(fragment);
    ok = bakeMarkers(fragment) && ok;
    ok = ClueChartBaker(m_writer).bake(fragment) && ok;
    ok = bakeHomecoming(fragment) && ok;
    return ok;
}

bool RouteBaker::bakeMap(std::string& fragment)
{
    constexpr int width = 800;
    constexpr int height = 600;
    // Each chapter's region gathers round the middle of its stages' trail.
    std::vector<Point> centres(12, { 0, 0 });
    // chapterOf has to give 0 to 11 for each stage up to the last, and each of the twelve chapters
    // needs a stage, since the mean below divides by its count.
    std::vector<int> counts(12, 0);
    for (int32_t stage = 0; stage <= LastPlayableStage; ++stage) {
        const int chapter = chapterOf(stage);
        const Point p = trailPoint(stage);
        centres[chapter].x += p.x;
        centres[chapter].y += p.y;
        ++counts[chapter];
    }
    std::vector<Colour> land(12), edge(12);
    for (int chapter = 0; chapter < 12; ++chapter) {
        centres[chapter].x /= counts[chapter];
        centres[chapter].y /= counts[chapter];
        const std::string section = "chapter." + std::to_string(chapter);
        // A section without "felt" falls back on its hill colour, and one without "layer1_top" on
        // a green. The edge takes 20 percent parchment against the land's 45, so the borders stand
        // out as the stronger tint.
        const Colour hills = m_chapters.colour(section, "layer1_top", { 0.4, 0.6, 0.3, 1 });
        land[chapter] = hills.mixedWith(Parchment, 0.45);
        edge[chapter] = m_chapters.colour(section, "felt", hills).mixedWith(Parchment, 0.2);
    }

    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    paint::colour(cr, Parchment);
    cairo_paint(cr);

    // The regions: every pixel takes the colour of the nearest chapter centre, with a
    // darker band where two regions meet and the parchment showing through unevenly.
    cairo_surface_flush(canvas.surface());
    unsigned char* data = cairo_image_surface_get_data(canvas.surface());
    // The stride is counted in bytes and can be larger than width times 4, so the row address is
    // worked out before the cast to 32 bit pixels.
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < width; ++x) {
            double best = 1e18, second = 1e18;
            int nearest = 0;
            for (int c = 0; c < 12; ++c) {
                // A gentle wobble keeps the borders from being straight lines.
                const double wx = x + 9 * std::sin(y * 0.043 + c);
                const double wy = y + 9 * std::cos(x * 0.037 + c * 2);
                const double d = std::hypot(wx - centres[c].x, wy - centres[c].y);
                if (d < best) {
                    second = best;
                    best = d;
                    nearest = c;
                } else if (d < second) {
                    second = d;
                }
            }
            Colour colour = land[nearest];
            // This is 0 where two centres are equally far and grows away from that line. Below 3
            // the pixel is dark edge; from 3 to 10 the edge colour fades from half to nothing.
            // Distances of 100 and 105 give 5, so the edge's share is 0.5 * (1 - 2 / 7), about
            // 0.36.
            const double border = second - best;
            if (border < 3)
                colour = edge[nearest].darker(0.35);
            else if (border < 10)
                colour = colour.mixedWith(edge[nearest], 0.5 * (1 - (border - 3) / 7));
            // Below the journey lies the sea the route came by.
            if (y > 500)
                colour = colour.mixedWith({ 0.45, 0.62, 0.72, 1 }, std::fmin(1.0, (y - 500) / 60.0));
            const double grain = 0.02 * std::sin(x * 0.31 + std::sin(y * 0.17) * 3) * std::cos(y * 0.23);
            // Clamping comes before the cast, as the grain can push a value below 0 or above 255
            // and it would then spill into the neighbouring channels.
            auto channel = [&](double v) {
                return static_cast<uint32_t>(std::fmax(0, std::fmin(255, (v + grain) * 255)));
            };
            row[x] = 0xff000000u | channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
        }
    }
    // Cairo has to be told that the pixels were changed directly before it draws on the surface
    // again.
    cairo_surface_mark_dirty(canvas.surface());

    // A few small marks of each region's look: trees, peaks, waves, stars.
    unsigned seed = 41;
    for (int chapter = 0; chapter < 12; ++chapter) {
        const Point c = centres[chapter];
        const Colour ink = edge[chapter].darker(0.45).withAlpha(0.55);
        for (int i = 0; i < 7; ++i) {
            // For a randomUnit between 0 and 1 the mark lands up to 60 pixels to either side of
            // the centre, and from 14 above to 66 below it.
            const double x = c.x + (randomUnit(seed) - 0.5) * 120;
            const double y = c.y + (randomUnit(seed) - 0.5) * 80 + 26;
            paint::colour(cr, ink);
            // The marks go by chapter number: peaks for 6, waves for 3, 7 and 9, stars for 10, and
            // a round tree for the rest. Renumbering the chapters means changing these tests too.
            if (chapter == 6) {
                cairo_move_to(cr, x - 9, y + 6);
                cairo_line_to(cr, x, y - 10);
                cairo_line_to(cr, x + 9, y + 6);
                cairo_close_path(cr);
                cairo_fill(cr);
            } else if (chapter == 3 || chapter == 7 || chapter == 9) {
                cairo_set_line_width(cr, 1.5);
                cairo_move_to(cr, x - 10, y);
                cairo_curve_to(cr, x - 5, y - 4, x, y + 4, x + 5, y);
                cairo_curve_to(cr, x + 7, y - 2, x + 9, y - 2, x + 10, y);
                cairo_stroke(cr);
            } else if (chapter == 10) {
                starPath(cr, x, y, 4, 1.8);
                cairo_fill(cr);
            } else {
                cairo_arc(cr, x, y - 4, 5, 0, 2 * Pi);
                cairo_fill(cr);
                cairo_rectangle(cr, x - 1, y, 2, 6);
                cairo_fill(cr);
            }
        }
    }

    // The trail: a dashed road through every stage's point, under a paler edge.
    for (int pass = 0; pass < 2; ++pass) {
        // The path is built again in the second pass because cairo_stroke clears it. The pale line
        // is 9 wide and the dark dashes 3, which leaves 3 pixels of pale edge on both sides.
        for (int32_t stage = 0; stage <= LastPlayableStage; ++stage) {
            const Point p = trailPoint(stage);
            if (stage == 0)
                cairo_move_to(cr, p.x, p.y);
            else
                cairo_line_to(cr, p.x, p.y);
        }
        if (pass == 0) {
            paint::colour(cr, { 1, 0.97, 0.86, 0.7 });
            cairo_set_line_width(cr, 9);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(cr);
        } else {
            const double dashes[] = { 7, 6 };
            cairo_set_dash(cr, dashes, 2, 0);
            paint::colour(cr, Ink.withAlpha(0.85));
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
            // Dashes stay set on the context, so they are cleared before the solid outlines that
            // follow.
            cairo_set_dash(cr, nullptr, 0, 0);
        }
    }
    // A stepping stone under every stage's point, where its dot will appear.
    for (int32_t stage = 0; stage <= LastPlayableStage; ++stage) {
        const Point p = trailPoint(stage);
        cairo_arc(cr, p.x, p.y, 5, 0, 2 * Pi);
        paint::colour(cr, { 0.98, 0.93, 0.78, 1 });
        cairo_fill_preserve(cr);
        paint::colour(cr, Ink.withAlpha(0.7));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The twelve eye spy places: a ringed spyglass mark off the trail.
    for (int32_t stage = 0; stage <= LastPlayableStage; ++stage) {
        if (stageKind(stage) != StageKind::EyeSpyStage)
            continue;
        const Point p = eyeSpyPlace(stage);
        // The link starts from the stage before, so an eye spy stage can't be stage 0.
        const Point from = trailPoint(stage - 1);
        const double dashes[] = { 3, 3 };
        cairo_set_dash(cr, dashes, 2, 0);
        cairo_move_to(cr, from.x, from.y);
        cairo_line_to(cr, p.x, p.y);
        paint::colour(cr, Ink.withAlpha(0.6));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_arc(cr, p.x, p.y, 15, 0, 2 * Pi);
        paint::colour(cr, { 0.98, 0.9, 0.62, 0.9 });
        cairo_fill_preserve(cr);
        paint::colour(cr, { 0.62, 0.18, 0.12, 0.9 });
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    // The home harbour, where the trail ends, and a compass rose in the open sea.
    const Point home = trailPoint(LastPlayableStage);
    paint::colour(cr, { 0.62, 0.18, 0.12, 1 });
    starPath(cr, home.x + 40, home.y + 30, 14, 6);
    cairo_fill(cr);
    const double cx = 730, cy = 520;
    // The needle points up and is turned a quarter at a time; the first, drawn red, is north.
    // Saving and restoring keeps the turns from adding up.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, i * Pi / 2);
        cairo_move_to(cr, 0, -34);
        cairo_line_to(cr, 6, 0);
        cairo_line_to(cr, -6, 0);
        cairo_close_path(cr);
        paint::colour(cr, i == 0 ? Colour { 0.62, 0.18, 0.12, 1 } : Ink);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    cairo_arc(cr, cx, cy, 22, 0, 2 * Pi);
    paint::colour(cr, Ink.withAlpha(0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The edge of the chart darkens like old paper.
    cairo_rectangle(cr, 0, 0, width, height);
    // The darkening starts 250 pixels from the middle. A corner is 500 away, so it gets 250 / 270
    // of the full 0.45, about 0.42, while the middle of the top edge, 300 away, gets about 0.08.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(400, 300, 250, 400, 300, 520);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0.25, 0.14, 0.05, 0.45);
    cairo_set_source(cr, vignette);
    cairo_fill(cr);
    cairo_pattern_destroy(vignette);

    // The entry is added before the write, so a caller has to go by the returned value to know
    // whether the picture was written.
    addTexture(fragment, "map_back_tex", "map_back.jpg");
    return m_writer.writeJpeg(canvas, "map_back.jpg");
}

bool RouteBaker::bakeMarkers(std::string& fragment)
{
    bool ok = true;
    {
        Canvas dot(DotSize, DotSize);
        cairo_t* cr = dot.cr();
        cairo_arc(cr, DotSize / 2.0, DotSize / 2.0, DotSize / 2.0 - 1.5, 0, 2 * Pi);
        paint::radialGradient(cr, DotSize / 2.0 - 2, DotSize / 2.0 - 2, DotSize / 2.0, { 1, 0.86, 0.5, 1 },
            { 0.75, 0.22, 0.12, 1 });
        cairo_fill_preserve(cr);
        paint::colour(cr, Ink);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        ok = m_writer.writePng(dot, "map_dot.png") && ok;
        addTexture(fragment, "map_dot_tex", "map_dot.png");
    }
    {
        // The player: a little ship on a gold ring, the same ship that sails home.
        Canvas marker(MarkerSize, MarkerSize);
        cairo_t* cr = marker.cr();
        const double c = MarkerSize / 2.0;
        // This path is filled after the shadow call, so paint::softShadow has to leave it in
        // place.
        cairo_arc(cr, c, c, c - 2, 0, 2 * Pi);
        paint::softShadow(marker, 0, 1, 2, { 0, 0, 0, 0.5 });
        paint::radialGradient(cr, c, c, c, { 1, 0.97, 0.85, 1 }, { 0.95, 0.78, 0.35, 1 });
        cairo_fill_preserve(cr);
        paint::colour(cr, Ink);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        paintShip(cr, c, c + 8, 0.28);
        ok = m_writer.writePng(marker, "map_marker.png") && ok;
        addTexture(fragment, "map_marker_tex", "map_marker.png");
    }
    {
        // The eye spy place: a spyglass lens with a red rim.
        Canvas marker(MarkerSize, MarkerSize);
        cairo_t* cr = marker.cr();
        // The lens sits up and left of the middle to make room for the handle, which is drawn
        // first so that the lens and its rim lie over the inner end.
        const double c = MarkerSize / 2.0 - 3;
        cairo_move_to(cr, c + 8, c + 8);
        cairo_line_to(cr, MarkerSize - 3, MarkerSize - 3);
        paint::colour(cr, { 0.35, 0.2, 0.1, 1 });
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        cairo_arc(cr, c, c, 13, 0, 2 * Pi);
        paint::radialGradient(cr, c - 4, c - 4, 14, { 0.95, 0.98, 1, 0.9 }, { 0.55, 0.75, 0.9, 0.8 });
        cairo_fill_preserve(cr);
        paint::colour(cr, { 0.7, 0.15, 0.1, 1 });
        cairo_set_line_width(cr, 3.5);
        cairo_stroke(cr);
        ok = m_writer.writePng(marker, "map_eyespy.png") && ok;
        addTexture(fragment, "map_eyespy_tex", "map_eyespy.png");
    }
    return ok;
}

bool RouteBaker::bakeHomecoming(std::string& fragment)
{
    Canvas sea(800, 600);
    cairo_t* cr = sea.cr();
    // The gradient spans the full height, but the sea covers it from y 150, so the sky shows just
    // its first quarter.
    paint::verticalGradient(cr, 0, 600, { 0.98, 0.72, 0.45, 1 }, { 0.2, 0.35, 0.55, 1 });
    cairo_paint(cr);
    // The evening sun low over the water, and the sea from the horizon down.
    cairo_arc(cr, 640, 130, 46, 0, 2 * Pi);
    paint::colour(cr, { 1, 0.9, 0.6, 1 });
    cairo_fill(cr);
    // The sun reaches down to y 176; painting the sea after it cuts it off at the horizon.
    cairo_rectangle(cr, 0, 150, 800, 450);
    paint::verticalGradient(cr, 150, 600, { 0.45, 0.55, 0.7, 1 }, { 0.1, 0.25, 0.42, 1 });
    cairo_fill(cr);
    unsigned seed = 5;
    paint::colour(cr, { 1, 0.9, 0.75, 0.35 });
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 90; ++i) {
        const double x = randomUnit(seed) * 800;
        const double y = 160 + randomUnit(seed) * 440;
        // Ripples widen towards the viewer: 8.5 pixels at y 160 and 30.5 at y 600.
        const double w = 8 + (y - 150) / 20;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + w / 3, y - 3, x + 2 * w / 3, y - 3, x + w, y);
        cairo_stroke(cr);
    }
    // The home harbour at the journey's end: a quay, houses and a lighthouse on the right.
    cairo_move_to(cr, 800, 230);
    cairo_curve_to(cr, 720, 240, 690, 300, 700, 360);
    cairo_curve_to(cr, 690, 420, 700, 470, 800, 480);
    cairo_close_path(cr);
    paint::colour(cr, { 0.35, 0.42, 0.25, 1 });
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        const double x = 716 + i * 20, y = 300 + (i % 2) * 22;
        cairo_rectangle(cr, x, y, 16, 18);
        paint::colour(cr, i % 2 ? Colour { 0.92, 0.86, 0.7, 1 } : Colour { 0.85, 0.6, 0.45, 1 });
        cairo_fill(cr);
        cairo_move_to(cr, x - 2, y);
        cairo_line_to(cr, x + 8, y - 10);
        cairo_line_to(cr, x + 18, y);
        paint::colour(cr, { 0.6, 0.2, 0.15, 1 });
        cairo_fill(cr);
        cairo_rectangle(cr, x + 6, y + 6, 4, 5);
        paint::colour(cr, { 1, 0.85, 0.4, 1 });
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 736, 360, 12, 50);
    paint::colour(cr, { 0.95, 0.95, 0.92, 1 });
    cairo_fill(cr);
    cairo_rectangle(cr, 736, 372, 12, 10);
    paint::colour(cr, { 0.8, 0.15, 0.12, 1 });
    cairo_fill(cr);
    cairo_rectangle(cr, 640, 440, 70, 8);
    paint::colour(cr, { 0.4, 0.26, 0.14, 1 });
    cairo_fill(cr);
    // The way the ship sails: dots along the waypoints, where the hull's middle passes.
    for (const auto& waypoint : SailWaypoints) {
        cairo_arc(cr, waypoint.x, waypoint.y + 12, 3, 0, 2 * Pi);
        paint::colour(cr, { 1, 0.95, 0.8, 0.6 });
        cairo_fill(cr);
    }
    bool ok = m_writer.writeJpeg(sea, "home_sea.jpg");
    addTexture(fragment, "home_sea_tex", "home_sea.jpg");

    // The ship, 120 x 90; the game puts its top left 60 and 70 pixels up and left of each
    // waypoint, so the hull's middle sails along them.
    Canvas ship(120, 90);
    // The ship is a picture of its own so that it can move over the sea. Its x of 60 is the middle
    // of the 120 pixel canvas and matches the game's offset to the left; change the two together.
    paintShip(ship.cr(), 60, 74, 0.95);
    ok = m_writer.writePng(ship, "home_ship.png") && ok;
    addTexture(fragment, "home_ship_tex", "home_ship.png");
    return ok;
}

}
