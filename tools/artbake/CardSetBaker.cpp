/*
 * Runs the bakers over each design section and writes the markup that describes the resulting
 * pictures. A table of slots pairs each card set attribute with a file suffix; the texture ids,
 * the file names and the references in the card set element are built from that same suffix, so
 * they agree with each other. The bakers write the files under names of their own, so a suffix
 * changed here must be changed there as well.
 */
#include "CardSetBaker.h"

#include "CardDesign.h"
#include "CardFaceBaker.h"
#include "FacePictureBaker.h"
#include "PipFaceBaker.h"
#include "PlateBaker.h"
#include "TrickCardBaker.h"

#include <cstdio>

namespace quillory {

namespace {

// The card set's texture attributes and the file each one names, in slot order.
struct TextureSlot {
    const char* attribute;
    // Joined to the design's prefix: with prefix "ruby", "back" gives the file "ruby_back.png" and
    // the texture id "ruby_back_tex".
    const char* suffix;
};

const TextureSlot slots[] = {
    { "texback", "back" }, { "texfront", "front" }, { "texhover", "hover" }, { "texselect", "select" },
    { "texjack", "jack" }, { "texqueen", "queen" }, { "texking", "king" }, { "texvalues", "values" },
    { "texsuits", "suits" }, { "texpips", "pips" }, { "texjoker", "joker" }, { "texjokerselect", "jokerselect" }, { "texkey", "key" },
    { "texkeyselect", "keyselect" }, { "texkeyback", "keyback" }, { "texlock", "lock" },
    { "texkeylockanim", "keylockanim" }, { "texmagnet", "magnet" }, { "texmagnetselect", "magnetselect" },
    { "texpileplate", "pileplate" }, { "texreserveplate", "reserveplate" }, { "texundoplate", "undoplate" },
    { "texundobar", "undobar" },
};

}

// Holds references only; the three objects have to live until bakeAll returns.
CardSetBaker::CardSetBaker(const Description& designs, FontLibrary& fonts, ImageWriter& writer)
    : m_designs(designs)
    , m_fonts(fonts)
    , m_writer(writer)
{
}

bool CardSetBaker::bakeAll(std::string& fragment)
{
    bool ok = true;
    for (const auto& section : m_designs.sectionsWithPrefix("design.")) {
        CardDesign design = CardDesign::read(m_designs, section);
        // The baker is called before ok is looked at, so one failed picture does not stop the
        // remaining pictures or designs. The markup is appended in either case, so the fragment is
        // complete only if the result is true.
        ok = CardFaceBaker(design, m_fonts, m_writer).bake() && ok;
        ok = FacePictureBaker(design, m_writer).bake() && ok;
        ok = PipFaceBaker(design, m_writer).bake() && ok;
        ok = TrickCardBaker(design, m_fonts, m_writer).bake() && ok;
        ok = PlateBaker(design, m_writer).bake() && ok;

        fragment += "<!-- Card design \"" + design.name + "\" -->\n";
        for (const auto& slot : slots) {
            fragment += "<texture id=\"" + design.prefix + "_" + slot.suffix + "_tex\" uri=\"" + design.prefix + "_"
                + slot.suffix + ".png\"/>\n";
        }
        // Opens the element and leaves it open: the loop adds one attribute per slot, and the
        // margins text ends it with "/>".
        fragment += "<kx:cardset id=\"" + design.id + "\"";
        for (const auto& slot : slots)
            fragment += std::string("\n    ") + slot.attribute + "=\"" + design.prefix + "_" + slot.suffix + "_tex\"";
        // The fixed text and seven integers of at most 11 characters each stay well below 512, so
        // snprintf does not cut off the closing "/>".
        char margins[512];
        std::snprintf(margins, sizeof margins,
            "\n    leftmargin=\"%d\" topmargin=\"%d\" rightmargin=\"%d\" bottommargin=\"%d\""
            "\n    faceimagetopmargin=\"%d\" undoplateleftmargin=\"%d\" undoplatetopmargin=\"%d\""
            "\n    onesuit=\"false\" higlightCardShowBoth=\"false\"/>\n",
            design.leftMargin, design.topMargin, design.rightMargin, design.bottomMargin, design.faceTopMargin,
            design.undoLeftMargin, design.undoTopMargin);
        fragment += margins;
    }
    return ok;
}

}
