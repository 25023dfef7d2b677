#pragma once

#include "platform/PictureSize.h"
#include "platform/Rect.h"
#include "xui/Resource.h"

#include <cstdint>
#include <optional>
#include <string>

struct SDL_Surface;

namespace quillory {

// How Surface::resize treats the old picture. A value outside the two named ones changes
// nothing but the first creation of the surface.
enum class ResizeMode : int {
    Crop = 0,  // keep the top-left corner, pad with zero pixels
    Scale = 1, // scale the whole picture to the new size
};

// One SDL surface held with a reference counted in the SDL surface's own refcount. It is
// also the "texture" element of documents (kind 22).
class Surface : public Resource {
public:
    static constexpr ElementKind Kind = 22;

    // Takes over the caller's reference to `surface` (which may be null).
    explicit Surface(SDL_Surface* surface = nullptr);
    ~Surface() override;

    // Releases the held surface, then holds `other`'s and counts one more reference.
    void share(const Surface& other);
    // Returns the held pointer with one reference less counted, and holds nothing.
    SDL_Surface* detach();
    // Releases the held surface, then takes over the caller's reference to `surface`.
    void replace(SDL_Surface* surface);
    // Gives up the reference; SDL frees the surface when none is left.
    void release();

    SDL_Surface* surface() const;
    int width() const;
    int height() const;
    Rect bounds() const { return { 0, 0, width(), height() }; }

    // Creates the surface in the program's 32-bit format when there is none; otherwise
    // changes its size as `mode` says. Nothing for a size that is not positive.
    void resize(int width, int height, ResizeMode mode);
    // Per-surface alpha, clamped to 0..255, switched on. SDL's layer keeps no record of the
    // per-surface alpha of a surface with an alpha channel, so the value lives in the
    // format's alpha field, where the blitter reads it: change it only through setAlpha and
    // switchAlphaOff, never with SDL_SetAlpha directly.
    void setAlpha(int value);
    // Per-surface alpha switched off (and reset to 255): copies of the surface are then
    // exact, alpha channel included.
    void switchAlphaOff();
    // True when setAlpha(value) would change nothing: per-surface alpha is already set so.
    bool hasAlpha(int value) const;
    // True when another holder counts a reference to the same picture.
    bool isShared() const;
    // Gives this Surface a picture of its own when others share it: a copy with the same
    // size, layout, pixels, per-surface alpha and colour key, so that changing it leaves
    // the other holders' picture alone.
    void makeUnique();
    // One 8-bit channel (0 red, 1 green, 2 blue, 3 alpha) of one pixel; 0 outside.
    uint8_t channelAt(int x, int y, int channel) const;
    // Decodes the named data file; the distributor's two logo files may also come from the
    // program's folder. Without a result the surface stays empty, and so it does for a
    // picture of more than MaximumPicturePixels (or `pixelLimit`) pixels.
    void loadImage(const std::string& name);
    void loadImage(const std::string& name, int64_t pixelLimit);
    // Remembers the named data file and decodes it (as loadImage) the first time anything
    // asks for the picture: its pointer or pixels. Its size is read from the header of a
    // data pack picture without decoding it. Pictures that a document declares for later
    // screens, such as the chapters not yet reached, so cost next to nothing at start-up.
    void loadImageWhenUsed(const std::string& name);
    // True while a picture given to loadImageWhenUsed has not been decoded yet.
    bool isDecodePending() const { return !m_pendingImage.empty(); }

    // A new surface in the program's 32-bit format (red in the low byte, alpha on top).
    static SDL_Surface* createCanvas(int width, int height);
    // A new scaled copy of `source` by the two factors, with bilinear smoothing for
    // 32-bit sources; null when `source` is null.
    static SDL_Surface* scaledCopy(SDL_Surface* source, double factorX, double factorY);

private:
    // A scaled copy of exactly `width` by `height` pixels; resize uses it so that the size
    // asked for is the size made, without a round trip through the factors.
    static SDL_Surface* scaledTo(SDL_Surface* source, int width, int height);
    // Copies `source` unchanged to the top-left corner of `target`, whatever its alpha and
    // colour key settings; those are left as they were.
    static void copyExact(SDL_Surface* source, SDL_Surface* target);

    // Decodes the picture that loadImageWhenUsed remembered, once. Reading the picture is
    // a const operation, so the first read may have to fill it in.
    void decodePending() const;
    // The size of the picture not yet decoded, read from its header, so that asking for
    // the size decodes nothing; nothing when no picture waits or its header does not tell
    // a size the decoder would keep.
    std::optional<PictureSize> pendingSize() const;

    SDL_Surface* m_surface { nullptr };
    mutable std::string m_pendingImage;
    mutable std::optional<PictureSize> m_pendingSize;
    mutable bool m_pendingSizeRead { false };
};

}
