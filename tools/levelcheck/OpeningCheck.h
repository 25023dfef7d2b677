#pragma once

#include <string>
#include <vector>

namespace quillory {

class CardBoard;

// What a player sees of a level the moment its opening has dealt it: whether every card
// lies inside the table's frame, whether every special card shows in full, and whether the
// board offers a move at once. Each check returns its complaints, empty when it passes.
class OpeningCheck {
public:
    // The felt's inside, within the frame of the chapter's table: the plate stands at
    // (20, 8) and its panel, inset by (8, 6), carries a frame up to 6 pixels wide.
    static constexpr float FrameLeft = 34.0f;
    static constexpr float FrameTop = 20.0f;
    static constexpr float FrameRight = 766.0f;
    static constexpr float FrameBottom = 448.0f;

    // Cards whose outline, rotation included, reaches over or past the frame.
    static std::vector<std::string> cardsOverFrame(const CardBoard& board);
    // Special cards another card lies on, even a corner of them: the player must see a
    // special card whole to know it is there and what it does.
    static std::vector<std::string> coveredSpecials(const CardBoard& board);
    // The pairs the matches display shows once the opening has turned the reserves' cards:
    // equal values among the free playing cards and the reserves' top cards.
    static int openingMatches(const CardBoard& board);
    // A move the player can see on the dealt board: a pair the matches display counts, or
    // a joker nothing covers, which matches any card. The stock does not count, since every
    // level has one: a board that offers nothing but the stock opens with "MATCHES 0", and
    // a key's lock or a magnet's pull is a move the player has to look for.
    static bool opensWithVisibleMove(const CardBoard& board);
};

}
