/*
 * Turns one section of a description into a filled CardDesign. Each field is looked up by its key,
 * with a fallback passed along for a section that leaves the key out, so a short section still
 * gives a complete design. Some fallbacks come from fields read earlier, which fixes the order of
 * those reads.
 */
#include "CardDesign.h"

namespace quillory {

CardDesign CardDesign::read(const Description& d, const std::string& s)
{
    CardDesign design;
    design.name = d.text(s, "name", s);
    // Drops the seven characters of "design." from the section name, so "design.ruby" gives
    // "ruby". substr throws std::out_of_range for a name shorter than seven characters; the
    // callers pass names found with that prefix.
    design.prefix = d.text(s, "prefix", s.substr(7));
    // Built from the prefix set just above, so prefix "ruby" gives "cardset_ruby".
    design.id = d.text(s, "id", "cardset_" + design.prefix);
    design.faceTop = d.colour(s, "face_top", { 1, 1, 0.97, 1 });
    design.faceBottom = d.colour(s, "face_bottom", { 0.94, 0.91, 0.84, 1 });
    design.border = d.colour(s, "border", { 0.35, 0.3, 0.24, 1 });
    design.trim = d.colour(s, "trim", { 0.7, 0.55, 0.25, 1 });
    design.red = d.colour(s, "red", { 0.8, 0.12, 0.2, 1 });
    design.black = d.colour(s, "black", { 0.1, 0.12, 0.18, 1 });
    design.gold = d.colour(s, "gold", { 0.9, 0.7, 0.25, 1 });
    design.hover = d.colour(s, "hover", { 1, 0.85, 0.35, 1 });
    design.select = d.colour(s, "select", { 1, 0.6, 0.1, 1 });
    design.backA = d.colour(s, "back_a", { 0.15, 0.25, 0.5, 1 });
    design.backB = d.colour(s, "back_b", { 0.08, 0.12, 0.3, 1 });
    // Falls back to the gold read above, so gold has to be set first.
    design.backTrim = d.colour(s, "back_trim", design.gold);
    design.backMotif = d.text(s, "back_motif", "lattice");
    design.robeDark = d.colour(s, "robe_dark", { 0.15, 0.25, 0.5, 1 });
    design.robeRed = d.colour(s, "robe_red", { 0.7, 0.12, 0.18, 1 });
    design.skin = d.colour(s, "skin", { 0.98, 0.84, 0.72, 1 });
    design.hair = d.colour(s, "hair", { 0.45, 0.28, 0.12, 1 });
    design.jokerA = d.colour(s, "joker_a", { 0.45, 0.2, 0.6, 1 });
    design.jokerB = d.colour(s, "joker_b", { 0.1, 0.55, 0.55, 1 });
    design.keyCard = d.colour(s, "key_card", { 0.15, 0.3, 0.55, 1 });
    design.lockCard = d.colour(s, "lock_card", { 0.55, 0.15, 0.2, 1 });
    design.magnetCard = d.colour(s, "magnet_card", { 0.2, 0.45, 0.35, 1 });
    design.plate = d.colour(s, "plate", { 0, 0, 0, 0.3 });
    design.plateRim = d.colour(s, "plate_rim", { 1, 1, 1, 0.45 });
    // Falls back to the upper face colour at 90% opacity, so faceTop has to be read before this.
    design.glyphHalo = d.colour(s, "glyph_halo", design.faceTop.withAlpha(0.9));
    design.valueFont = d.text(s, "value_font", "DejaVuSans-Bold.ttf");
    design.narrowValueFont = d.text(s, "narrow_value_font", "DejaVuSansCondensed-Bold.ttf");
    design.frontStyle = d.text(s, "front_style", "petals");
    // From here on, most sizes pass their own member as the fallback. It still holds the
    // initialiser from the struct, for example 23 for the value size, so that default is kept in
    // one place.
    design.valueSize = d.number(s, "value_size", design.valueSize);
    design.valueCellWidth = d.integer(s, "value_cell_width", design.valueCellWidth);
    design.valueCellHeight = d.integer(s, "value_cell_height", design.valueCellHeight);
    design.suitCell = d.integer(s, "suit_cell", design.suitCell);
    design.faceWidth = d.integer(s, "face_width", design.faceWidth);
    design.faceHeight = d.integer(s, "face_height", design.faceHeight);
    design.leftMargin = d.integer(s, "leftmargin", 3);
    design.topMargin = d.integer(s, "topmargin", 3);
    design.rightMargin = d.integer(s, "rightmargin", 3);
    design.bottomMargin = d.integer(s, "bottommargin", 3);
    design.faceTopMargin = d.integer(s, "faceimagetopmargin", design.faceTopMargin);
    design.undoLeftMargin = d.integer(s, "undoplateleftmargin", 6);
    design.undoTopMargin = d.integer(s, "undoplatetopmargin", 6);
    return design;
}

}
