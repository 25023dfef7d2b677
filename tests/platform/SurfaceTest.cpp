#include "platform/Surface.h"

#include "platform/Painter.h"
#include "platform/ProgramFolder.h"
#include "platform/ResourceLibrary.h"

#include "DataPackFixture.h"
#include "PixelSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

using namespace quillory;
using namespace quillory::test;

namespace {

SDL_Surface* canvasWithPattern(int w, int h)
{
    SDL_Surface* s = Surface::createCanvas(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            setPixel(s, x, y, pack(s, { x % 256, y % 256, (x + y) % 256, 255 }));
    return s;
}

SurfacePtr palettedSurface(int w, int h)
{
    SurfacePtr s(SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0));
    SDL_Color colours[8];
    for (int i = 0; i < 8; ++i)
        colours[i] = { Uint8(i * 30), Uint8(255 - i * 30), Uint8(i), 0 };
    SDL_SetColors(s.get(), colours, 0, 8);
    return s;
}

}

TEST(Surface, ReferencesAreCountedInTheSdlSurface)
{
    Surface first(Surface::createCanvas(4, 4));
    SDL_Surface* pixels = first.surface();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->refcount, 1);
    EXPECT_TRUE(first.isKindOf(Surface::Kind));
    EXPECT_TRUE(first.isKindOf(16));
    {
        Surface second;
        second.share(first);
        EXPECT_EQ(second.surface(), pixels);
        EXPECT_EQ(pixels->refcount, 2);
        // Sharing what is already held must not free it on the way.
        second.share(second);
        second.share(first);
        EXPECT_EQ(pixels->refcount, 2);
    }
    EXPECT_EQ(pixels->refcount, 1);
    EXPECT_EQ(first.width(), 4);

    Surface empty;
    EXPECT_EQ(empty.surface(), nullptr);
    EXPECT_EQ(empty.width(), 0);
    EXPECT_EQ(empty.height(), 0);
    empty.release();
    empty.setAlpha(10);
    EXPECT_EQ(empty.channelAt(0, 0, 0), 0);
}

TEST(Surface, DetachHandsTheReferenceToTheCaller)
{
    // Two holders; one detaches and frees what it got. The other must still hold a live
    // surface (the sanitizer build catches a use after free here).
    Surface keeper(Surface::createCanvas(3, 3));
    Surface leaver;
    leaver.share(keeper);
    SDL_Surface* detached = leaver.detach();
    EXPECT_EQ(leaver.surface(), nullptr);
    EXPECT_EQ(detached, keeper.surface());
    EXPECT_EQ(detached->refcount, 2);
    SDL_FreeSurface(detached);
    EXPECT_EQ(keeper.surface()->refcount, 1);
    keeper.resize(5, 5, ResizeMode::Crop);
    EXPECT_EQ(keeper.width(), 5);

    // Detached and passed on: the new holder owns that one reference.
    Surface passer(Surface::createCanvas(2, 2));
    Surface taker(passer.detach());
    EXPECT_EQ(taker.surface()->refcount, 1);
    taker.replace(Surface::createCanvas(6, 1));
    EXPECT_EQ(taker.width(), 6);
}

TEST(Surface, ResizeCreatesCropsAndScales)
{
    Surface fresh;
    fresh.resize(0, 5, ResizeMode::Crop);
    fresh.resize(5, -1, ResizeMode::Scale);
    EXPECT_EQ(fresh.surface(), nullptr);
    fresh.resize(7, 3, static_cast<ResizeMode>(9));
    ASSERT_NE(fresh.surface(), nullptr);
    const SDL_PixelFormat* format = fresh.surface()->format;
    EXPECT_EQ(format->BitsPerPixel, 32);
    EXPECT_EQ(format->Rmask, 0x000000FFu);
    EXPECT_EQ(format->Gmask, 0x0000FF00u);
    EXPECT_EQ(format->Bmask, 0x00FF0000u);
    EXPECT_EQ(format->Amask, 0xFF000000u);

    SDL_Surface* before = fresh.surface();
    fresh.resize(7, 3, ResizeMode::Crop);
    EXPECT_EQ(fresh.surface(), before);
    // A mode that is neither crop nor scale leaves an existing surface alone.
    fresh.resize(9, 9, static_cast<ResizeMode>(2));
    EXPECT_EQ(fresh.surface(), before);

    // Smaller: the top-left part is kept exactly, whatever the old alpha setting was.
    Surface big(canvasWithPattern(200, 200));
    big.setAlpha(100);
    big.resize(100, 50, ResizeMode::Crop);
    ASSERT_EQ(big.width(), 100);
    ASSERT_EQ(big.height(), 50);
    EXPECT_EQ(big.surface()->flags & SDL_SRCALPHA, 0u);
    bool same = true;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x)
            same = same && rgbaAt(big.surface(), x, y) == (Rgba { x, y, x + y, 255 });
    EXPECT_TRUE(same);

    // Larger: the new area is zero pixels.
    Surface small(canvasWithPattern(50, 50));
    small.resize(100, 50, ResizeMode::Crop);
    EXPECT_EQ(rgbaAt(small.surface(), 49, 49), (Rgba { 49, 49, 98, 255 }));
    EXPECT_EQ(pixelAt(small.surface(), 50, 0), 0u);
    EXPECT_EQ(pixelAt(small.surface(), 99, 49), 0u);

    // Scaled: exactly the size asked for, even where the factor is not exact in binary.
    // (7 times 61/7 comes out just below 61, and 11 times 15/11 just below 15.)
    Surface scaled(canvasWithPattern(7, 11));
    scaled.resize(61, 15, ResizeMode::Scale);
    EXPECT_EQ(scaled.width(), 61);
    EXPECT_EQ(scaled.height(), 15);
    EXPECT_NE(scaled.surface()->flags & SDL_SRCALPHA, 0u);
    Surface shared(canvasWithPattern(10, 10));
    Surface other;
    other.share(shared);
    shared.resize(20, 20, ResizeMode::Scale);
    EXPECT_EQ(other.width(), 10);
    EXPECT_EQ(shared.width(), 20);
}

TEST(Surface, ResizeOfOtherFormatsCopiesExactly)
{
    // A colour-keyed palette picture is copied with its keyed pixels, and keeps its key.
    SurfacePtr paletted = palettedSurface(3, 1);
    static_cast<uint8_t*>(paletted->pixels)[0] = 2;
    static_cast<uint8_t*>(paletted->pixels)[1] = 0;
    SDL_SetColorKey(paletted.get(), SDL_SRCCOLORKEY, 0);
    ++paletted->refcount;
    Surface holder(paletted.get());
    holder.resize(4, 1, ResizeMode::Crop);
    EXPECT_EQ(rgbaAt(holder.surface(), 0, 0), (Rgba { 60, 195, 2, 255 }));
    EXPECT_EQ(rgbaAt(holder.surface(), 1, 0), (Rgba { 0, 255, 0, 255 }));
    EXPECT_EQ(pixelAt(holder.surface(), 3, 0), 0u);
    EXPECT_NE(paletted->flags & SDL_SRCCOLORKEY, 0u);
}

TEST(Surface, ScaledCopySmoothsThirtyTwoBitPictures)
{
    // Steps of (2 - 1) * 65536 / 4 put the four columns at 0, 1/4, 1/2 and 3/4 of the way
    // from the first source pixel to the second.
    SurfacePtr source(SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 32, 0x00FF0000u, 0x0000FF00u,
        0x000000FFu, 0xFF000000u));
    fill(source.get(), { 0, 0, 0, 0 });
    setPixel(source.get(), 1, 0, pack(source.get(), { 255, 100, 0, 255 }));
    setPixel(source.get(), 1, 1, pack(source.get(), { 255, 100, 0, 255 }));
    SurfacePtr scaled(Surface::scaledCopy(source.get(), 2.0, 1.0));
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->w, 4);
    EXPECT_EQ(scaled->h, 2);
    EXPECT_EQ(scaled->format->Rmask, 0x00FF0000u);
    EXPECT_EQ(scaled->format->Amask, 0xFF000000u);
    EXPECT_NE(scaled->flags & SDL_SRCALPHA, 0u);
    const Rgba expected[] = { { 0, 0, 0, 0 }, { 63, 25, 0, 63 }, { 127, 50, 0, 127 },
        { 191, 75, 0, 191 } };
    for (int x = 0; x < 4; ++x) {
        EXPECT_EQ(rgbaAt(scaled.get(), x, 0), expected[x]) << x;
        EXPECT_EQ(rgbaAt(scaled.get(), x, 1), expected[x]) << x;
    }

    // Rows blend too: row 2 of 4 lies half way down a black-over-white picture.
    SurfacePtr column(Surface::createCanvas(1, 2));
    setPixel(column.get(), 0, 0, 0xFF000000u);
    setPixel(column.get(), 0, 1, 0xFFFFFFFFu);
    SurfacePtr taller(Surface::scaledCopy(column.get(), 1.0, 2.0));
    ASSERT_NE(taller, nullptr);
    EXPECT_EQ(rgbaAt(taller.get(), 0, 1), (Rgba { 63, 63, 63, 255 }));
    EXPECT_EQ(rgbaAt(taller.get(), 0, 2), (Rgba { 127, 127, 127, 255 }));
}

TEST(Surface, ScaledCopySizes)
{
    SurfacePtr source(canvasWithPattern(40, 30));
    struct Case {
        double fx, fy;
        int w, h;
    } cases[] = {
        { 0.5, 0.5, 20, 15 },
        { 0.0001, 0.0, 1, 1 },
        { -3.0, 0.001, 1, 1 },
        { std::numeric_limits<double>::quiet_NaN(), 1.0, 1, 30 },
        { 0.03, 0.04, 1, 1 },
        { 2.5, 1.0, 100, 30 },
    };
    for (const Case& c : cases) {
        SurfacePtr scaled(Surface::scaledCopy(source.get(), c.fx, c.fy));
        ASSERT_NE(scaled, nullptr) << c.fx;
        EXPECT_EQ(scaled->w, c.w) << c.fx;
        EXPECT_EQ(scaled->h, c.h) << c.fy;
    }
    EXPECT_EQ(Surface::scaledCopy(source.get(), 1e12, 1.0), nullptr);
    EXPECT_EQ(Surface::scaledCopy(nullptr, 1.0, 1.0), nullptr);
}

TEST(Surface, ScaledCopyOfPalettePicturesTakesTheNearestPixel)
{
    SurfacePtr source = palettedSurface(4, 1);
    uint8_t* row = static_cast<uint8_t*>(source->pixels);
    for (int i = 0; i < 4; ++i)
        row[i] = Uint8(i + 1);

    SurfacePtr halved(Surface::scaledCopy(source.get(), 0.5, 1.0));
    ASSERT_NE(halved, nullptr);
    ASSERT_EQ(halved->format->BitsPerPixel, 8);
    EXPECT_EQ(halved->format->palette->colors[3].r, 90);
    EXPECT_EQ(static_cast<uint8_t*>(halved->pixels)[0], 1);
    EXPECT_EQ(static_cast<uint8_t*>(halved->pixels)[1], 3);
    EXPECT_EQ(halved->flags & SDL_SRCCOLORKEY, 0u);

    SDL_SetColorKey(source.get(), SDL_SRCCOLORKEY, 3);
    SurfacePtr wider(Surface::scaledCopy(source.get(), 1.5, 1.0));
    ASSERT_NE(wider, nullptr);
    ASSERT_EQ(wider->w, 6);
    EXPECT_NE(wider->flags & SDL_SRCCOLORKEY, 0u);
    EXPECT_EQ(wider->format->colorkey, 3u);
    Surface holder(wider.release());
    // Steps of 4 * 65536 / 6 (43690, just short of two thirds): columns 0, 0, 1, 1, 2, 3.
    const int expected[] = { 1, 1, 2, 2, 3, 4 };
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(holder.channelAt(x, 0, 0), expected[x] * 30) << x;
}

TEST(Surface, ScaledCopyConvertsOtherDepthsFirst)
{
    SurfacePtr rgb(SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 24, 0xFF, 0xFF00, 0xFF0000, 0));
    SDL_FillRect(rgb.get(), nullptr, 0x336699);
    SurfacePtr scaled(Surface::scaledCopy(rgb.get(), 2.0, 2.0));
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->format->BitsPerPixel, 32);
    EXPECT_EQ(scaled->format->Rmask, 0x000000FFu);
    EXPECT_EQ(rgbaAt(scaled.get(), 3, 3), (Rgba { 0x99, 0x66, 0x33, 255 }));
}

TEST(Surface, SetAlphaClampsAndSwitchesPerSurfaceAlphaOn)
{
    Surface surface(Surface::createCanvas(2, 2));
    SDL_SetAlpha(surface.surface(), 0, 0);
    for (auto [given, stored] : { std::pair { 300, 255 }, { -5, 0 }, { 77, 77 } }) {
        surface.setAlpha(given);
        EXPECT_NE(surface.surface()->flags & SDL_SRCALPHA, 0u);
        EXPECT_EQ(surface.surface()->format->alpha, stored) << given;
    }

    // Switched off, a copy is exact: clear pixels overwrite the target.
    Surface target(Surface::createCanvas(2, 2));
    fill(target.surface(), { 9, 9, 9, 255 });
    fill(surface.surface(), { 1, 2, 3, 0 });
    surface.switchAlphaOff();
    EXPECT_EQ(surface.surface()->flags & SDL_SRCALPHA, 0u);
    EXPECT_EQ(surface.surface()->format->alpha, 255);
    Painter painter(target);
    painter.setClip(target.bounds());
    painter.blit(surface, 0, 0);
    EXPECT_EQ(rgbaAt(target.surface(), 1, 1), (Rgba { 1, 2, 3, 0 }));
}

// A holder that changes a shared picture takes its own copy first: the same size, layout,
// pixels and settings, while the other holders keep theirs untouched.
TEST(Surface, MakeUniqueCopiesASharedPictureWithItsSettings)
{
    Surface a { canvasWithPattern(9, 7) };
    SDL_SetColorKey(a.surface(), SDL_SRCCOLORKEY, 0x12345678u);
    a.setAlpha(200);
    Surface b;
    b.share(a);
    EXPECT_TRUE(a.isShared());
    EXPECT_TRUE(a.hasAlpha(200));
    EXPECT_FALSE(a.hasAlpha(199));

    b.makeUnique();
    ASSERT_NE(b.surface(), a.surface());
    EXPECT_FALSE(a.isShared());
    EXPECT_FALSE(b.isShared());
    EXPECT_EQ(b.width(), 9);
    EXPECT_EQ(b.height(), 7);
    EXPECT_EQ(b.surface()->format->Rmask, a.surface()->format->Rmask);
    EXPECT_EQ(b.surface()->format->Amask, a.surface()->format->Amask);
    EXPECT_TRUE(b.hasAlpha(200));
    EXPECT_EQ(b.surface()->flags & SDL_SRCCOLORKEY, Uint32(SDL_SRCCOLORKEY));
    EXPECT_EQ(b.surface()->format->colorkey, 0x12345678u);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x)
            EXPECT_EQ(pixelAt(b.surface(), x, y), pixelAt(a.surface(), x, y));
    }
    b.setAlpha(10);
    EXPECT_TRUE(a.hasAlpha(200));

    // A picture nobody else holds stays where it is.
    SDL_Surface* own = a.surface();
    a.makeUnique();
    EXPECT_EQ(a.surface(), own);
    Surface empty;
    empty.makeUnique();
    EXPECT_EQ(empty.surface(), nullptr);
    EXPECT_FALSE(empty.isShared());
    EXPECT_FALSE(empty.hasAlpha(255));
}

TEST(Surface, OpaquePicturesAtFullAlphaAreCopiedNotBlended)
{
    // A 24-bit picture (a decoded photo) faded back to 255 draws through SDL's copy, with
    // the same pixels the blend gave at 255; at any lower alpha it still blends.
    Surface photo(SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 24, 0xFF0000, 0x00FF00, 0x0000FF, 0));
    ASSERT_NE(photo.surface(), nullptr);
    SDL_FillRect(photo.surface(), nullptr, SDL_MapRGB(photo.surface()->format, 200, 100, 50));
    Surface target(Surface::createCanvas(2, 2));
    Painter painter(target);
    painter.setClip(target.bounds());

    photo.setAlpha(128);
    EXPECT_NE(photo.surface()->flags & SDL_SRCALPHA, 0u);
    fill(target.surface(), { 0, 0, 0, 255 });
    painter.blit(photo, 0, 0);
    EXPECT_NEAR(rgbaAt(target.surface(), 1, 1).r, 100, 1);

    photo.setAlpha(255);
    EXPECT_EQ(photo.surface()->flags & SDL_SRCALPHA, 0u);
    EXPECT_EQ(photo.surface()->format->alpha, 255);
    fill(target.surface(), { 0, 0, 0, 255 });
    painter.blit(photo, 0, 0);
    EXPECT_EQ(rgbaAt(target.surface(), 1, 1).r, 200);
    EXPECT_EQ(rgbaAt(target.surface(), 1, 1).g, 100);
    EXPECT_EQ(rgbaAt(target.surface(), 1, 1).b, 50);

    // A picture with its own alpha channel keeps blending at 255.
    Surface card(Surface::createCanvas(2, 2));
    card.setAlpha(255);
    EXPECT_NE(card.surface()->flags & SDL_SRCALPHA, 0u);
}

TEST(Surface, ChannelAtReadsEveryDepth)
{
    Surface canvas(Surface::createCanvas(3, 2));
    setPixel(canvas.surface(), 2, 1, pack(canvas.surface(), { 10, 20, 30, 40 }));
    struct Case {
        int x, y, channel, value;
    } cases[] = {
        { 2, 1, 0, 10 }, { 2, 1, 1, 20 }, { 2, 1, 2, 30 }, { 2, 1, 3, 40 },
        { 2, 1, 4, 0 }, { 2, 1, -1, 0 }, { 3, 1, 0, 0 }, { 2, 2, 0, 0 }, { -1, 0, 3, 0 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(canvas.channelAt(c.x, c.y, c.channel), c.value)
            << c.x << "," << c.y << " channel " << c.channel;

    Surface rgb(SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 1, 24, 0xFF0000, 0xFF00, 0xFF, 0));
    uint8_t* bytes = static_cast<uint8_t*>(rgb.surface()->pixels);
    bytes[3] = 0x11;
    bytes[4] = 0x22;
    bytes[5] = 0x33;
    EXPECT_EQ(rgb.channelAt(1, 0, 0), 0x33);
    EXPECT_EQ(rgb.channelAt(1, 0, 2), 0x11);
    EXPECT_EQ(rgb.channelAt(1, 0, 3), 255);

    Surface high(SDL_CreateRGBSurface(SDL_SWSURFACE, 1, 1, 16, 0xF800, 0x07E0, 0x001F, 0));
    uint16_t white = 0xFFFF;
    std::memcpy(high.surface()->pixels, &white, 2);
    EXPECT_EQ(high.channelAt(0, 0, 1), 255);

    Surface paletted(palettedSurface(1, 1).release());
    static_cast<uint8_t*>(paletted.surface()->pixels)[0] = 5;
    EXPECT_EQ(paletted.channelAt(0, 0, 0), 150);
    EXPECT_EQ(paletted.channelAt(0, 0, 1), 105);
}

namespace {

// A directory library holding the image fixtures and one broken picture, opened for the
// length of a test.
class ImageLibrary {
public:
    ImageLibrary()
    {
        namespace fs = std::filesystem;
        const std::string fixtures = QUILLORY_FIXTURES;
        fs::copy_file(fixtures + "/images/card.png", m_folder.file("card.png"));
        fs::copy_file(fixtures + "/images/photo.jpg", m_folder.file("photo.jpg"));
        fs::copy_file(fixtures + "/malformed/truncated.png", m_folder.file("truncated.png"));
        fs::copy_file(fixtures + "/images/card.png", m_folder.file("distributor.jpg"));
        // 4100 x 4100 one-bit pixels in 2 KB: more than a picture may have.
        fs::copy_file(fixtures + "/reproducers/picture/huge.png", m_folder.file("huge.png"));
        m_open = ResourceLibrary::instance().open(m_folder.path());
    }
    ~ImageLibrary() { ResourceLibrary::instance().close(); }
    bool isOpen() const { return m_open; }

private:
    quillory::testing::TempFolder m_folder;
    bool m_open { false };
};

// A file beside the test program, removed again at the end of the test.
class FileBesideProgram {
public:
    FileBesideProgram(const std::string& name, const std::string& fixture)
        : m_path(programFolder() + name)
    {
        std::filesystem::copy_file(fixture, m_path,
            std::filesystem::copy_options::overwrite_existing);
    }
    ~FileBesideProgram()
    {
        std::error_code ignored;
        std::filesystem::remove(m_path, ignored);
    }

private:
    std::string m_path;
};

}

TEST(Surface, LoadImageDecodesDataFilesInTheirOwnFormat)
{
    ImageLibrary library;
    ASSERT_TRUE(library.isOpen());

    Surface card;
    card.loadImage("CARD.PNG");
    ASSERT_NE(card.surface(), nullptr);
    EXPECT_EQ(card.width(), 3);
    EXPECT_EQ(card.height(), 2);
    EXPECT_EQ(card.surface()->format->BitsPerPixel, 32);
    EXPECT_EQ(card.channelAt(0, 0, 0), 255);
    EXPECT_EQ(card.channelAt(0, 0, 3), 255);
    EXPECT_EQ(card.channelAt(1, 0, 3), 0);
    EXPECT_EQ(card.channelAt(2, 1, 2), 255);
    EXPECT_NEAR(card.channelAt(2, 1, 3), 128, 1);

    Surface photo;
    photo.loadImage("photo.jpg");
    ASSERT_NE(photo.surface(), nullptr);
    EXPECT_EQ(photo.surface()->format->BitsPerPixel, 24);
    EXPECT_NEAR(photo.channelAt(3, 3, 2), 255, 3);

    // A missing or broken picture leaves the surface empty, whatever it held before.
    for (const char* name : { "truncated.png", "missing.png", "" }) {
        Surface surface(Surface::createCanvas(2, 2));
        surface.loadImage(name);
        EXPECT_EQ(surface.surface(), nullptr) << name;
        EXPECT_EQ(surface.width(), 0) << name;
    }
}

TEST(Surface, PicturesBeyondThePixelLimitLoadAsMissing)
{
    ImageLibrary library;
    ASSERT_TRUE(library.isOpen());

    // The small file claims a picture of 16.8 million pixels; it is refused by its header,
    // and the surface ends empty as for a missing picture.
    Surface huge(Surface::createCanvas(2, 2));
    huge.loadImage("huge.png");
    EXPECT_EQ(huge.surface(), nullptr);
    EXPECT_EQ(huge.width(), 0);

    // A limit of the caller's own, as the window icon has: over it is missing, at it loads.
    struct Case {
        const char* name;
        int64_t limit;
        bool loads;
    };
    for (const Case& c : { Case { "card.png", 6, true }, Case { "card.png", 5, false },
             Case { "photo.jpg", 16, true }, Case { "photo.jpg", 15, false } }) {
        Surface surface;
        surface.loadImage(c.name, c.limit);
        EXPECT_EQ(surface.surface() != nullptr, c.loads) << c.name << " with the limit " << c.limit;
    }
}

TEST(Surface, PicturesLoadedWhenUsedDecodeOnTheFirstRead)
{
    ImageLibrary library;
    ASSERT_TRUE(library.isOpen());

    // Its size comes from the header without decoding it, and is the decoded size.
    for (const char* name : { "card.png", "photo.jpg" }) {
        Surface pending;
        pending.loadImageWhenUsed(name);
        const int width = pending.width();
        const int height = pending.height();
        EXPECT_TRUE(pending.isDecodePending()) << name;
        Surface decoded;
        decoded.loadImage(name);
        EXPECT_EQ(width, decoded.width()) << name;
        EXPECT_EQ(height, decoded.height()) << name;
        EXPECT_GT(width, 0) << name;
        ASSERT_NE(pending.surface(), nullptr) << name;
        EXPECT_EQ(pending.surface()->w, width) << name;
    }

    // Each way of reading the picture itself decodes it, once.
    using Read = int (*)(Surface&);
    const std::pair<const char*, Read> reads[] = {
        { "pointer", [](Surface& s) { return s.surface() ? s.surface()->w : 0; } },
        { "pixels", [](Surface& s) { return int(s.channelAt(0, 0, 0)); } },
    };
    for (const auto& [what, read] : reads) {
        Surface card(Surface::createCanvas(5, 5));
        card.loadImageWhenUsed("card.png");
        EXPECT_TRUE(card.isDecodePending()) << what;
        EXPECT_NE(read(card), 0) << what;
        EXPECT_FALSE(card.isDecodePending()) << what;
        EXPECT_EQ(card.width(), 3) << what << ": the earlier picture was released";
    }

    // Sharing a pending picture decodes it for both holders.
    Surface pending;
    pending.loadImageWhenUsed("photo.jpg");
    Surface holder;
    holder.share(pending);
    EXPECT_FALSE(pending.isDecodePending());
    EXPECT_EQ(holder.surface(), pending.surface());
    EXPECT_GT(holder.width(), 0);

    // A missing picture decodes to nothing, as loadImage does; replacing or releasing the
    // surface forgets a picture that was never read.
    Surface missing;
    missing.loadImageWhenUsed("missing.png");
    EXPECT_EQ(missing.surface(), nullptr);
    Surface replaced;
    replaced.loadImageWhenUsed("card.png");
    replaced.replace(Surface::createCanvas(7, 1));
    EXPECT_FALSE(replaced.isDecodePending());
    EXPECT_EQ(replaced.width(), 7);
}

TEST(Surface, OnlyTheDistributorLogosComeFromTheProgramFolder)
{
    const std::string fixtures = QUILLORY_FIXTURES;
    FileBesideProgram logo("distributormm.png", fixtures + "/images/card.png");
    FileBesideProgram other("other.png", fixtures + "/images/card.png");
    FileBesideProgram photo("distributor.jpg", fixtures + "/images/photo.jpg");

    {
        // Without a library both logos come from beside the program.
        Surface mainMenu;
        mainMenu.loadImage("distributormm.png");
        EXPECT_EQ(mainMenu.width(), 3);
        Surface splash;
        splash.loadImage("distributor.jpg");
        EXPECT_EQ(splash.width(), 4);
        Surface notALogo;
        notALogo.loadImage("other.png");
        EXPECT_EQ(notALogo.surface(), nullptr);
    }

    // A logo in the library wins over the one beside the program.
    ImageLibrary library;
    ASSERT_TRUE(library.isOpen());
    Surface splash;
    splash.loadImage("distributor.jpg");
    EXPECT_EQ(splash.width(), 3);
}
