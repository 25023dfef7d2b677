/*
 * Encodes small surfaces to PNG and checks the result with libpng's own reader, then writes files
 * to a temporary folder and inspects what is left there. A successful write must match the
 * in-memory encoding byte for byte. Failed ones must leave both the folder's contents and the
 * earlier picture unchanged.
 */
#include "platform/PngWriter.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

using namespace quillory;

namespace {

// Decodes PNG bytes to rows of red, green and blue.
std::vector<uint8_t> decodeRgb(const std::vector<uint8_t>& file, int& width, int& height)
{
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size()))
        return {};
    // Set between the two read calls: it selects the output conversion, and PNG_IMAGE_SIZE depends
    // on it. At three bytes per pixel the test picture needs 3 * 2 * 3 = 18 bytes.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

// A 3 by 2 picture with a distinct colour in every pixel, in the given 32-bit layout.
SDL_Surface* makePicture(Uint32 r, Uint32 g, Uint32 b, Uint32 a)
{
    SDL_Surface* surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 3, 2, 32, r, g, b, a);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Red encodes the column and green the row, so swapped axes or channels show up; pixel
            // (2, 1) is 200, 200, 13. The alpha of 77 is dropped by a layout with no alpha mask.
            Uint32 value = SDL_MapRGBA(surface->format, static_cast<Uint8>(x * 100), static_cast<Uint8>(y * 200),
                static_cast<Uint8>(10 + x + y), 77);
            *reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch + x * 4) = value;
        }
    }
    return surface;
}

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // mkdtemp replaces the X characters in place, so the pattern has to be a writable array.
        char pattern[] = "/tmp/quillory-png-XXXXXX";
        m_path = mkdtemp(pattern);
    }
    ~TemporaryFolder()
    {
        // rmdir removes empty folders only, so the files go first. entries() has finished reading
        // the folder before the first unlink.
        for (const auto& name : entries())
            unlink((m_path + "/" + name).c_str());
        rmdir(m_path.c_str());
    }
    const std::string& path() const { return m_path; }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> names;
        if (DIR* dir = opendir(m_path.c_str())) {
            while (dirent* entry = readdir(dir)) {
                std::string name = entry->d_name;
                if (name != "." && name != "..")
                    names.push_back(name);
            }
            closedir(dir);
        }
        return names;
    }

private:
    std::string m_path;
};

}

TEST(PngWriter, KeepsEveryPixelWhateverTheSurfaceLayout)
{
    // The display's layout (blue in the low byte, no alpha) and the game's own (red low).
    SDL_Surface* layouts[] = {
        makePicture(0x00FF0000, 0x0000FF00, 0x000000FF, 0),
        makePicture(0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000),
    };
    for (SDL_Surface* surface : layouts) {
        std::vector<uint8_t> file = encodePng(surface);
        ASSERT_FALSE(file.empty());
        EXPECT_EQ(file, encodePng(surface)) << "the same picture gives the same bytes";
        int width = 0;
        int height = 0;
        std::vector<uint8_t> rgb = decodeRgb(file, width, height);
        ASSERT_EQ(width, 3);
        ASSERT_EQ(height, 2);
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                // The decoded rows have no padding, so pixel (x, y) starts at byte (y * 3 + x) *
                // 3. The colours must come out undimmed although the second surface carries an
                // alpha of 77.
                const uint8_t* p = &rgb[static_cast<size_t>((y * 3 + x) * 3)];
                EXPECT_EQ(p[0], x * 100);
                EXPECT_EQ(p[1], y * 200);
                EXPECT_EQ(p[2], 10 + x + y);
            }
        }
        SDL_FreeSurface(surface);
    }
    EXPECT_TRUE(encodePng(nullptr).empty());
}

TEST(PngWriter, ReplacesTheFileInOneStepAndLeavesNothingOnFailure)
{
    TemporaryFolder folder;
    const std::string path = folder.path() + "/shot.png";
    {
        // The inner scope closes the stream, so the old text is written out before writePng
        // replaces it.
        std::ofstream old(path);
        old << "old picture";
    }
    SDL_Surface* surface = makePicture(0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    ASSERT_TRUE(writePng(surface, path));
    EXPECT_EQ(folder.entries(), std::vector<std::string> { "shot.png" });
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, encodePng(surface));

    // The three failures are a folder that does not exist, a null surface and an empty path. The
    // second one names the good file itself, which must survive.
    EXPECT_FALSE(writePng(surface, folder.path() + "/missing/shot.png"));
    EXPECT_FALSE(writePng(nullptr, path));
    EXPECT_FALSE(writePng(surface, ""));
    // The failed writes left the good file alone and no temporary file behind.
    EXPECT_EQ(folder.entries(), std::vector<std::string> { "shot.png" });
    std::ifstream again(path, std::ios::binary);
    std::vector<uint8_t> kept((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, written);
    SDL_FreeSurface(surface);
}
