/*
 * Assembles one large preview from pictures that have already been baked, so it has to run after
 * the bakers. The descriptions supply names, prefixes and margins, while the pictures come from
 * the pack folder through a cache that also counts failed loads. Small helpers cut cells out of
 * the strips and stack them into cards, selected cards and lines of text. The main function works
 * its way down the sheet with a running top position: a block per design, then the chapter backs,
 * then the font samples.
 */
#include "ArtBake.h"

#include "CardDesign.h"
#include "Canvas.h"
#include "Description.h"
#include "FontLibrary.h"
#include "ImageWriter.h"
#include "PlateBaker.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <vector>
#include <memory>

namespace quillory {

namespace {

// The baked pictures of the pack folder, loaded on first use.
class PackPictures {
public:
    explicit PackPictures(std::string folder)
        : m_folder(std::move(folder))
    {
    }
    // Releases the surfaces handed out by get(), so those pointers are valid only while this
    // object lives. Null entries need no check, as cairo_surface_destroy ignores null.
    ~PackPictures()
    {
        for (auto& entry : m_pictures)
            cairo_surface_destroy(entry.second);
    }
    // A copy would hold the same surface pointers, and both destructors would release them.
    PackPictures(const PackPictures&) = delete;
    PackPictures& operator=(const PackPictures&) = delete;

    // The picture, or null (and one complaint) when the file is missing or unreadable.
    cairo_surface_t* get(const std::string& name)
    {
        // A failed load is stored as null and found here as well, so a missing file is reported
        // and counted once, however often it is asked for.
        auto found = m_pictures.find(name);
        if (found != m_pictures.end())
            return found->second;
        cairo_surface_t* picture = cairo_image_surface_create_from_png((m_folder + "/" + name).c_str());
        // On failure cairo returns a surface in an error state rather than null, so the status has
        // to be asked for. That surface is released before null takes its place.
        if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "quillory-bake-art: contact sheet misses %s\n", name.c_str());
            cairo_surface_destroy(picture);
            picture = nullptr;
            ++m_missing;
        }
        m_pictures[name] = picture;
        return picture;
    }
    int missing() const { return m_missing; }

private:
    std::string m_folder;
    std::map<std::string, cairo_surface_t*> m_pictures;
    int m_missing { 0 };
};

// Zero for a missing picture lets callers work out cell sizes without a check of their own; put()
// then draws nothing.
int widthOf(cairo_surface_t* s) { return s ? cairo_image_surface_get_width(s) : 0; }
int heightOf(cairo_surface_t* s) { return s ? cairo_image_surface_get_height(s) : 0; }

// Copies (operator `op`) the part (sx, sy, w, h) of `source` to (x, y) of `target`.
void put(cairo_t* target, cairo_surface_t* source, double sx, double sy, double w, double h, double x, double y,
    cairo_operator_t op = CAIRO_OPERATOR_OVER)
{
    // A missing picture is skipped here, so callers can pass on the result of get() directly.
    if (!source)
        return;
    cairo_save(target);
    cairo_set_operator(target, op);
    // cairo_paint fills the whole clip area, so this rectangle is what limits the copy to one cell
    // of a strip.
    cairo_rectangle(target, x, y, w, h);
    cairo_clip(target);
    // Places the whole source so that its point (sx, sy) falls on (x, y). Showing a frame that
    // starts at 52 at x = 4 puts the source's origin at -48.
    cairo_set_source_surface(target, source, x - sx, y - sy);
    cairo_paint(target);
    cairo_restore(target);
}

// Composes a face-up playing card the way the game's card does: the front copied with its
// alpha, the face picture or the pips, then the value glyph at the top-left margins and the suit glyph
// at the bottom-right margins blended over it.
void composeCard(Canvas& canvas, PackPictures& pack, const CardDesign& d, int value, int suit, const char* base)
{
    // Values are 1 to 10 for the ace and the number cards and 12 to 14 for jack, queen and king;
    // 11 is not used. Suits run 0 to 3 for spades, clubs, hearts and diamonds.
    cairo_t* cr = canvas.cr();
    std::string p = d.prefix + "_";
    cairo_surface_t* front = pack.get(p + base);
    put(cr, front, 0, 0, widthOf(front), heightOf(front), 0, 0, CAIRO_OPERATOR_SOURCE);
    if (value >= 12) {
        static const char* faces[3] = { "jack.png", "queen.png", "king.png" };
        cairo_surface_t* face = pack.get(p + faces[value - 12]);
        // The face picture holds one row per suit, so a quarter of its height is one face.
        int h = heightOf(face) / 4;
        put(cr, face, 0, suit * h, widthOf(face), h, 4, d.faceTopMargin);
    } else if (value >= 1 && value <= 10) {
        cairo_surface_t* pips = pack.get(p + "pips.png");
        // The pips strip has 40 rows, ten for each suit. The seven of hearts, suit 2, is in row 2
        // * 10 + 7 - 1 = 26.
        int h = heightOf(pips) / 40;
        put(cr, pips, 0, (suit * 10 + value - 1) * h, widthOf(pips), h, 0, 0);
    }
    cairo_surface_t* values = pack.get(p + "values.png");
    // Closes the gap at 11 to get rows 1 to 13: a ten stays 10, a jack goes from 12 to 11 and a
    // king from 14 to 13.
    int row = value > 11 ? value - 1 : value;
    int vh = heightOf(values) / 13;
    int vw = widthOf(values) / 2;
    // Suits 2 and 3 are the red ones and take the right-hand column.
    put(cr, values, suit >= 2 ? vw : 0, (row - 1) * vh, vw, vh, d.leftMargin, d.topMargin);
    cairo_surface_t* suits = pack.get(p + "suits.png");
    int sh = heightOf(suits) / 5;
    int sw = widthOf(suits);
    // Only the ace of spades uses row 0, the ringed symbol. The ace of clubs takes row 2 like the
    // other clubs.
    int suitRow = value == 1 && suit == 0 ? 0 : suit + 1;
    // Measured from the card's far corner: a 22 pixel cell with margins of 3 lands at (27, 55).
    put(cr, suits, 0, suitRow * sh, sw, sh, CardWidth - d.rightMargin - sw, CardHeight - sh - d.bottomMargin);
}

// A selected special card: its face copied at (0, 0) of a 60 x 88 picture, then the strip's
// frame copied over it at (4, 4), as the game composes it.
void composeSelected(Canvas& sheet, PackPictures& pack, const std::string& face, const std::string& strip, int frame,
    double x, double y)
{
    // Composed on a canvas of its own because the copies replace pixels, alpha included. Done
    // straight on the sheet, they would punch holes in its background.
    Canvas card(SelectWidth, SelectHeight);
    put(card.cr(), pack.get(face), 0, 0, CardWidth, CardHeight, 0, 0, CAIRO_OPERATOR_SOURCE);
    // Frames lie side by side, 52 pixels apart. Where the frame is transparent it wipes out the
    // face beneath, which stays visible only in the strip along the top and left.
    put(card.cr(), pack.get(strip), frame * CardWidth, 0, CardWidth, CardHeight, 4, 4, CAIRO_OPERATOR_SOURCE);
    // Takes back the 4 pixel offset, so (x, y) is where the frame's top left corner appears on the
    // sheet.
    sheet.draw(card, x - 4, y - 4);
}

// Reads the value of `name="..."` in one line of a fragment, or "".
std::string attribute(const std::string& line, const std::string& name)
{
    // The leading space keeps a short name from matching the end of a longer one: "id" is not
    // found in "xid=". It also means an attribute has to follow a space, not a tab.
    std::string key = " " + name + "=\"";
    auto start = line.find(key);
    if (start == std::string::npos)
        return {};
    start += key.size();
    auto end = line.find('"', start);
    std::string value = line.substr(start, end - start);
    // The fragments only escape single characters of the kerning pairs.
    if (value == "&quot;")
        return "\"";
    if (value == "&amp;")
        return "&";
    if (value == "&lt;")
        return "<";
    if (value == "&gt;")
        return ">";
    return value;
}

// Writes `text` with a baked font strip the way the game does: glyphs cut at blank
// columns (alpha 4 or less), each advancing by its width times the spacing plus the
// truncated kerning of the pair.
void sampleText(cairo_t* cr, cairo_surface_t* strip, double spacing, int spaceWidth,
    const std::map<std::pair<char, char>, double>& kerning, const std::string& text, double x, double y)
{
    // Without a strip there are no glyphs to measure, so no text is drawn.
    if (!strip)
        return;
    // cairo asks for a flush before the pixels are read directly, so that pending drawing has
    // reached them.
    cairo_surface_flush(strip);
    int width = cairo_image_surface_get_width(strip);
    int height = cairo_image_surface_get_height(strip);
    const uint8_t* data = cairo_image_surface_get_data(strip);
    int stride = cairo_image_surface_get_stride(strip);
    std::vector<std::pair<int, int>> glyphs;
    int start = -1;
    for (int column = 0; column < width; ++column) {
        bool blank = true;
        // Stops at the first pixel that is not blank. The shift takes the top byte of the 32-bit
        // pixel, which is the alpha in cairo's ARGB32 format.
        for (int row = 0; row < height && blank; ++row)
            blank = (reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(row) * stride)[column] >> 24) <= 4;
        if (!blank && start < 0)
            start = column;
        // A glyph is stored as its start column and width once a blank column follows it, so the
        // strip has to end with a blank column for its last glyph to count.
        if (blank && start >= 0) {
            glyphs.emplace_back(start, column - start);
            start = -1;
        }
    }
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        int advance = 0;
        if (c == ' ') {
            advance = static_cast<int>(spaceWidth * spacing);
        } else if (c >= 33 && static_cast<size_t>(c - 33) < glyphs.size()) {
            // The glyphs follow ASCII order from 33, the exclamation mark, so "A" (65) is glyph
            // 32. This holds only if each character of the strip is one unbroken run of columns; a
            // gap inside a glyph would shift those after it.
            auto glyph = glyphs[static_cast<size_t>(c - 33)];
            put(cr, strip, glyph.first, 0, glyph.second, height, x, y);
            // The cast drops the fraction: width 9 at spacing 0.9 advances by 8, not 8.1. A
            // character without a glyph keeps an advance of 0.
            advance = static_cast<int>(glyph.second * spacing);
        }
        // The pair is this character and the next; the last character is paired with a zero
        // character. Kerning is cut towards zero, so -1.6 moves the text by -1.
        auto kern = kerning.find({ c, i + 1 < text.size() ? text[i + 1] : '\0' });
        x += advance + (kern == kerning.end() ? 0 : static_cast<int>(kern->second));
    }
}

// y is the baseline, so the text stands above it.
void caption(cairo_t* cr, FontLibrary& fonts, const std::string& text, double x, double y, double size = 13)
{
    paint::textPath(cr, fonts, "DejaVuSans-Bold.ttf", size, text, x, y, TextAnchor::Left);
    paint::colour(cr, { 1, 0.97, 0.88, 0.95 });
    cairo_fill(cr);
}

}

// Returns false if a description cannot be read, if the sheet cannot be written or if a picture
// was missing. In the last case the sheet is still drawn and written, with gaps, so it shows what
// is absent.
bool writeContactSheet(const std::string& dataFolder, const std::string& packFolder, const std::string& output)
{
    Description designs, chapters;
    if (!designs.load(dataFolder + "/cardsets.txt") || !chapters.load(dataFolder + "/chapters.txt")) {
        std::fprintf(stderr, "quillory-bake-art: cannot read the descriptions in %s\n", dataFolder.c_str());
        return false;
    }
    PackPictures pack(packFolder);
    FontLibrary fonts(QUILLORY_FONT_DIR);
    auto sections = designs.sectionsWithPrefix("design.");
    // A 52 pixel card and a gap of 6.
    const int step = 58;
    // Four suit rows of 88, three further rows of 100 and 40 for the caption and spacing, 692 in
    // all. Adding a row to a design's block means raising this, or the next design is drawn over
    // it.
    const int blockHeight = 4 * 88 + 3 * 100 + 40;
    // Set by the widest row, the 18 frames of the lock, which gives 40 + 18 * 58 = 1084.
    const int width = 40 + 18 * step;
    // Font samples: every font of art_fonts.xui writes a line as the game would.
    std::vector<std::string> fontLines;
    {
        // If the file cannot be opened the loop reads no lines and the font section shows only its
        // caption.
        std::ifstream in(packFolder + "/art_fonts.xui");
        for (std::string line; std::getline(in, line);)
            fontLines.push_back(line);
    }
    // Adds 130 for the chapter backs and 60 for each of five font samples to the design blocks.
    // One design gives 20 + 692 + 130 + 300 + 40 = 1182. Drawing beyond the height is cut off by
    // cairo.
    const int height = 20 + static_cast<int>(sections.size()) * blockHeight + 130 + 60 * 5 + 40;
    Canvas sheet(width, height);
    cairo_t* cr = sheet.cr();
    paint::radialGradient(cr, width / 2.0, height / 2.0, height * 0.7, { 0.2, 0.45, 0.3, 1 }, { 0.07, 0.2, 0.13, 1 });
    cairo_paint(cr);

    double top = 20;
    for (const auto& section : sections) {
        CardDesign d = CardDesign::read(designs, section);
        std::string p = d.prefix + "_";
        caption(cr, fonts, "Design \"" + d.name + "\" (" + d.id + ")", 20, top + 14, 15);
        double y = top + 30;
        // Leaves out 11, which composeCard does not use.
        static const int values[13] = { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14 };
        for (int suit = 0; suit < 4; ++suit) {
            for (int i = 0; i < 13; ++i) {
                Canvas card(CardWidth, CardHeight);
                composeCard(card, pack, d, values[i], suit, "front.png");
                sheet.draw(card, 20 + i * step, y);
            }
            y += 88;
        }
        // A hovered and a selected card (the board draws the highlight over it), the
        // card back, the specials and the used key.
        double x = 20;
        Canvas hovered(CardWidth, CardHeight);
        composeCard(hovered, pack, d, 13, 2, "hover.png");
        sheet.draw(hovered, x, y + 4);
        x += step;
        Canvas selected(CardWidth, CardHeight);
        composeCard(selected, pack, d, 7, 1, "front.png");
        sheet.draw(selected, x, y + 4);
        // Drawn over the card 4 pixels further left and up, so that the highlight's frame matches
        // the card at (x, y + 4).
        put(cr, pack.get(p + "select.png"), 0, 0, SelectWidth, SelectHeight, x - 4, y);
        // The extra 8 makes room for the highlight, which reaches 4 pixels past the card on the
        // right.
        x += step + 8;
        for (const char* name : { "back.png", "joker.png", "key.png", "lock.png", "magnet.png" }) {
            put(cr, pack.get(p + name), 0, 0, CardWidth, CardHeight, x, y + 4);
            x += step;
        }
        composeSelected(sheet, pack, p + "key.png", p + "keyback.png", 0, x + 4, y + 4);
        x += step + 12;
        // The plates: stock with three face-down cards, a reserve with two face-up cards,
        // and two undo plates holding a pair under the undo bar.
        put(cr, pack.get(p + "pileplate.png"), 0, 0, PlateWidth, PlateHeight, x, y);
        // Each further card moves one pixel right and one up, so the edges of those beneath stay
        // visible.
        for (int j = 0; j < 3; ++j)
            put(cr, pack.get(p + "back.png"), 0, 0, CardWidth, CardHeight, x + 5 + j, y + 5 - j);
        x += PlateWidth + 8;
        put(cr, pack.get(p + "reserveplate.png"), 0, 0, PlateWidth, PlateHeight, x, y);
        x += PlateWidth + 8;
        put(cr, pack.get(p + "reserveplate.png"), 0, 0, PlateWidth, PlateHeight, x, y);
        for (int j = 0; j < 2; ++j) {
            Canvas card(CardWidth, CardHeight);
            // Gives the five of diamonds first and the jack of hearts, value 12 and suit 2, on
            // top.
            composeCard(card, pack, d, 5 + j * 7, 3 - j, "front.png");
            sheet.draw(card, x + 5 + j, y + 5 - j);
        }
        x += PlateWidth + 8;
        for (int plate = 0; plate < 2; ++plate) {
            put(cr, pack.get(p + "undoplate.png"), 0, 0, UndoPlateWidth, UndoPlateHeight, x, y);
            Canvas card(CardWidth, CardHeight);
            // Plate 0 gets the nine of spades and plate 1 the nine of hearts, suits 0 and 2, which
            // makes a pair of equal value.
            composeCard(card, pack, d, 9, plate * 2, "front.png");
            sheet.draw(card, x + d.undoLeftMargin, y + d.undoTopMargin);
            // Drawn last because the bar has to lie over the card as well as the plate.
            put(cr, pack.get(p + "undobar.png"), 0, 0, UndoPlateWidth, UndoPlateHeight, x, y);
            x += UndoPlateWidth + 2;
        }
        y += 100;
        // The selection strips of the joker, key and magnet as the game shows them.
        x = 24;
        for (const char* special : { "joker", "key", "magnet" }) {
            for (int frame = 0; frame < SelectionFrames; ++frame) {
                composeSelected(sheet, pack, p + special + ".png", p + special + "select.png", frame, x, y + 4);
                // A little tighter than the usual 58. The last of the 18 frames starts at 24 + 17
                // * 57 + 8 = 1001 and still fits the sheet.
                x += 57;
            }
            x += 4;
        }
        y += 100;
        // The lock's opening, frame by frame.
        for (int frame = 0; frame < LockFrames; ++frame)
            composeSelected(sheet, pack, p + "lock.png", p + "keylockanim.png", frame, 24 + frame * step, y + 4);
        // Moves on by the fixed block height instead of by y, so the blocks match the height
        // worked out for the sheet.
        top += blockHeight;
    }
    caption(cr, fonts, "Chapter card backs", 20, top + 14, 15);
    auto chapterSections = chapters.sectionsWithPrefix("chapter.");
    // The file number is the chapter's place in the list, not its section name: the first section
    // found uses env0_cardback.png.
    for (size_t i = 0; i < chapterSections.size(); ++i)
        put(cr, pack.get("env" + std::to_string(i) + "_cardback.png"), 0, 0, CardWidth, CardHeight, 20 + i * step,
            top + 30);

    top += 130;
    caption(cr, fonts, "Bitmap fonts as the game writes them", 20, top + 14, 15);
    top += 24;
    // Maps texture ids to file names and is filled as the lines go by, so a texture has to be
    // declared before the font that names it.
    std::map<std::string, std::string> textureFiles;
    for (size_t i = 0; i < fontLines.size(); ++i) {
        const std::string& line = fontLines[i];
        // rfind with position 0 can match only at the start, so it tests whether the line begins
        // with the tag, with no spaces before it.
        if (line.rfind("<texture ", 0) == 0)
            textureFiles[attribute(line, "id")] = attribute(line, "uri");
        if (line.rfind("<font ", 0) != 0)
            continue;
        std::map<std::pair<char, char>, double> kerning;
        // A font's kerning is the unbroken run of kern lines right after it; the first other line
        // ends it, even if more kern lines follow.
        for (size_t k = i + 1; k < fontLines.size() && fontLines[k].rfind("<kern ", 0) == 0; ++k) {
            std::string first = attribute(fontLines[k], "char1");
            std::string second = attribute(fontLines[k], "char2");
            // Pairs that are not exactly one byte on each side are left out, since sampleText
            // looks kerning up by single characters.
            if (first.size() == 1 && second.size() == 1)
                kerning[{ first[0], second[0] }] = std::atof(attribute(fontLines[k], "spacing").c_str());
        }
        cairo_surface_t* strip = pack.get(textureFiles[attribute(line, "tex")]);
        sampleText(cr, strip, std::atof(attribute(line, "spacing").c_str()), std::atoi(attribute(line, "spacewidth").c_str()),
            kerning, attribute(line, "id") + ": Level 12 - Score 48,350 \"AVATAR\" 100% Way To Go!", 20, top);
        // Each sample moves the next one down by its own strip height plus 8; a missing strip adds
        // only the 8.
        top += heightOf(strip) + 8;
    }

    // Splits the output path for the writer: "out/sheet.png" gives the folder "out" and the name
    // "sheet.png", and a path without a slash is written to the current folder.
    std::string folder = ".";
    std::string name = output;
    auto slash = output.rfind('/');
    if (slash != std::string::npos) {
        folder = output.substr(0, slash);
        name = output.substr(slash + 1);
    }
    ImageWriter writer(folder);
    // The write comes first so that the sheet exists even if pictures were missing.
    return writer.writePng(sheet, name) && pack.missing() == 0;
}

}
