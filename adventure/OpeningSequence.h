#pragma once

#include "adventure/LevelAreaState.h"
#include "platform/Rect.h"

#include <cstdint>
#include <unordered_map>

namespace quillory {

class Card;
class Sfx;
struct SequenceWork;

// The opening of a level, played by the level area without the player: the table picture
// fades in, the cards gather face down in the middle of the screen and spread back to their
// places, the pile and the undo box fade in, the cards are dealt and the free ones turn face
// up one by one, and the stock deals its first three cards. Then the player has the board.
class OpeningSequence {
public:
    // Hides the board and holds the layout still; the caller then waits 0.7 seconds.
    void begin(SequenceWork& work);
    // Runs the step of `state` and gives the state of the next update.
    // The last step gives the board back to the player; telling the Application is left to
    // the caller, once the state is idle again.
    LevelAreaState step(LevelAreaState state, float dt, SequenceWork& work, Sfx* loadSound);
    void clear();

    int32_t gatherX() const { return m_gatherX; }
    int32_t gatherY() const { return m_gatherY; }
    float progress() const { return m_progress; }

private:
    LevelAreaState fadeInTable(SequenceWork& work);
    void gather(SequenceWork& work, Sfx* loadSound);
    LevelAreaState spread(float dt, SequenceWork& work);
    void showPileAndUndoBox(SequenceWork& work);
    void deal(SequenceWork& work);
    void giveBoardToPlayer(SequenceWork& work);

    // Each card's own place, kept while the cards are gathered.
    std::unordered_map<const Card*, Rect> m_homePositions;
    int32_t m_gatherX { 0 };
    int32_t m_gatherY { 0 };
    // How far the cards have spread from the gathering point, 0 to 1.
    float m_progress { 0.0f };
};

}
