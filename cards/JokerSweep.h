#pragma once

#include <vector>

namespace quillory {

class Card;
class CardBoard;

// The cards a joker matched with `pressed` takes along: every playing card of the pressed
// card's value on the board and in its pile, in board order and then stack by stack.
std::vector<Card*> cardsSweptBy(CardBoard& board, const Card& pressed);

}
