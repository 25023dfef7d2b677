// Surface's image loading lives apart from the rest of Surface because it is the one part
// that reaches the data library and the decoder.
#include "platform/Surface.h"

#include "platform/DataStream.h"
#include "platform/PictureSize.h"
#include "platform/ProgramFolder.h"
#include "platform/ResourceLibrary.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

namespace quillory {

namespace {

    // Decodes the picture of `rw` and closes it. A picture of more than `limit` pixels is
    // refused like a broken one: by its header before anything is decoded, and by its
    // decoded size for formats whose header is not read.
    SDL_Surface* decodeWithin(SDL_RWops* rw, int64_t limit)
    {
        if (std::optional<PictureSize> size = readPictureSize(rw);
            size && (size->width <= 0 || size->height <= 0 || size->pixels() > limit)) {
            SDL_RWclose(rw);
            return nullptr;
        }
        SDL_Surface* image = IMG_Load_RW(rw, 1);
        if (image && int64_t { image->w } * image->h > limit) {
            SDL_FreeSurface(image);
            return nullptr;
        }
        return image;
    }

}

void Surface::loadImage(const std::string& name)
{
    loadImage(name, MaximumPicturePixels);
}

void Surface::loadImage(const std::string& name, int64_t pixelLimit)
{
    SDL_Surface* image = nullptr;
    if (DataStream* stream = ResourceLibrary::instance().openData(name)) {
        // The decoder closes the SDL stream, and with it the data stream, when it is done.
        if (SDL_RWops* rw = stream->toRWops())
            image = decodeWithin(rw, pixelLimit);
        else
            stream->close();
    }
    // A distributor can put its own logo beside the program without touching the data pack.
    if (!image && (name == "distributor.jpg" || name == "distributormm.png")) {
        const std::string path = programFolder() + name;
        if (SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb"))
            image = decodeWithin(rw, pixelLimit);
    }
    replace(image);
}

void Surface::loadImageWhenUsed(const std::string& name)
{
    release();
    m_pendingImage = name;
    m_pendingSize.reset();
    m_pendingSizeRead = false;
}

std::optional<PictureSize> Surface::pendingSize() const
{
    if (m_pendingImage.empty())
        return std::nullopt;
    if (m_pendingSizeRead)
        return m_pendingSize;
    m_pendingSizeRead = true;
    // Only the data pack's pictures: a distributor's logo beside the program is decoded.
    if (DataStream* stream = ResourceLibrary::instance().openData(m_pendingImage)) {
        if (SDL_RWops* rw = stream->toRWops()) {
            std::optional<PictureSize> size = readPictureSize(rw);
            // A size the decoder would refuse is left to the decoder to refuse.
            if (size && size->width > 0 && size->height > 0 && size->pixels() <= MaximumPicturePixels)
                m_pendingSize = size;
            SDL_RWclose(rw);
        } else {
            stream->close();
        }
    }
    return m_pendingSize;
}

void Surface::decodePending() const
{
    if (m_pendingImage.empty())
        return;
    std::string name;
    name.swap(m_pendingImage);
    m_pendingSize.reset();
    m_pendingSizeRead = false;
    // Surfaces are never defined const, so filling in the picture on a const path is sound.
    const_cast<Surface*>(this)->loadImage(name);
}

}
