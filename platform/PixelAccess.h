#pragma once

struct SDL_Surface;

namespace quillory {

// Makes the pixels of one surface readable and writable for as long as it lives: it locks
// the surface when SDL asks for that (run-length encoded or hardware surfaces) and unlocks
// it again on leaving the scope.
class PixelAccess {
public:
    explicit PixelAccess(SDL_Surface* surface);
    ~PixelAccess();
    PixelAccess(const PixelAccess&) = delete;
    PixelAccess& operator=(const PixelAccess&) = delete;

    // False when there is no surface, the lock failed or there are no pixels.
    bool ready() const { return m_ready; }

private:
    SDL_Surface* m_surface { nullptr };
    bool m_locked { false };
    bool m_ready { false };
};

}
