/*
 * Reads the pointer's state and hands it to the board as a motion event within the same call.
 */
#include "cards/PointerReplay.h"
#include "cards/WorldBounds.h"

#include "cards/CardBoard.h"
#include "platform/PointerState.h"

namespace quillory {

void replayPointerMotion(CardBoard& board)
{
    PointerState pointer = readPointerState();
    // The board reads pointer positions in its parent's coordinates.
    int32_t offsetX = worldBounds(board).x - board.x();
    int32_t offsetY = worldBounds(board).y - board.y();
    InputEvent motion;
    motion.kind = InputPointerMotion;
    // With the board at world x 300 and at x 100 in its parent, the offset is 200, and a pointer
    // at 350 becomes 150.
    motion.x = static_cast<uint16_t>(pointer.x - offsetX);
    motion.y = static_cast<uint16_t>(pointer.y - offsetY);
    motion.code = pointer.buttons;
    motion.buttonState = pointer.buttons;
    board.handleEvent(motion);
}

}
