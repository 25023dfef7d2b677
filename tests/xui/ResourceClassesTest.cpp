/*
 * Writes small PNG files into a temporary folder, opens that folder as the resource library, then
 * loads short documents from memory and checks the textures, images, fonts and kerns built from
 * them. The library is one shared instance, so the fixture opens it before each test and closes it
 * afterwards. Tests reach the loaded objects through Finder by kind and position, so the order of
 * elements in the markup decides which object an index means.
 */
#include "TestPng.h"
#include "platform/Font.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/Document.h"
#include "xui/Finder.h"
#include "xui/Image.h"
#include "xui/Kern.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using namespace quillory;
using namespace quillory::test;

namespace {

// A folder library with a 12 by 8 glyph strip ("!" three columns, '"' two) and a 30 by 20
// picture.
class ResourceDocuments : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id in the name keeps test programs running at the same time out of each
        // other's folder.
        m_folder = std::filesystem::temp_directory_path() / ("quillory-resources-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
        std::vector<Pixel> strip(12 * 8, Pixel { 0, 0, 0, 0 });
        // Columns 1 to 3 and 6 to 7 are opaque in all 8 rows, with clear columns 4 and 5 between
        // them. The font tests read these runs back as widths 3 and 2.
        for (int y = 0; y < 8; ++y)
            for (int x : { 1, 2, 3, 6, 7 })
                strip[size_t(y * 12 + x)] = { 255, 255, 255, 255 };
        ASSERT_TRUE(writePng((m_folder / "glyphs.png").string(), 12, 8, strip));
        ASSERT_TRUE(writeSolidPng((m_folder / "picture.png").string(), 30, 20, { 9, 9, 9, 255 }));
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the library opens. This name exists but cannot be decoded, unlike missing.png, which has
        // no file at all.
        std::ofstream((m_folder / "broken.png").string()) << "not a picture";
        ASSERT_TRUE(ResourceLibrary::instance().open(m_folder.string()));
    }

    void TearDown() override
    {
        // Runs even when an assertion in SetUp fails. The library is closed before its folder is
        // deleted.
        ResourceLibrary::instance().close();
        std::filesystem::remove_all(m_folder);
    }

    static std::unique_ptr<Document> load(const std::string& text)
    {
        return loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    }

    std::filesystem::path m_folder;
};

// Counts from 0. The cast is unchecked and relies on the search returning only elements of
// Font::Kind.
Font* fontAt(Document* document, int n)
{
    return static_cast<Font*>(Finder::findNth(document, Font::Kind, n));
}

}

TEST_F(ResourceDocuments, TexturesLoadTheirUri)
{
    auto document = load(R"(<xui><texture id="a" uri="picture.png"/><texture uri="missing.png"/>
        <texture uri="broken.png"/><texture/></xui>)");
    ASSERT_TRUE(document);
    auto textures = Finder::findAll(document.get(), Surface::Kind);
    ASSERT_EQ(textures.size(), 4u);
    EXPECT_EQ(static_cast<Surface*>(textures[0])->width(), 30);
    EXPECT_EQ(static_cast<Surface*>(textures[0])->height(), 20);
    // A missing file, an undecodable file and an absent uri each still yield a texture element,
    // but one without pixels, and the document loads all the same.
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(static_cast<Surface*>(textures[i])->surface(), nullptr) << i;
}

TEST_F(ResourceDocuments, DeferredTexturesDecodeWhenFirstUsed)
{
    auto document = load(R"(<xui><texture id="a" uri="picture.png"/>
        <texture id="b" uri="picture.png" defer="false"/><texture id="c" uri="picture.png" defer="true"/>
        <image tex="a"/></xui>)");
    ASSERT_TRUE(document);
    auto textures = Finder::findAll(document.get(), Surface::Kind);
    ASSERT_EQ(textures.size(), 3u);
    auto* deferred = static_cast<Surface*>(textures[0]);
    // Every picture waits for its first use unless "defer" is false; the image's automatic
    // size came from the picture's header, which decoded nothing.
    EXPECT_FALSE(static_cast<Surface*>(textures[1])->isDecodePending());
    EXPECT_TRUE(static_cast<Surface*>(textures[2])->isDecodePending());
    EXPECT_TRUE(deferred->isDecodePending());
    EXPECT_EQ(Finder::findFirst<Image>(document.get())->rect(), (Rect { 0, 0, 30, 20 }));
    // Its pixels are decoded when they are first read.
    EXPECT_NE(deferred->surface(), nullptr);
    EXPECT_FALSE(deferred->isDecodePending());
}

TEST_F(ResourceDocuments, ImagesTakeTheSizeOfTheirTexture)
{
    auto document = load(R"(<xui><texture id="p" uri="picture.png"/><texture id="none" uri="missing.png"/>
        <image tex="p"/><image tex="p" w="5"/><image tex="none"/><image tex="later"/>
        <texture id="later" uri="picture.png"/></xui>)");
    ASSERT_TRUE(document);
    auto images = Finder::findAll(document.get(), Image::Kind);
    ASSERT_EQ(images.size(), 4u);
    EXPECT_EQ(static_cast<Image*>(images[0])->rect(), (Rect { 0, 0, 30, 20 }));
    // Only the width is written, so the height still comes from the picture: 5 by 20, with no
    // scaling in proportion.
    EXPECT_EQ(static_cast<Image*>(images[1])->rect(), (Rect { 0, 0, 5, 20 }));
    EXPECT_EQ(static_cast<Image*>(images[2])->rect(), (Rect { 0, 0, 0, 0 }));
    // A texture written after the image is not found.
    EXPECT_EQ(static_cast<Image*>(images[3])->texture(), nullptr);
    EXPECT_EQ(static_cast<Image*>(images[3])->rect(), (Rect { 0, 0, 0, 0 }));
}

TEST_F(ResourceDocuments, FontAttributes)
{
    auto document = load(R"(<xui><texture id="g" uri="glyphs.png"/>
        <font tex="g"/>
        <font tex="g" baseline="5" spacing="2.5" spacewidth="0"/>
        <font tex="g" spacing="wide"/>
        <font/>
    </xui>)");
    ASSERT_TRUE(document);
    Font* plain = fontAt(document.get(), 0);
    EXPECT_EQ(plain->spaceWidth(), 4) << "half the texture height";
    EXPECT_EQ(plain->glyphWidth(0), 3);
    EXPECT_EQ(plain->glyphWidth(1), 2);
    EXPECT_FLOAT_EQ(plain->spacing(), 1.0f);
    EXPECT_EQ(plain->baselineOffset(), 0);
    Font* tuned = fontAt(document.get(), 1);
    // A written 0 is kept and not replaced by the default, which would be 4 for this strip.
    EXPECT_EQ(tuned->spaceWidth(), 0);
    EXPECT_EQ(tuned->advance(' '), 0);
    EXPECT_EQ(tuned->baselineOffset(), 5);
    EXPECT_FLOAT_EQ(tuned->spacing(), 2.5f);
    // An unreadable spacing does not fall back to the 1.0 of a font without the attribute.
    EXPECT_FLOAT_EQ(fontAt(document.get(), 2)->spacing(), 0.0f) << "unreadable numbers are 0";
    EXPECT_EQ(fontAt(document.get(), 3)->texture(), nullptr);
}

TEST_F(ResourceDocuments, KernsJoinTheClosestFontBeforeThem)
{
    auto document = load(R"(<xui><texture id="g" uri="glyphs.png"/>
        <kern char1="!" char2="!" spacing="-9"/>
        <font tex="g"/>
        <font tex="g"/>
        <kern char1="!quote" char2="&quot;" spacing="-1.5"/>
        <kern char1="" char2="!" spacing="2"/>
    </xui>)");
    ASSERT_TRUE(document);
    Font* first = fontAt(document.get(), 0);
    Font* second = fontAt(document.get(), 1);
    EXPECT_FLOAT_EQ(first->kerning('!', '!'), 0.0f) << "the kern before any font changes nothing";
    // Both fonts share one texture, yet the pair set on the second leaves the first at 0, since
    // kerning belongs to the font.
    EXPECT_FLOAT_EQ(first->kerning('!', '"'), 0.0f);
    EXPECT_FLOAT_EQ(second->kerning('!', '"'), -1.5f);
    // An empty char1 is stored as the zero character.
    EXPECT_FLOAT_EQ(second->kerning('\0', '!'), 2.0f);
    // Index 1 is the "!quote" kern, as the one ahead of the fonts is still in the tree at index 0.
    // Only the first character of char1 counts.
    auto* kern = static_cast<Kern*>(Finder::findNth(document.get(), Kern::Kind, 1));
    ASSERT_TRUE(kern);
    EXPECT_EQ(kern->first(), '!');
    EXPECT_EQ(kern->second(), '"');
}
