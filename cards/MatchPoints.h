#pragma once

#include "cards/CardTypes.h"

#include <string>

namespace quillory {

// What the points of a match depend on, as the board sees it when it carries the match out.
struct MatchFacts {
    MatchKind kind { MatchKind::None };
    int selectedValue { 0 };
    int pressedValue { 0 };
    // The cards on the board and in the pile that hold the pressed card's value, the pressed
    // card among them, counted before the match takes any away.
    int cardsOfPressedValue { 0 };
    // Whether the undo history holds a match before this one, and that match's two values.
    bool afterAnotherMatch { false };
    int previousSelectedValue { 0 };
    int previousPressedValue { 0 };
};

// The points a match earns and the texts that float up for them.
struct MatchPoints {
    int points { 0 };
    // "+ N" for a pair or a joker; empty for a key and lock or a magnet, which float no text.
    std::string label;
    // A pair or a joker on the value that both cards of the match before held earns a bonus
    // on top, with a text of its own.
    bool bonus { false };
    int bonusPoints { 0 };
    std::string bonusLabel;
};

// A pair earns its value's points times 200 and a joker its pressed value's points times 100
// for each card of that value it sweeps; a key and lock or a magnet earns the selected card's
// value points.
MatchPoints matchPoints(const MatchFacts& facts);

}
