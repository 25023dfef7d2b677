// Surface's image loading lives apart from the rest of Surface because it is the one part
// that reaches the data library and the decoder.
#include "platform/Surface.h"

#include "platform/DataStream.h"
#include "platform/ProgramFolder.h"
#include "platform/ResourceLibrary.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

namespace quillory {

void Surface::loadImage(const std::string& name)
{
    SDL_Surface* image = nullptr;
    if (DataStream* stream = ResourceLibrary::instance().openData(name)) {
        // The decoder closes the SDL stream, and with it the data stream, when it is done.
        if (SDL_RWops* rw = stream->toRWops())
            image = IMG_Load_RW(rw, 1);
        else
            stream->close();
    }
    // A distributor can put its own logo beside the program without touching the data pack.
    if (!image && (name == "distributor.jpg" || name == "distributormm.png")) {
        const std::string path = programFolder() + name;
        image = IMG_Load(path.c_str());
    }
    replace(image);
}

void Surface::loadImageWhenUsed(const std::string& name)
{
    release();
    m_pendingImage = name;
}

void Surface::decodePending() const
{
    if (m_pendingImage.empty())
        return;
    std::string name;
    name.swap(m_pendingImage);
    // Surfaces are never defined const, so filling in the picture on a const path is sound.
    const_cast<Surface*>(this)->loadImage(name);
}

}
