/*
 * Picks the track for the screen being entered, keeping the card game's turn between calls.
 */
#include "app/MusicChoice.h"

namespace quillory {

const char* MusicChoice::trackFor(AppMode mode)
{
    const char* track = nullptr;
    switch (mode) {
    case MainMenu:
    case Map:
        track = "mainmenu";
        break;
    case EyeSpy:
        track = "ispy";
        break;
    case CardGame:
        // From -1 the turns run 0, 1, 0, 1.
        m_lastCardMusic = m_lastCardMusic == 0 ? 1 : 0;
        track = m_lastCardMusic == 0 ? "solitaire1" : "solitaire2";
        break;
    case Startup:
        return nullptr;
    }
    m_musicMode = mode == Map ? MainMenu : mode;
    return track;
}

}
