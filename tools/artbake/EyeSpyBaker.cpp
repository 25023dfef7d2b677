/*
 * Bakes hide-and-seek scenes from a description into pictures plus one document that places them.
 * For a scene, the sets are read first, then the scenery is painted, objects are drawn and
 * scattered without overlap, and some get a cover over one side. A cover is merged into the scene
 * picture and the same shape is cut out of the object's own picture, so the object still looks
 * half hidden when laid over the scene. One random generator, seeded per scene, runs through these
 * steps in order, so an extra or missing draw changes whatever is drawn after it.
 */
#include "EyeSpyBaker.h"

#include "Canvas.h"
#include "EyeSpyCovers.h"
#include "EyeSpyEffects.h"
#include "EyeSpyScenery.h"
#include "EyeSpyShapes.h"
#include "ImageWriter.h"
#include "XmlText.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

namespace quillory {

namespace {

constexpr double Pi = 3.14159265358979;
// The picture fills the screen above the eye spy panel.
constexpr int PictureWidth = 800;
constexpr int PictureHeight = 470;
// Objects stay at least this many pixels away from the picture's edges.
constexpr int Border = 8;
// Free pixels kept between any two objects, so that no two can touch.
constexpr int ObjectGap = 4;
// The row the list of a page is laid out in, and the size of one set's name cell.
constexpr int SetWidth = 124;
constexpr int SetHeight = 34;
constexpr int SetRowY = 480;
// A covered object keeps at least this share of its drawn pixels in sight.
constexpr double LeastVisibleShare = 0.6;

// A pixel rectangle covering columns x to x + w - 1 and rows y to y + h - 1.
struct Box {
    int x { 0 };
    int y { 0 };
    int w { 0 };
    int h { 0 };
    bool touches(const Box& o, int gap) const
    {
        // Strict comparisons let boxes stand exactly `gap` apart: with x = 0, w = 10 and a gap of
        // 4, a neighbour at 14 is free of it and one at 13 touches.
        return x < o.x + o.w + gap && o.x < x + w + gap && y < o.y + o.h + gap && o.y < y + h + gap;
    }
};

struct SetDescription {
    std::string shape;
    int count { 1 };
    // Kept as one text with its commas and written out as the set's itemnamelist; it is not split
    // here.
    std::string names;
};

struct Placed {
    std::string id;
    Box box;
    std::unique_ptr<Canvas> picture;
    // Counted before any cover is applied, contact shadow included, so it stays the full amount
    // against which the visible share is measured.
    int drawnPixels { 0 };
};

double uniform(std::mt19937& rng, double low, double high)
{
    // The generator's sequence is fixed by the C++ standard but this distribution's arithmetic is
    // not, so the same seed may give another layout with another standard library.
    return std::uniform_real_distribution<double>(low, high)(rng);
}

uint8_t alphaAt(const Canvas& canvas, int x, int y)
{
    const uint8_t* data = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    // An ARGB32 pixel is one native-endian 32-bit word with alpha in its top byte. The stride is
    // in bytes, hence the row is found before the cast. Callers flush the surface first and keep x
    // and y inside it.
    return reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x] >> 24;
}

int countDrawn(const Canvas& canvas)
{
    cairo_surface_flush(canvas.surface());
    int drawn = 0;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            drawn += alphaAt(canvas, x, y) > 0 ? 1 : 0;
    return drawn;
}

// "key 3 Key,2 Keys,3 Keys": the drawing, how many objects, the name list.
bool parseSet(const std::string& line, SetDescription& set)
{
    std::istringstream in(line);
    // The shape is a single word, while the names take the rest of the line and may contain
    // spaces. A count below 1 or a missing name list makes the line unreadable.
    if (!(in >> set.shape >> set.count) || set.count < 1)
        return false;
    std::getline(in >> std::ws, set.names);
    return !set.names.empty();
}

// One object drawn at `size` pixels and `degrees`, in the scene's light, with its soft
// contact shadow; cropped to what it covers.
std::unique_ptr<Canvas> drawObject(const std::string& shape, double size, double degrees, const Colour& light)
{
    // A square's diagonal is 1.414 times its side, so 1.5 times the size holds it at any turn; the
    // 10 extra pixels leave room for the shadow. Size 64 gives a layer of 106 pixels.
    const int side = static_cast<int>(std::ceil(size * 1.5)) + 10;
    Canvas layer(side, side);
    cairo_t* cr = layer.cr();
    cairo_translate(cr, side / 2.0, side / 2.0);
    cairo_rotate(cr, degrees * Pi / 180.0);
    cairo_scale(cr, size, size);
    eyespy::drawShape(cr, shape);
    // Back to plain pixels: the shading and the shadow's offset must not turn with the object, or
    // the light would come from a different side for each one.
    cairo_identity_matrix(cr);
    // The scene's light from the top left, its shade to the bottom right.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_pattern_t* shading = cairo_pattern_create_linear(0, 0, side, side);
    cairo_pattern_add_color_stop_rgba(shading, 0, light.r, light.g, light.b, 0.28);
    cairo_pattern_add_color_stop_rgba(shading, 0.5, light.r, light.g, light.b, 0.0);
    cairo_pattern_add_color_stop_rgba(shading, 1, 0, 0, 0, 0.3);
    cairo_set_source(cr, shading);
    cairo_paint(cr);
    cairo_pattern_destroy(shading);

    Canvas shadow(side, side);
    cairo_set_source_rgba(shadow.cr(), 0.05, 0.03, 0.02, 0.4);
    // The layer's alpha serves as the stencil, so the shadow has the object's own silhouette.
    cairo_mask_surface(shadow.cr(), layer.surface(), 0, 0);
    shadow.blur(2);
    // The object is already on the layer, so the shadow has to be slipped underneath it.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_surface(cr, shadow.surface(), 2, 3);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_surface_flush(layer.surface());

    int left = side, top = side, right = -1, bottom = -1;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            if (alphaAt(layer, x, y) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // No pixel passed the threshold, which is also what a shape that draws nothing leads to; the
    // caller reports the null as a missing drawing.
    if (right < 0)
        return nullptr;
    // Both bounds are inclusive, hence the 1: columns 10 to 40 make a width of 31.
    auto cropped = std::make_unique<Canvas>(right - left + 1, bottom - top + 1);
    cairo_set_source_surface(cropped->cr(), layer.surface(), -left, -top);
    cairo_paint(cropped->cr());
    // Faint fringe pixels would make clicks land on nothing visible: drop them.
    cairo_surface_flush(cropped->surface());
    uint8_t* data = cairo_image_surface_get_data(cropped->surface());
    const int stride = cairo_image_surface_get_stride(cropped->surface());
    for (int y = 0; y < cropped->height(); ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < cropped->width(); ++x)
            if ((row[x] >> 24) <= 8)
                row[x] = 0;
    }
    // cairo has to be told that the pixels were changed behind its back before it uses the surface
    // again.
    cairo_surface_mark_dirty(cropped->surface());
    return cropped;
}

// Takes away from `object` what the cover layer hides of it.
void maskByCover(Canvas& object, const Box& box, const Canvas& cover)
{
    cairo_surface_flush(object.surface());
    cairo_surface_flush(cover.surface());
    uint8_t* data = cairo_image_surface_get_data(object.surface());
    const int stride = cairo_image_surface_get_stride(object.surface());
    for (int y = 0; y < box.h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < box.w; ++x) {
            const uint32_t keep = 255 - alphaAt(cover, box.x + x, box.y + y);
            if (keep == 255)
                continue;
            uint32_t pixel = row[x];
            uint32_t out = 0;
            // Colours are premultiplied, so all four channels shrink by the same factor. An alpha
            // of 200 under a cover of alpha 155 keeps 200 * 100 / 255 = 78; a result of 8 or less
            // is cleared, as in drawObject.
            for (int shift = 0; shift < 32; shift += 8) {
                uint32_t channel = ((pixel >> shift) & 0xFF) * keep / 255;
                out |= channel << shift;
            }
            row[x] = (out >> 24) <= 8 ? 0 : out;
        }
    }
    cairo_surface_mark_dirty(object.surface());
}

}

// All three arguments are held by reference and must outlive the baker.
EyeSpyBaker::EyeSpyBaker(const Description& description, const std::string& fontFragment, ImageWriter& writer)
    : m_description(description)
    , m_fontFragment(fontFragment)
    , m_writer(writer)
{
}

bool EyeSpyBaker::bakeAll(std::string& fragment)
{
    bool ok = bakeEffects(fragment);
    int index = 0;
    // Scenes are numbered from 1 in the order the file names them, so reordering sections renames
    // their output. A failed scene does not stop the later ones, because bakeScene stands before
    // `&& ok`.
    for (const std::string& section : m_description.sectionsWithPrefix("scene."))
        ok = bakeScene(section, ++index) && ok;
    return ok;
}

bool EyeSpyBaker::bakeEffects(std::string& fragment)
{
    using namespace eyespy;
    // A sheet holds its frames side by side in one row. The found sheet is written here too, but
    // its texture is declared by the scene documents and not in the fragment.
    Canvas found(FoundFrame * FoundFrames, FoundFrame);
    paintFoundEffect(found);
    Canvas miss(MissFrame * MissFrames, MissFrame);
    paintMissEffect(miss);
    Canvas hint(HintFrame * HintFrames, HintFrame);
    paintHintEffect(hint);
    bool ok = m_writer.writePng(found, "spy_found.png");
    ok = m_writer.writePng(miss, "spy_miss.png") && ok;
    ok = m_writer.writePng(hint, "spy_hint.png") && ok;
    char text[512];
    std::snprintf(text, sizeof text,
        "<texture id=\"spy_hint_tex\" uri=\"spy_hint.png\"/>\n"
        "<texture id=\"spy_miss_tex\" uri=\"spy_miss.png\"/>\n"
        "<!-- <kx:eyespyanimation w=\"%d\" h=\"%d\" framew=\"%d\" frameh=\"%d\" tex=\"spy_hint_tex\"/> -->\n"
        "<!-- <kx:eyespyanimation w=\"%d\" h=\"%d\" framew=\"%d\" frameh=\"%d\" tex=\"spy_miss_tex\"/> -->\n",
        HintFrame, HintFrame, HintFrame, HintFrame, MissFrame, MissFrame, MissFrame, MissFrame);
    fragment += text;
    return ok;
}

std::string EyeSpyBaker::fontDeclaration(const std::string& fontId) const
{
    // The texture line of the font, the font line and its kerning pairs, up to the next
    // texture of the fragment.
    const std::string start = "<texture id=\"" + fontId + "_tex\"";
    // The search text ends with the closing quote, so an id that merely begins like another one
    // cannot match. An unknown font yields an empty text, and the scene is then written without a
    // font declaration.
    size_t from = m_fontFragment.find(start);
    if (from == std::string::npos)
        return {};
    size_t to = m_fontFragment.find("<texture ", from + start.size());
    return m_fontFragment.substr(from, to == std::string::npos ? std::string::npos : to - from);
}

// An unreadable set, an unknown kind, a shape without a drawing or a lack of room ends the scene
// before any of its files is written.
bool EyeSpyBaker::bakeScene(const std::string& section, int sceneIndex)
{
    const std::string name = "ispy" + std::to_string(sceneIndex);
    const std::string kind = m_description.text(section, "kind");
    const std::string fontId = m_description.text(section, "font", "fnt_body");
    const Colour light = m_description.colour(section, "light", { 1, 0.95, 0.85, 1 });
    // A generator per scene keeps one scene's layout independent of the others; without a seed in
    // the description the scene's number is used.
    std::mt19937 rng(static_cast<uint32_t>(m_description.integer(section, "seed", sceneIndex)));

    std::vector<SetDescription> sets;
    // Numbers may be skipped, and sets come out in the order of their numbers, not of their lines
    // in the file.
    for (int i = 1; i <= 99; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "set%02d", i);
        if (!m_description.has(section, key))
            continue;
        SetDescription set;
        if (!parseSet(m_description.text(section, key), set)) {
            std::fprintf(stderr, "quillory-bake-art: %s %s: cannot read \"%s\"\n", section.c_str(), key,
                m_description.text(section, key).c_str());
            return false;
        }
        sets.push_back(set);
    }

    Canvas scenery(PictureWidth, PictureHeight);
    if (!eyespy::paintScenery(scenery, kind, rng)) {
        std::fprintf(stderr, "quillory-bake-art: %s: unknown scene kind \"%s\"\n", section.c_str(), kind.c_str());
        return false;
    }

    // Objects: a size from small to large, a turn for some, a free place for each.
    std::vector<Placed> placed;
    // Runs parallel to `sets` and holds indices into `placed`; pointers would break when that
    // vector grows and moves its elements.
    std::vector<std::vector<int>> setObjects;
    for (const SetDescription& set : sets) {
        setObjects.emplace_back();
        for (int k = 0; k < set.count; ++k) {
            const double size = uniform(rng, 18, 64);
            // About four in ten objects may turn up to 50 degrees either way; the rest tilt by at
            // most 8.
            const double turn = uniform(rng, 0, 1) < 0.4 ? uniform(rng, -50, 50) : uniform(rng, -8, 8);
            std::unique_ptr<Canvas> picture = drawObject(set.shape, size, turn, light);
            if (!picture) {
                std::fprintf(stderr, "quillory-bake-art: %s: no drawing \"%s\"\n", section.c_str(), set.shape.c_str());
                return false;
            }
            Box box { 0, 0, picture->width(), picture->height() };
            bool free = false;
            // Places are tried at random and objects already placed never move, so the tries are
            // limited in case the picture is too full. A box 30 wide gets an x from 8 up to, but
            // not including, 762.
            for (int attempt = 0; attempt < 4000 && !free; ++attempt) {
                box.x = static_cast<int>(uniform(rng, Border, PictureWidth - Border - box.w));
                box.y = static_cast<int>(uniform(rng, Border, PictureHeight - Border - box.h));
                free = std::none_of(placed.begin(), placed.end(),
                    [&](const Placed& other) { return box.touches(other.box, ObjectGap); });
            }
            if (!free) {
                std::fprintf(stderr, "quillory-bake-art: %s: no room for a \"%s\"\n", section.c_str(), set.shape.c_str());
                return false;
            }
            Placed object;
            object.id = name + "_o" + std::to_string(placed.size() + 1);
            object.box = box;
            // Must happen before the picture is moved into the object, which leaves the local
            // pointer null.
            object.drawnPixels = countDrawn(*picture);
            object.picture = std::move(picture);
            // The size before push_back is the index the object is about to get; its id counts
            // from 1 instead.
            setObjects.back().push_back(static_cast<int>(placed.size()));
            placed.push_back(std::move(object));
        }
    }

    // Covers: a piece of the scene over one side of some objects, never reaching another
    // object, and never hiding more than the object can spare.
    Canvas covers(PictureWidth, PictureHeight);
    // Passed on to paintCover, which then uses planks and crates in a cabin, so that no cover can
    // be mistaken for a book to find.
    const bool booksToFind = std::any_of(sets.begin(), sets.end(),
        [](const SetDescription& set) { return set.shape == "book"; });
    for (Placed& object : placed) {
        if (uniform(rng, 0, 1) > 0.28)
            continue;
        const Box& b = object.box;
        // 0 is left, 1 right, 2 top and 3 bottom.
        const int side = static_cast<int>(uniform(rng, 0, 4));
        const double share = uniform(rng, 0.25, 0.4);
        const int reach = static_cast<int>(uniform(rng, 6, 14));
        // The cover reaches outward by `reach`, inward by `share` of the object, and 3 pixels past
        // both ends. With x = 100, w = 40, share 0.3 and reach 10, a left cover spans 90 to 112
        // and hides the first 12 columns.
        Box cover;
        if (side == 0)
            cover = { b.x - reach, b.y - 3, reach + static_cast<int>(b.w * share), b.h + 6 };
        else if (side == 1)
            cover = { b.x + b.w - static_cast<int>(b.w * share), b.y - 3, reach + static_cast<int>(b.w * share), b.h + 6 };
        else if (side == 2)
            cover = { b.x - 3, b.y - reach, b.w + 6, reach + static_cast<int>(b.h * share) };
        else
            cover = { b.x - 3, b.y + b.h - static_cast<int>(b.h * share), b.w + 6, reach + static_cast<int>(b.h * share) };
        if (cover.x < 0 || cover.y < 0 || cover.x + cover.w > PictureWidth || cover.y + cover.h > PictureHeight)
            continue;
        // Objects may stand only 4 pixels apart, so a reach of 6 or more can run into a neighbour;
        // such a cover is dropped rather than shortened.
        const bool clear = std::none_of(placed.begin(), placed.end(), [&](const Placed& other) {
            return &other != &object && cover.touches(other.box, 2);
        });
        if (!clear)
            continue;
        // Painted on a layer of its own, so a rejected cover leaves no trace in the picture,
        // though the numbers it drew from `rng` are used up.
        Canvas trial(PictureWidth, PictureHeight);
        eyespy::paintCover(trial.cr(), kind, cover.x, cover.y, cover.w, cover.h, light, booksToFind, rng);
        Canvas masked(b.w, b.h);
        cairo_set_source_surface(masked.cr(), object.picture->surface(), 0, 0);
        cairo_paint(masked.cr());
        maskByCover(masked, b, trial);
        // With 1000 drawn pixels at least 600 must remain. A half-transparent remainder still
        // counts as a visible pixel.
        if (countDrawn(masked) < LeastVisibleShare * object.drawnPixels)
            continue;
        covers.draw(trial, 0, 0);
        // Cutting with this one cover is enough, since covers accepted for other objects keep
        // clear of this box.
        maskByCover(*object.picture, b, trial);
    }
    scenery.draw(covers, 0, 0);
    scenery.flattenOnto({ 0, 0, 0, 1 });

    bool ok = m_writer.writeJpeg(scenery, name + "_scene.jpg", 92);
    for (const Placed& object : placed)
        ok = m_writer.writePng(*object.picture, object.id + ".png") && ok;

    std::string doc = "<?xml version=\"1.0\"?>\n<!-- " + m_description.text(section, "title")
        + ": generated by quillory-bake-art from data/art/eyespy.txt -->\n<xui>\n";
    char line[512];
    std::snprintf(line, sizeof line, "<kx:eyespyobjects x=\"0\" y=\"0\" w=\"%d\" h=\"%d\">\n", PictureWidth,
        PictureHeight);
    doc += line;
    doc += fontDeclaration(fontId);
    // The scene's pictures are decoded while its document loads, with the stage: left for
    // their first use, they would all be decoded in the one frame that first draws the
    // scene, as its fade in begins.
    doc += "<texture id=\"" + name + "_scene_tex\" uri=\"" + name + "_scene.jpg\" defer=\"false\"/>\n";
    doc += "<texture id=\"spy_found_tex\" uri=\"spy_found.png\" defer=\"false\"/>\n";
    for (const Placed& object : placed)
        doc += "<texture id=\"" + object.id + "_tex\" uri=\"" + object.id + ".png\" defer=\"false\"/>\n";
    std::snprintf(line, sizeof line, "<kx:container x=\"0\" y=\"0\" w=\"%d\" h=\"%d\">\n", PictureWidth, PictureHeight);
    doc += line;
    std::snprintf(line, sizeof line, "  <image x=\"0\" y=\"0\" w=\"%d\" h=\"%d\" tex=\"%s_scene_tex\"/>\n",
        PictureWidth, PictureHeight, name.c_str());
    doc += line;
    // Every object starts hidden: the page shows those of its sets.
    for (const Placed& object : placed) {
        // Covering clears pixels but keeps the picture's size, so the box from the placement still
        // fits the PNG.
        std::snprintf(line, sizeof line,
            "  <kx:eyespyimage id=\"%s\" x=\"%d\" y=\"%d\" w=\"%d\" h=\"%d\" tex=\"%s_tex\" drawnpixels=\"%d\" "
            "flags=\"traverse\"/>\n",
            object.id.c_str(), object.box.x, object.box.y, object.box.w, object.box.h, object.id.c_str(),
            object.drawnPixels);
        doc += line;
    }
    std::snprintf(line, sizeof line,
        "  <kx:eyespyanimation x=\"0\" y=\"0\" w=\"%d\" h=\"%d\" framew=\"%d\" frameh=\"%d\" tex=\"spy_found_tex\" "
        "flags=\"traverse\"/>\n",
        eyespy::FoundFrame, eyespy::FoundFrame, eyespy::FoundFrame, eyespy::FoundFrame);
    doc += line;
    doc += "</kx:container>\n</kx:eyespyobjects>\n";
    doc += "<kx:eyespyplaylist x=\"0\" y=\"0\" w=\"800\" h=\"600\">\n";
    for (size_t i = 0; i < sets.size(); ++i) {
        std::string ids;
        // Gives a list such as "ispy1_o1,ispy1_o2", matching the ids of the images above.
        for (int index : setObjects[i])
            ids += (ids.empty() ? "" : ",") + placed[static_cast<size_t>(index)].id;
        std::snprintf(line, sizeof line,
            "  <kx:eyespyset x=\"17\" y=\"%d\" w=\"%d\" h=\"%d\" font=\"%s\" itemnamelist=\"%s\" objects=\"%s\" "
            "flags=\"traverse\"/>\n",
            SetRowY, SetWidth, SetHeight, fontId.c_str(), xmlEscaped(sets[i].names).c_str(), ids.c_str());
        doc += line;
    }
    doc += "</kx:eyespyplaylist>\n</xui>\n";
    // The document is written even if a picture failed, and the earlier failure is still returned.
    return m_writer.writeText(doc, name + ".kxl") && ok;
}

}
