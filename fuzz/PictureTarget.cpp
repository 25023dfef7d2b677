#include "FuzzTargets.h"

#include "platform/PictureSize.h"

#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

namespace quillory::fuzz {

// A picture file: its header read for the size, then, when the size is within the limit
// (or not known), decoded as the game decodes its pictures.
int fuzzPicture(const uint8_t* data, size_t size)
{
    if (size == 0 || size > 1 << 20)
        return 0;
    SDL_RWops* stream = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!stream)
        return 0;
    std::optional<PictureSize> pictureSize = readPictureSize(stream);
    if (pictureSize && (pictureSize->width <= 0 || pictureSize->height <= 0
            || pictureSize->pixels() > MaximumIconPixels)) {
        SDL_RWclose(stream);
        return 0;
    }
    // The icon's small limit keeps each decode quick; the header reader is what is tried.
    if (SDL_Surface* picture = IMG_Load_RW(stream, 1))
        SDL_FreeSurface(picture);
    return 0;
}

}
