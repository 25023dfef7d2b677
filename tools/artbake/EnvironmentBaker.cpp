/*
 * Bakes three pictures per "chapter." section, a table background, a felt plate and a card back,
 * and writes the markup that ties them together. bakeAll numbers the sections from 0 in file
 * order, and that number links the file names, the texture ids and the position in the
 * environments element. It calls bakeChapter for the pictures, which hands the plate to bakePlate.
 * Moving a section in the description therefore renames the files of the chapters after it.
 */
#include "EnvironmentBaker.h"

#include "CardBody.h"
#include "CardDesign.h"
#include "Landscape.h"
#include "TableTexture.h"

#include <cmath>

namespace quillory {

EnvironmentBaker::EnvironmentBaker(const Description& chapters, ImageWriter& writer)
    : m_chapters(chapters)
    , m_writer(writer)
{
}

bool EnvironmentBaker::bakeAll(std::string& fragment)
{
    bool ok = true;
    auto sections = m_chapters.sectionsWithPrefix("chapter.");
    std::string environments;
    for (size_t i = 0; i < sections.size(); ++i) {
        int n = static_cast<int>(i);
        // Baking comes first in the expression, so one failed chapter does not stop the rest; the
        // markup is added either way.
        ok = bakeChapter(sections[i], n) && ok;
        std::string env = "env" + std::to_string(n);
        fragment += "<!-- Chapter " + std::to_string(n) + ": " + m_chapters.text(sections[i], "name") + " -->\n";
        // A chapter's table background and plate are the largest pictures of the pack; they
        // are decoded when the chapter is first dressed, not while the document loads.
        fragment += "<texture id=\"" + env + "_back_tex\" uri=\"" + env + "_back.jpg\" defer=\"true\"/>\n";
        fragment += "<texture id=\"" + env + "_plate_tex\" uri=\"" + env + "_plate.png\" defer=\"true\"/>\n";
        fragment += "<texture id=\"" + env + "_cardback_tex\" uri=\"" + env + "_cardback.png\"/>\n";
        // Gathered apart from the fragment because these lines belong inside the one element that
        // is written after the loop.
        environments += "  <kx:environment texback=\"" + env + "_back_tex\" texplate=\"" + env
            + "_plate_tex\" texcardback=\"" + env + "_cardback_tex\"/>\n";
    }
    fragment += "<!-- backimage, plateimage and cardset name the card screen's background image, its plate\n"
                "     image and the card set the chapters dress; rename them to the document's ids. -->\n";
    fragment += "<kx:environments id=\"environments\" backimage=\"cardscreen_back\" plateimage=\"cardscreen_plate\" "
                "cardset=\"cardset_classic\">\n"
        + environments + "</kx:environments>\n";
    return ok;
}

bool EnvironmentBaker::bakeChapter(const std::string& section, int number)
{
    std::string env = "env" + std::to_string(number);
    Canvas back(800, 600);
    Landscape(m_chapters, section).paint(back);
    // JPEG has no alpha channel, so the picture is laid on opaque black before it is written.
    back.flattenOnto({ 0, 0, 0, 1 });
    bool ok = m_writer.writeJpeg(back, env + "_back.jpg");
    ok = bakePlate(section, env + "_plate.png", number) && ok;

    Canvas cardBack(CardWidth, CardHeight);
    // The three colours have no fallback of their own, so a missing one comes out as opaque black.
    card::paintBack(cardBack, 0, 0, m_chapters.colour(section, "back_a"), m_chapters.colour(section, "back_b"),
        m_chapters.colour(section, "back_trim"), m_chapters.text(section, "back_motif", "lattice"));
    return m_writer.writePng(cardBack, env + "_cardback.png") && ok;
}

bool EnvironmentBaker::bakePlate(const std::string& section, const std::string& file, int number)
{
    // The felt the cards lie on: a rounded panel with a soft drop shadow inside the
    // picture's bounds, the chapter's own table texture and frame. The felt is
    // translucent, clearest in the middle, so the chapter's landscape shows through
    // wherever no card lies.
    Canvas plate(PlateImageWidth, PlateImageHeight);
    cairo_t* cr = plate.cr();
    Colour felt = m_chapters.colour(section, "felt", { 0.15, 0.4, 0.25, 1 });
    Colour trim = m_chapters.colour(section, "felt_trim", { 0.85, 0.7, 0.4, 1 });
    Colour weave = m_chapters.colour(section, "felt_pattern_colour", { 1, 1, 1, 0.06 });
    double alpha = m_chapters.number(section, "felt_alpha", 0.86);
    // Without its own value the middle is as opaque as the rim, and the felt has one even
    // translucency.
    double middleAlpha = m_chapters.number(section, "felt_middle_alpha", alpha);
    std::string pattern = m_chapters.text(section, "felt_pattern", "weave");
    std::string frame = m_chapters.text(section, "felt_frame", "gilded");
    // The panel is 744 x 440 and leaves 8 pixels at each side, 6 above and 10 below, with the
    // extra room on the side to which the shadow falls.
    double x = 8, y = 6, w = PlateImageWidth - 16, h = PlateImageHeight - 16;
    paint::roundedRect(cr, x, y, w, h, 18);
    paint::softShadow(plate, 0, 4, 4, { 0, 0, 0, 0.45 });
    // Drops the outline left from the shadow so that the frame, drawn later in this context, does
    // not inherit it.
    cairo_new_path(cr);

    // The felt is built on its own canvas so that ground and texture share one rounded clip, and
    // is then laid over the shadow as a whole.
    Canvas body(PlateImageWidth, PlateImageHeight);
    cairo_t* b = body.cr();
    paint::roundedRect(b, x, y, w, h, 18);
    cairo_clip(b);
    // The felt's colour fades from the rim (alpha) to the middle (middleAlpha).
    cairo_pattern_t* ground = cairo_pattern_create_radial(x + w / 2, y + h * 0.45, 0, x + w / 2, y + h * 0.45, w * 0.62);
    Colour inner = felt.lighter(0.12);
    Colour outer = felt.darker(0.3);
    cairo_pattern_add_color_stop_rgba(ground, 0, inner.r, inner.g, inner.b, middleAlpha);
    // With a rim alpha of 0.86 and a middle of 0.5 this stop gets 0.68. The radius is about 461
    // pixels and the farthest corner about 444 away, so the fade spans nearly the whole panel.
    cairo_pattern_add_color_stop_rgba(ground, 0.55, felt.r, felt.g, felt.b, (middleAlpha + alpha) / 2);
    cairo_pattern_add_color_stop_rgba(ground, 1, outer.r, outer.g, outer.b, alpha);
    cairo_set_source(b, ground);
    // The context holds its own reference to the pattern from here on.
    cairo_pattern_destroy(ground);
    cairo_paint(b);
    paint::tableTexture(b, pattern, x, y, w, h, weave, static_cast<unsigned>(number + 1));
    cairo_reset_clip(b);
    plate.draw(body, 0, 0);

    // Drawn last and outside the felt's clip, so the frame covers the felt's edge and may reach
    // past it.
    paint::tableFrame(cr, frame, x, y, w, h, trim);
    return m_writer.writePng(plate, file);
}

}
