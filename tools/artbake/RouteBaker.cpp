#include "RouteBaker.h"

#include "adventure/MapPoints.h"
#include "adventure/SailWaypoints.h"
#include "adventure/StageRoute.h"

#include <cmath>
#include <vector>

namespace quillory {

namespace {

    constexpr double Pi = 3.14159265358979323846;
    const Colour Parchment { 0.93, 0.86, 0.68, 1 };
    const Colour Ink { 0.33, 0.2, 0.1, 1 };

    struct Point {
        double x;
        double y;
    };

    // Where the trail passes a stage: the middle of a marker standing on its point.
    Point trailPoint(int32_t stage)
    {
        const MapPoint p = pathPoint(stage);
        return { p.x + RouteBaker::MarkerSize / 2.0, p.y + RouteBaker::MarkerSize / 2.0 };
    }

    Point eyeSpyPlace(int32_t stage)
    {
        const MapPoint p = eyeSpyMarkerPoint(stage);
        return { p.x + RouteBaker::MarkerSize / 2.0, p.y + RouteBaker::MarkerSize / 2.0 };
    }

    void addTexture(std::string& fragment, const std::string& id, const std::string& file)
    {
        fragment += "<texture id=\"" + id + "\" uri=\"" + file + "\"/>\n";
    }

    unsigned nextRandom(unsigned& seed)
    {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    }

    double randomUnit(unsigned& seed) { return nextRandom(seed) / 32767.0; }

    // A five-pointed star centred on (x, y), as a path.
    void starPath(cairo_t* cr, double x, double y, double outer, double inner)
    {
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? outer : inner;
            const double a = -Pi / 2 + i * Pi / 5;
            if (i == 0)
                cairo_move_to(cr, x + r * std::cos(a), y + r * std::sin(a));
            else
                cairo_line_to(cr, x + r * std::cos(a), y + r * std::sin(a));
        }
        cairo_close_path(cr);
    }

    // A small sailing ship facing right, its hull's middle at (x, y), `scale` 1 about 100
    // pixels long.
    void paintShip(cairo_t* cr, double x, double y, double scale)
    {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_move_to(cr, -50, -4);
        cairo_line_to(cr, 50, -8);
        cairo_line_to(cr, 36, 14);
        cairo_line_to(cr, -40, 14);
        cairo_close_path(cr);
        paint::verticalGradient(cr, -8, 14, { 0.55, 0.32, 0.16, 1 }, { 0.3, 0.16, 0.08, 1 });
        cairo_fill_preserve(cr);
        paint::colour(cr, { 0.18, 0.1, 0.05, 1 });
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        cairo_rectangle(cr, -2, -70, 4, 66);
        cairo_fill(cr);
        for (int sail = 0; sail < 2; ++sail) {
            const double top = sail == 0 ? -66 : -34;
            cairo_move_to(cr, 3, top);
            cairo_curve_to(cr, 30, top + 6, 34, top + 22, 30, top + 28);
            cairo_line_to(cr, 3, top + 28);
            cairo_close_path(cr);
            paint::colour(cr, { 0.98, 0.95, 0.86, 1 });
            cairo_fill_preserve(cr);
            paint::colour(cr, { 0.55, 0.45, 0.35, 1 });
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
        cairo_move_to(cr, -4, -60);
        cairo_line_to(cr, -34, -6);
        cairo_line_to(cr, -4, -6);
        cairo_close_path(cr);
        paint::colour(cr, { 0.93, 0.88, 0.76, 1 });
        cairo_fill(cr);
        cairo_move_to(cr, 2, -70);
        cairo_line_to(cr, 20, -76);
        cairo_line_to(cr, 2, -80);
        paint::colour(cr, { 0.8, 0.15, 0.12, 1 });
        cairo_fill(cr);
        cairo_restore(cr);
    }

}

RouteBaker::RouteBaker(const Description& chapters, ImageWriter& writer)
    : m_chapters(chapters)
    , m_writer(writer)
{
}

bool RouteBaker::bakeAll(std::string& fragment)
{
    bool ok = bakeMap(fragment);
    ok = bakeMarkers(fragment) && ok;
    ok = bakeClues(fragment) && ok;
    ok = bakeHomecoming(fragment) && ok;
    return ok;
}

bool RouteBaker::bakeMap(std::string& fragment)
{
    constexpr int width = 800;
    constexpr int height = 600;
    // Each chapter's region gathers round the middle of its stages' trail.
    std::vector<Point> centres(12, { 0, 0 });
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
            const double border = second - best;
            if (border < 3)
                colour = edge[nearest].darker(0.35);
            else if (border < 10)
                colour = colour.mixedWith(edge[nearest], 0.5 * (1 - (border - 3) / 7));
            // Below the journey lies the sea the route came by.
            if (y > 500)
                colour = colour.mixedWith({ 0.45, 0.62, 0.72, 1 }, std::fmin(1.0, (y - 500) / 60.0));
            const double grain = 0.02 * std::sin(x * 0.31 + std::sin(y * 0.17) * 3) * std::cos(y * 0.23);
            auto channel = [&](double v) {
                return static_cast<uint32_t>(std::fmax(0, std::fmin(255, (v + grain) * 255)));
            };
            row[x] = 0xff000000u | channel(colour.r) << 16 | channel(colour.g) << 8 | channel(colour.b);
        }
    }
    cairo_surface_mark_dirty(canvas.surface());

    // A few small marks of each region's look: trees, peaks, waves, stars.
    unsigned seed = 41;
    for (int chapter = 0; chapter < 12; ++chapter) {
        const Point c = centres[chapter];
        const Colour ink = edge[chapter].darker(0.45).withAlpha(0.55);
        for (int i = 0; i < 7; ++i) {
            const double x = c.x + (randomUnit(seed) - 0.5) * 120;
            const double y = c.y + (randomUnit(seed) - 0.5) * 80 + 26;
            paint::colour(cr, ink);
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
    cairo_pattern_t* vignette = cairo_pattern_create_radial(400, 300, 250, 400, 300, 520);
    cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(vignette, 1, 0.25, 0.14, 0.05, 0.45);
    cairo_set_source(cr, vignette);
    cairo_fill(cr);
    cairo_pattern_destroy(vignette);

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

bool RouteBaker::bakeClues(std::string& fragment)
{
    // One chart of the way home, 4 x 3 pieces: the coast, the islands, the route and the
    // home harbour. Clue n is the piece in row (n - 1) / 4, column (n - 1) % 4.
    constexpr int columns = 4;
    constexpr int rows = 3;
    const int size = CluePieceSize;
    Canvas chart(size * columns, size * rows);
    cairo_t* cr = chart.cr();
    paint::verticalGradient(cr, 0, size * rows, { 0.55, 0.72, 0.82, 1 }, { 0.38, 0.56, 0.72, 1 });
    cairo_paint(cr);
    // The coast along the top and the right, with the home bay at the bottom right.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 0, 80);
    for (int x = 0; x <= 480; x += 20)
        cairo_line_to(cr, x, 70 + 25 * std::sin(x * 0.03) + (x > 300 ? (x - 300) * 0.3 : 0));
    cairo_line_to(cr, 480, 250);
    cairo_curve_to(cr, 420, 260, 400, 320, 430, 360);
    cairo_line_to(cr, 480, 360);
    cairo_line_to(cr, 480, 0);
    cairo_close_path(cr);
    paint::colour(cr, { 0.83, 0.76, 0.52, 1 });
    cairo_fill_preserve(cr);
    paint::colour(cr, Ink);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Islands, a lighthouse, hills and forests on the land.
    unsigned seed = 7;
    const Point islands[] = { { 80, 200 }, { 200, 280 }, { 330, 170 }, { 150, 130 } };
    for (const Point& p : islands) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_scale(cr, 1.6, 1);
        cairo_arc(cr, 0, 0, 12 + randomUnit(seed) * 8, 0, 2 * Pi);
        cairo_restore(cr);
        paint::colour(cr, { 0.72, 0.78, 0.46, 1 });
        cairo_fill_preserve(cr);
        paint::colour(cr, Ink);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 14; ++i) {
        const double x = 20 + i * 33;
        const double y = 30 + randomUnit(seed) * 20;
        cairo_move_to(cr, x - 10, y + 8);
        cairo_line_to(cr, x, y - 8);
        cairo_line_to(cr, x + 10, y + 8);
        paint::colour(cr, { 0.45, 0.38, 0.22, 1 });
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    }
    cairo_rectangle(cr, 448, 200, 10, 34);
    paint::colour(cr, { 0.9, 0.2, 0.15, 1 });
    cairo_fill(cr);
    // The route home: a dashed red line from the first piece to the bay, and the goal.
    const Point route[] = { { 20, 130 }, { 80, 170 }, { 150, 160 }, { 190, 240 }, { 270, 250 }, { 330, 210 },
        { 380, 250 }, { 400, 320 }, { 445, 335 } };
    const double dashes[] = { 8, 6 };
    cairo_set_dash(cr, dashes, 2, 0);
    for (size_t i = 0; i < sizeof route / sizeof route[0]; ++i) {
        if (i == 0)
            cairo_move_to(cr, route[i].x, route[i].y);
        else
            cairo_line_to(cr, route[i].x, route[i].y);
    }
    paint::colour(cr, { 0.7, 0.1, 0.08, 1 });
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, 435, 325);
    cairo_line_to(cr, 455, 345);
    cairo_move_to(cr, 455, 325);
    cairo_line_to(cr, 435, 345);
    cairo_stroke(cr);
    // A compass rose in the open water of the middle.
    for (int i = 0; i < 8; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 250, 330 - 200);
        cairo_rotate(cr, i * Pi / 4);
        cairo_move_to(cr, 0, i % 2 == 0 ? -26 : -14);
        cairo_line_to(cr, 4, 0);
        cairo_line_to(cr, -4, 0);
        cairo_close_path(cr);
        paint::colour(cr, i == 0 ? Colour { 0.7, 0.1, 0.08, 1 } : Ink);
        cairo_fill(cr);
        cairo_restore(cr);
    }

    bool ok = true;
    for (int clue = 1; clue <= columns * rows; ++clue) {
        const int column = (clue - 1) % columns;
        const int row = (clue - 1) / columns;
        Canvas piece(size, size);
        cairo_t* pc = piece.cr();
        // A torn parchment edge: a wobbly square, with the chart inside it.
        unsigned tear = static_cast<unsigned>(clue * 97);
        const double inset = 6;
        for (int side = 0; side < 4; ++side) {
            for (int step = 0; step < 12; ++step) {
                const double t = step / 12.0;
                const double wobble = (randomUnit(tear) - 0.5) * 4;
                double x = 0, y = 0;
                switch (side) {
                case 0: x = inset + t * (size - 2 * inset); y = inset + wobble; break;
                case 1: x = size - inset + wobble; y = inset + t * (size - 2 * inset); break;
                case 2: x = size - inset - t * (size - 2 * inset); y = size - inset + wobble; break;
                default: x = inset + wobble; y = size - inset - t * (size - 2 * inset); break;
                }
                if (side == 0 && step == 0)
                    cairo_move_to(pc, x, y);
                else
                    cairo_line_to(pc, x, y);
            }
        }
        cairo_close_path(pc);
        paint::softShadow(piece, 1, 2, 3, { 0, 0, 0, 0.55 });
        cairo_save(pc);
        cairo_clip_preserve(pc);
        cairo_set_source_surface(pc, chart.surface(), -column * size, -row * size);
        cairo_paint(pc);
        cairo_restore(pc);
        paint::colour(pc, { 0.45, 0.3, 0.15, 1 });
        cairo_set_line_width(pc, 2);
        cairo_stroke(pc);
        const std::string file = "clue" + std::to_string(clue) + ".png";
        ok = m_writer.writePng(piece, file) && ok;
        addTexture(fragment, "clue" + std::to_string(clue) + "_tex", file);
    }
    return ok;
}

bool RouteBaker::bakeHomecoming(std::string& fragment)
{
    Canvas sea(800, 600);
    cairo_t* cr = sea.cr();
    paint::verticalGradient(cr, 0, 600, { 0.98, 0.72, 0.45, 1 }, { 0.2, 0.35, 0.55, 1 });
    cairo_paint(cr);
    // The evening sun low over the water, and the sea from the horizon down.
    cairo_arc(cr, 640, 130, 46, 0, 2 * Pi);
    paint::colour(cr, { 1, 0.9, 0.6, 1 });
    cairo_fill(cr);
    cairo_rectangle(cr, 0, 150, 800, 450);
    paint::verticalGradient(cr, 150, 600, { 0.45, 0.55, 0.7, 1 }, { 0.1, 0.25, 0.42, 1 });
    cairo_fill(cr);
    unsigned seed = 5;
    paint::colour(cr, { 1, 0.9, 0.75, 0.35 });
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 90; ++i) {
        const double x = randomUnit(seed) * 800;
        const double y = 160 + randomUnit(seed) * 440;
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
    paintShip(ship.cr(), 60, 74, 0.95);
    ok = m_writer.writePng(ship, "home_ship.png") && ok;
    addTexture(fragment, "home_ship_tex", "home_ship.png");
    return ok;
}

}
