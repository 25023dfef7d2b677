#include "EnvironmentBaker.h"

#include "CardBody.h"
#include "CardDesign.h"
#include "Landscape.h"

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
        ok = bakeChapter(sections[i], n) && ok;
        std::string env = "env" + std::to_string(n);
        fragment += "<!-- Chapter " + std::to_string(n) + ": " + m_chapters.text(sections[i], "name") + " -->\n";
        // A chapter's table background and plate are the largest pictures of the pack; they
        // are decoded when the chapter is first dressed, not while the document loads.
        fragment += "<texture id=\"" + env + "_back_tex\" uri=\"" + env + "_back.jpg\" defer=\"true\"/>\n";
        fragment += "<texture id=\"" + env + "_plate_tex\" uri=\"" + env + "_plate.png\" defer=\"true\"/>\n";
        fragment += "<texture id=\"" + env + "_cardback_tex\" uri=\"" + env + "_cardback.png\"/>\n";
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
    back.flattenOnto({ 0, 0, 0, 1 });
    bool ok = m_writer.writeJpeg(back, env + "_back.jpg");
    ok = bakePlate(section, env + "_plate.png") && ok;

    Canvas cardBack(CardWidth, CardHeight);
    card::paintBack(cardBack, 0, 0, m_chapters.colour(section, "back_a"), m_chapters.colour(section, "back_b"),
        m_chapters.colour(section, "back_trim"), m_chapters.text(section, "back_motif", "lattice"));
    return m_writer.writePng(cardBack, env + "_cardback.png") && ok;
}

bool EnvironmentBaker::bakePlate(const std::string& section, const std::string& file)
{
    // The felt the cards lie on: a rounded panel with a soft drop shadow inside the
    // picture's bounds, a gilded trim and a faint woven texture.
    Canvas plate(PlateImageWidth, PlateImageHeight);
    cairo_t* cr = plate.cr();
    Colour felt = m_chapters.colour(section, "felt", { 0.15, 0.4, 0.25, 1 });
    Colour trim = m_chapters.colour(section, "felt_trim", { 0.85, 0.7, 0.4, 1 });
    double alpha = m_chapters.number(section, "felt_alpha", 0.86);
    double x = 8, y = 6, w = PlateImageWidth - 16, h = PlateImageHeight - 16;
    paint::roundedRect(cr, x, y, w, h, 18);
    paint::softShadow(plate, 0, 4, 4, { 0, 0, 0, 0.55 });
    cairo_new_path(cr);

    Canvas body(PlateImageWidth, PlateImageHeight);
    cairo_t* b = body.cr();
    paint::roundedRect(b, x, y, w, h, 18);
    paint::radialGradient(b, x + w / 2, y + h * 0.42, w * 0.62, felt.lighter(0.18), felt.darker(0.3));
    cairo_fill_preserve(b);
    cairo_clip(b);
    cairo_set_line_width(b, 1);
    for (double d = -h; d < w; d += 6) {
        cairo_move_to(b, x + d, y);
        cairo_line_to(b, x + d + h, y + h);
    }
    paint::colour(b, { 1, 1, 1, 0.025 });
    cairo_stroke(b);
    cairo_reset_clip(b);
    plate.draw(body, 0, 0, alpha);

    paint::roundedRect(cr, x + 1, y + 1, w - 2, h - 2, 17);
    cairo_set_line_width(cr, 2.5);
    paint::verticalGradient(cr, y, y + h, trim.lighter(0.35), trim.darker(0.3));
    cairo_stroke(cr);
    paint::roundedRect(cr, x + 8, y + 8, w - 16, h - 16, 11);
    cairo_set_line_width(cr, 1);
    paint::colour(cr, trim.withAlpha(0.45));
    cairo_stroke(cr);
    // Corner ornaments: a small four-petal rosette in each corner of the inner frame.
    for (double cx : { x + 8.0, x + w - 8.0 })
        for (double cy : { y + 8.0, y + h - 8.0 }) {
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            for (int i = 0; i < 4; ++i) {
                cairo_rotate(cr, M_PI / 2);
                cairo_move_to(cr, 0, 0);
                cairo_curve_to(cr, 3, -3, 7, -2, 8, 0);
                cairo_curve_to(cr, 7, 2, 3, 3, 0, 0);
            }
            paint::colour(cr, trim.lighter(0.2));
            cairo_fill(cr);
            cairo_arc(cr, 0, 0, 2.2, 0, 2 * M_PI);
            paint::colour(cr, trim.darker(0.3));
            cairo_fill(cr);
            cairo_restore(cr);
        }
    return m_writer.writePng(plate, file);
}

}
