#pragma once

namespace quillory {

class CardBoard;

// Sends `board` a pointer motion at the pointer's present place and with its present
// buttons, so that it finds the card under the pointer again after a card has moved
// without the pointer moving.
void replayPointerMotion(CardBoard& board);

}
