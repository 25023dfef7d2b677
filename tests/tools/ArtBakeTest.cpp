// Bakes the pictures into a temporary folder with the real baker and checks what the game
// relies on: the font strips scan into exactly 94 glyphs, every card-set texture has the
// sizes and frame counts the cards are composed from, the twelve chapters are complete and
// the screen's pictures have their fixed sizes.

#include "platform/Font.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/Finder.h"
#include "xui/XuiLoader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <expat.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

const std::string baker = std::string(QUILLORY_BINARY_DIR) + "/tools/artbake/quillory-bake-art";
const std::string artSources = std::string(QUILLORY_SOURCE_DIR) + "/data/art";
// One font, card design, chapter, button and panel: enough for the checks of the baker's
// input, at a tenth of the whole set's baking time.
const std::string smallArtSources = std::string(QUILLORY_FIXTURES) + "/art";

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A picture of the pack converted to 32-bit RGBA, so alpha can be read the same way for
// every file; null when the file is missing or does not decode.
Picture load(const std::string& path)
{
    Picture raw(IMG_Load(path.c_str()));
    if (!raw)
        return nullptr;
    SDL_PixelFormat format {};
    format.BitsPerPixel = 32;
    format.BytesPerPixel = 4;
    format.Rmask = 0x000000FF;
    format.Gmask = 0x0000FF00;
    format.Bmask = 0x00FF0000;
    format.Amask = 0xFF000000;
    format.Ashift = 24;
    return Picture(SDL_ConvertSurface(raw.get(), &format, SDL_SWSURFACE));
}

uint32_t alphaAt(SDL_Surface* s, int x, int y)
{
    auto row = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch;
    return reinterpret_cast<const uint32_t*>(row)[x] >> 24;
}

bool hasAlpha(const std::string& path)
{
    Picture raw(IMG_Load(path.c_str()));
    return raw && raw->format->Amask != 0;
}

// The game's glyph scan: a column is blank when every pixel's alpha is 4 or less; glyphs
// are the runs of non-blank columns, and a run that reaches the right edge gets width 0.
std::vector<int> scanGlyphWidths(SDL_Surface* strip)
{
    std::vector<int> widths;
    int start = -1;
    for (int x = 0; x < strip->w; ++x) {
        bool blank = true;
        for (int y = 0; y < strip->h && blank; ++y)
            blank = alphaAt(strip, x, y) <= 4;
        if (!blank && start < 0)
            start = x;
        if (blank && start >= 0) {
            widths.push_back(x - start);
            start = -1;
        }
    }
    if (start >= 0)
        widths.push_back(0);
    return widths;
}

// An xui fragment read with expat: every element's tag and attributes in document order.
struct XmlElement {
    std::string tag;
    std::map<std::string, std::string> attributes;
    int depth { 0 };
};

std::vector<XmlElement> readFragment(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << "<xui>" << in.rdbuf() << "</xui>";
    std::vector<XmlElement> elements;
    struct State {
        std::vector<XmlElement>* out;
        int depth;
    } state { &elements, 0 };
    XML_Parser parser = XML_ParserCreate(nullptr);
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(
        parser,
        [](void* data, const XML_Char* name, const XML_Char** attributes) {
            auto* s = static_cast<State*>(data);
            XmlElement element { name, {}, s->depth++ };
            for (int i = 0; attributes[i]; i += 2)
                element.attributes[attributes[i]] = attributes[i + 1];
            s->out->push_back(element);
        },
        [](void* data, const XML_Char*) { --static_cast<State*>(data)->depth; });
    std::string all = text.str();
    bool parsed = XML_Parse(parser, all.data(), static_cast<int>(all.size()), 1) == XML_STATUS_OK;
    XML_ParserFree(parser);
    if (!parsed)
        elements.clear();
    return elements;
}

int run(const std::string& command)
{
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ArtBakeTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/quillory-art-XXXXXX";
        if (mkdtemp(pattern))
            s_pack = pattern;
        s_bakeStatus = run("'" + baker + "' --data '" + artSources + "' '" + s_pack + "' 2>&1");
        for (const auto& fragment : { "art_fonts.xui", "art_cardsets.xui", "art_environments.xui", "art_screen.xui" }) {
            for (const auto& element : readFragment(s_pack + "/" + fragment)) {
                if (element.tag == "texture")
                    s_textures[element.attributes.at("id")] = element.attributes.at("uri");
            }
        }
    }
    static void TearDownTestSuite()
    {
        if (!s_pack.empty())
            run("rm -rf '" + s_pack + "'");
    }

    static std::string file(const std::string& name) { return s_pack + "/" + name; }
    // The picture a texture id of the fragments names.
    static Picture texture(const std::string& id)
    {
        auto found = s_textures.find(id);
        return found == s_textures.end() ? nullptr : load(file(found->second));
    }

    static std::string s_pack;
    static int s_bakeStatus;
    static std::map<std::string, std::string> s_textures;
};

std::string ArtBakeTest::s_pack;
int ArtBakeTest::s_bakeStatus = -1;
std::map<std::string, std::string> ArtBakeTest::s_textures;

TEST_F(ArtBakeTest, BakerSucceedsAndDeclaresEveryPicture)
{
    ASSERT_EQ(s_bakeStatus, 0);
    ASSERT_FALSE(s_textures.empty());
    for (const auto& [id, uri] : s_textures)
        EXPECT_TRUE(load(file(uri))) << id << " names " << uri << ", which does not decode";
}

TEST_F(ArtBakeTest, EveryFontStripScansIntoTheNinetyFourGlyphs)
{
    auto elements = readFragment(file("art_fonts.xui"));
    int fonts = 0;
    for (const auto& element : elements) {
        if (element.tag != "font")
            continue;
        ++fonts;
        std::string id = element.attributes.at("id");
        Picture strip = texture(element.attributes.at("tex"));
        ASSERT_TRUE(strip) << id;
        EXPECT_TRUE(hasAlpha(file(s_textures[element.attributes.at("tex")]))) << id;
        std::vector<int> widths = scanGlyphWidths(strip.get());
        ASSERT_EQ(widths.size(), 94u) << id;
        // No glyph may run into the right edge (it would get width 0), and none is empty.
        for (size_t i = 0; i < widths.size(); ++i)
            EXPECT_GT(widths[i], 0) << id << " glyph '" << static_cast<char>(33 + i) << "'";
        // The glyphs that have a gap inside ('"' is glyph 1, '%' glyph 4) stay one piece
        // and are wider than a single stroke.
        EXPECT_GE(widths[1], 3) << id;
        EXPECT_GT(widths['%' - 33], widths['!' - 33]) << id;
        int baseline = std::atoi(element.attributes.at("baseline").c_str());
        EXPECT_GT(baseline, 0) << id;
        EXPECT_LT(baseline, strip->h) << id;
    }
    EXPECT_GE(fonts, 4);
    // The player's map font is declared by every saved profile under this name.
    EXPECT_TRUE(load(file("map_fnt_data.png")));
}

TEST_F(ArtBakeTest, KerningPairsNameOneCharacterEach)
{
    int pairs = 0;
    for (const auto& element : readFragment(file("art_fonts.xui"))) {
        if (element.tag != "kern")
            continue;
        ++pairs;
        EXPECT_EQ(element.attributes.at("char1").size(), 1u);
        EXPECT_EQ(element.attributes.at("char2").size(), 1u);
        EXPECT_NE(std::atof(element.attributes.at("spacing").c_str()), 0.0);
    }
    EXPECT_GT(pairs, 0);
}

struct SlotSize {
    const char* attribute;
    int width;  // 0: checked separately
    int height;
};

// Sizes the card composition relies on: the back sets the card's size, strips hold
// 52 x 80 frames (six for a selection, eighteen for the lock), a selected special grows to
// 60 x 88, cards sit at (5, 5) on the stock and reserve plates.
const SlotSize fixedSizes[] = {
    { "texback", 52, 80 }, { "texfront", 52, 80 }, { "texhover", 52, 80 }, { "texselect", 60, 88 },
    { "texjoker", 52, 80 }, { "texkey", 52, 80 }, { "texlock", 52, 80 }, { "texmagnet", 52, 80 },
    { "texjokerselect", 6 * 52, 80 }, { "texkeyselect", 6 * 52, 80 }, { "texmagnetselect", 6 * 52, 80 },
    { "texkeylockanim", 18 * 52, 80 }, { "texkeyback", 52, 80 },
};

TEST_F(ArtBakeTest, EveryCardSetHasItsTexturesInTheSizesTheCardsUse)
{
    auto elements = readFragment(file("art_cardsets.xui"));
    int sets = 0;
    for (const auto& element : elements) {
        if (element.tag != "kx:cardset")
            continue;
        ++sets;
        const auto& a = element.attributes;
        std::string id = a.at("id");
        static const char* all[] = { "texback", "texfront", "texhover", "texselect", "texjack", "texqueen", "texking",
            "texvalues", "texsuits", "texpips", "texjoker", "texjokerselect", "texkey", "texkeyselect", "texkeyback", "texlock",
            "texkeylockanim", "texmagnet", "texmagnetselect", "texpileplate", "texreserveplate", "texundoplate",
            "texundobar" };
        std::map<std::string, Picture> t;
        for (const char* attribute : all) {
            ASSERT_TRUE(a.count(attribute)) << id << " lacks " << attribute;
            t[attribute] = texture(a.at(attribute));
            ASSERT_TRUE(t[attribute]) << id << " " << attribute;
            EXPECT_TRUE(hasAlpha(file(s_textures[a.at(attribute)]))) << id << " " << attribute;
        }
        for (const auto& size : fixedSizes) {
            EXPECT_EQ(t[size.attribute]->w, size.width) << id << " " << size.attribute;
            EXPECT_EQ(t[size.attribute]->h, size.height) << id << " " << size.attribute;
        }
        int left = std::atoi(a.at("leftmargin").c_str());
        int top = std::atoi(a.at("topmargin").c_str());
        int right = std::atoi(a.at("rightmargin").c_str());
        int bottom = std::atoi(a.at("bottommargin").c_str());
        int faceTop = std::atoi(a.at("faceimagetopmargin").c_str());
        // Values: 13 rows in two columns; suits: 5 rows; faces: 4 rows; each glyph and
        // picture fits on the card where the margins put it.
        SDL_Surface* values = t["texvalues"].get();
        EXPECT_EQ(values->h % 13, 0) << id;
        EXPECT_EQ(values->w % 2, 0) << id;
        EXPECT_LE(left + values->w / 2, 52) << id;
        EXPECT_LE(top + values->h / 13, 80) << id;
        SDL_Surface* suits = t["texsuits"].get();
        EXPECT_EQ(suits->h % 5, 0) << id;
        EXPECT_LE(right + suits->w, 52) << id;
        EXPECT_LE(bottom + suits->h / 5, 80) << id;
        for (const char* face : { "texjack", "texqueen", "texking" }) {
            EXPECT_EQ(t[face]->h % 4, 0) << id << " " << face;
            EXPECT_LE(4 + t[face]->w, 52) << id << " " << face;
            EXPECT_LE(faceTop + t[face]->h / 4, 80) << id << " " << face;
        }
        // Every row of the strips holds something (an empty row would be a missing glyph).
        auto rowInked = [](SDL_Surface* s, int x0, int y0, int w, int h) {
            for (int y = y0; y < y0 + h; ++y)
                for (int x = x0; x < x0 + w; ++x)
                    if (alphaAt(s, x, y) > 128)
                        return true;
            return false;
        };
        for (int row = 0; row < 13; ++row)
            for (int column = 0; column < 2; ++column)
                EXPECT_TRUE(rowInked(values, column * values->w / 2, row * values->h / 13, values->w / 2, values->h / 13))
                    << id << " value row " << row << " column " << column;
        for (int row = 0; row < 5; ++row)
            EXPECT_TRUE(rowInked(suits, 0, row * suits->h / 5, suits->w, suits->h / 5)) << id << " suit row " << row;
        // Pips: one card-sized picture per suit and value from ace to ten, inked in the
        // middle and never where that card's value glyph or suit glyph has ink, so the
        // corners stay readable.
        SDL_Surface* pips = t["texpips"].get();
        ASSERT_EQ(pips->w, 52) << id;
        ASSERT_EQ(pips->h, 40 * 80) << id;
        int vw = values->w / 2, vh = values->h / 13, sw = suits->w, sh = suits->h / 5;
        for (int suit = 0; suit < 4; ++suit) {
            for (int value = 1; value <= 10; ++value) {
                int y0 = (suit * 10 + value - 1) * 80;
                EXPECT_TRUE(rowInked(pips, 8, y0 + 20, 36, 40)) << id << " pips of " << value << "/" << suit;
                int clashes = 0;
                for (int y = 0; y < vh; ++y)
                    for (int x = 0; x < vw; ++x)
                        if (alphaAt(values, (suit >= 2 ? vw : 0) + x, (value - 1) * vh + y) > 128
                            && alphaAt(pips, left + x, y0 + top + y) > 128)
                            ++clashes;
                int suitRow = value == 1 && suit == 0 ? 0 : suit + 1;
                for (int y = 0; y < sh; ++y)
                    for (int x = 0; x < sw; ++x)
                        if (alphaAt(suits, x, suitRow * sh + y) > 128
                            && alphaAt(pips, 52 - right - sw + x, y0 + 80 - bottom - sh + y) > 128)
                            ++clashes;
                EXPECT_EQ(clashes, 0) << id << " pips of " << value << "/" << suit << " under a corner glyph";
            }
        }
        // The glow ring fades out in a bright colour: its faint pixels are stored with straight
        // colour, so the game's blending shows a bright haze. Colour left premultiplied by
        // the drawing's alpha would come out dark, and the glow would look like a smudge.
        SDL_Surface* glow = t["texselect"].get();
        int faint = 0;
        int darkFaint = 0;
        for (int y = 0; y < glow->h; ++y) {
            for (int x = 0; x < glow->w; ++x) {
                uint32_t pixel = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(glow->pixels) + static_cast<size_t>(y) * glow->pitch)[x];
                uint32_t alpha = pixel >> 24;
                if (alpha < 16 || alpha > 96)
                    continue;
                uint32_t brightest = std::max({ pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF });
                ++faint;
                darkFaint += brightest < 160 ? 1 : 0;
            }
        }
        EXPECT_GT(faint, 0) << id << " select glow has no faint edge";
        EXPECT_EQ(darkFaint, 0) << id << " select glow has dark faint pixels";
        // Plates: a card at (5, 5) of the stock and reserve plates fits on them; the undo
        // bar covers the undo plate exactly and the card fits at the plate margins.
        for (const char* plate : { "texpileplate", "texreserveplate" }) {
            EXPECT_GE(t[plate]->w, 5 + 52) << id << " " << plate;
            EXPECT_GE(t[plate]->h, 5 + 80) << id << " " << plate;
        }
        EXPECT_EQ(t["texundobar"]->w, t["texundoplate"]->w) << id;
        EXPECT_EQ(t["texundobar"]->h, t["texundoplate"]->h) << id;
        EXPECT_GE(t["texundoplate"]->w, std::atoi(a.at("undoplateleftmargin").c_str()) + 52) << id;
        EXPECT_GE(t["texundoplate"]->h, std::atoi(a.at("undoplatetopmargin").c_str()) + 80) << id;
        // The selection highlight is open in the middle so the card shows through it.
        EXPECT_LT(alphaAt(t["texselect"].get(), 30, 44), 128u) << id;
        EXPECT_GE(alphaAt(t["texselect"].get(), 4, 44), 128u) << id;
    }
    EXPECT_GE(sets, 3);
}

TEST_F(ArtBakeTest, TwelveChaptersEachWithTableBackgroundPlateAndCardBack)
{
    auto elements = readFragment(file("art_environments.xui"));
    int chapters = 0;
    for (const auto& element : elements) {
        if (element.tag != "kx:environment")
            continue;
        ++chapters;
        const auto& a = element.attributes;
        Picture back = texture(a.at("texback"));
        ASSERT_TRUE(back) << chapters;
        EXPECT_EQ(back->w, 800);
        EXPECT_EQ(back->h, 600);
        EXPECT_FALSE(hasAlpha(file(s_textures[a.at("texback")]))) << "the table background is an opaque JPEG";
        Picture plate = texture(a.at("texplate"));
        ASSERT_TRUE(plate) << chapters;
        EXPECT_TRUE(hasAlpha(file(s_textures[a.at("texplate")])));
        Picture cardBack = texture(a.at("texcardback"));
        ASSERT_TRUE(cardBack) << chapters;
        EXPECT_EQ(cardBack->w, 52);
        EXPECT_EQ(cardBack->h, 80);
    }
    EXPECT_EQ(chapters, 12);
}

TEST_F(ArtBakeTest, ScreenPicturesHaveTheirSizes)
{
    Picture icon = load(file("icon.png"));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->w, 64);
    EXPECT_EQ(icon->h, 64);
    EXPECT_LT(alphaAt(icon.get(), 0, 0), 10u) << "the icon's corners are transparent";
    Picture splash = load(file("splash.jpg"));
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->w, 800);
    EXPECT_EQ(splash->h, 600);
    for (const char* button : { "hint", "undo", "shuffle", "menu", "pause" }) {
        Picture normal = load(file(std::string("btn_") + button + "_normal.png"));
        ASSERT_TRUE(normal) << button;
        for (const char* look : { "hover", "pushed", "disabled" }) {
            Picture other = load(file(std::string("btn_") + button + "_" + look + ".png"));
            ASSERT_TRUE(other) << button << " " << look;
            EXPECT_EQ(other->w, normal->w) << button << " " << look;
            EXPECT_EQ(other->h, normal->h) << button << " " << look;
        }
    }
}

// The fragments as the game reads them: the pack folder opened as the data library and the
// fragments loaded with the game's own document loader, so the game's image decoding, its
// glyph scan and its kerning table are what is checked.
TEST_F(ArtBakeTest, TheGameLoadsTheFragmentsWithEveryTextureAndFont)
{
    using namespace quillory;
    using quillory::Element;
    ASSERT_TRUE(ResourceLibrary::instance().open(s_pack));
    std::string xml = "<xui>";
    for (const char* fragment : { "art_fonts.xui", "art_cardsets.xui", "art_screen.xui", "art_environments.xui" }) {
        std::ifstream in(file(fragment));
        std::stringstream text;
        text << in.rdbuf();
        xml += text.str();
    }
    xml += "</xui>";
    std::unique_ptr<Document> document = loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(xml.data()), xml.size());
    ASSERT_TRUE(document);

    std::vector<Element*> textures = Finder::findAll(document.get(), Surface::Kind);
    EXPECT_EQ(textures.size(), s_textures.size());
    for (Element* element : textures) {
        auto* texture = static_cast<Surface*>(element);
        EXPECT_GT(texture->width(), 0) << "a texture the game could not decode";
    }

    std::vector<Element*> fonts = Finder::findAll(document.get(), Font::Kind);
    ASSERT_GE(fonts.size(), 4u);
    bool kerned = false;
    for (Element* element : fonts) {
        auto* font = static_cast<Font*>(element);
        ASSERT_NE(font->texture(), nullptr);
        for (int glyph = 0; glyph < 94; ++glyph)
            EXPECT_GT(font->glyphWidth(glyph), 0) << "glyph '" << static_cast<char>(33 + glyph) << "'";
        EXPECT_EQ(font->glyphWidth(94), 0) << "a 95th glyph";
        EXPECT_GT(font->advance(' '), 0);
        EXPECT_GT(font->baselineOffset(), 0);
        kerned = kerned || font->kerning('A', 'V') < -0.9f;
    }
    EXPECT_TRUE(kerned) << "no font took the kerning pair A V";
    ResourceLibrary::instance().close();
}

TEST(ArtBakeInput, MissingDescriptionsFailWithoutWritingPictures)
{
    char pattern[] = "/tmp/quillory-art-bad-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    std::string out = pattern;
    EXPECT_NE(run("'" + baker + "' --data /nonexistent/art '" + out + "' 2>/dev/null"), 0);
    EXPECT_NE(run("test -e '" + out + "/classic_front.png'"), 0);
    EXPECT_NE(run("'" + baker + "' 2>/dev/null"), 0) << "no output folder";
    run("rm -rf '" + out + "'");
}

TEST(ArtBakeInput, RebakingClearsTemporaryFilesOfAnInterruptedBake)
{
    // The data tool packs every file of the folder, so a temporary file left behind by an
    // interrupted bake must not survive the next one. Another baker's, which may be on
    // its way in the same folder, stays.
    char pattern[] = "/tmp/quillory-art-part-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    std::string out = pattern;
    ASSERT_EQ(run("echo half > '" + out + "/classic_front.png.tmp.4242.0'"), 0);
    ASSERT_EQ(run("echo half > '" + out + "/match.wav.tmp.4243.0'"), 0);
    EXPECT_EQ(run("'" + baker + "' --data '" + smallArtSources + "' '" + out + "' 2>/dev/null"), 0);
    EXPECT_TRUE(load(out + "/classic_front.png"));
    EXPECT_NE(run("ls -a '" + out + "' | grep -q classic_front.png.tmp"), 0);
    EXPECT_EQ(run("test -e '" + out + "/match.wav.tmp.4243.0'"), 0);
    run("rm -rf '" + out + "'");
}

TEST(ArtBakeInput, BrokenDescriptionValuesFallBackAndStillBakeAFullSet)
{
    // Garbage lines, unreadable colours and numbers are ignored and the defaults drawn.
    char pattern[] = "/tmp/quillory-art-broken-XXXXXX";
    ASSERT_TRUE(mkdtemp(pattern));
    std::string dir = pattern;
    ASSERT_EQ(run("cp -r '" + smallArtSources + "' '" + dir + "/art'"), 0);
    ASSERT_EQ(run("cat '" + std::string(QUILLORY_FIXTURES) + "/malformed/art/cardsets.txt' > '" + dir + "/art/cardsets.txt'"), 0);
    EXPECT_EQ(run("'" + baker + "' --data '" + dir + "/art' '" + dir + "/pack' 2>/dev/null"), 0);
    Picture front = load(dir + "/pack/broken_front.png");
    ASSERT_TRUE(front);
    EXPECT_EQ(front->w, 52);
    EXPECT_TRUE(load(dir + "/pack/broken_keylockanim.png"));
    run("rm -rf '" + dir + "'");
}

}
