#pragma once

#include <string>

namespace quillory {

class CardBoard;
class CardSet;
class Document;

// Moves a level document's layout into the one card board of the card screen and back.
// The level document stays loaded while its level is played: its elements live in the
// board until the level is left, then go home so the document can be destroyed whole.
class LevelInstaller {
public:
    // Takes the previous level's cards, pile and undo box off the board and puts them
    // back into that level's own card board in `previous`; the caller then destroys it.
    static void uninstall(CardBoard& board, Document& previous);
    // Takes over seed and difficulty of the level's first card board, puts the pile and
    // the undo box above the cards and moves all of the level board's children, in order,
    // to the end of `board`, giving the cards, the pile and the undo box `design`. False,
    // with the board untouched, when the document holds no card board.
    // A level that holds more cards than LevelLimits allows, or a card whose value lies
    // outside 0 to LevelLimits::MaximumCardValue, is refused the same way; `problem`, when
    // given, then says which card and why.
    static bool install(CardBoard& board, Document& level, CardSet* design, std::string* problem = nullptr);
    // What makes `level` unfit to be played, naming the card; empty when it is fit or holds
    // no card board.
    static std::string problemWith(Document& level);
};

}
