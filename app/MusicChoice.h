#pragma once

#include "app/AppMode.h"

#include <cstdint>

namespace quillory {

// Which music track each screen plays: the menu's for the main menu and the map, the eye
// spy scene's, and the card game's two tracks taking turns, "solitaire1" first.
class MusicChoice {
public:
    // The track to start on entering `mode`, remembered as the last started; null for the
    // start-up, which has no music of its own.
    const char* trackFor(AppMode mode);
    // The last mode whose music was started (the map counts as the main menu); 0 before any.
    int32_t musicMode() const { return m_musicMode; }

private:
    int32_t m_musicMode { 0 };
    // Which card-game track played last: 0 "solitaire1", 1 "solitaire2", -1 none yet.
    int32_t m_lastCardMusic { -1 };
};

}
