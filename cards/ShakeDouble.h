#pragma once

namespace quillory {

class Card;

// The shake of a card: a double of the card, placed in the level area above everything on
// the card screen, swings in the card's place while the card itself stays hidden and still.
// When the double comes to rest it leaves the tree and the card shows again.
class ShakeDouble {
public:
    enum class Ending { AfterRepeats, Never };

    // Starts a shake of `card`: `repeats` full swings, or swings until stopped, one 2-pixel
    // step every `interval` seconds. Nothing happens while the card's double already
    // shakes, or when the card lies in no level area.
    static void start(Card& card, Ending ending, int repeats, float interval);
    // Called on the double: it leaves the tree and its source card takes over again.
    static void finish(Card& shakeDouble);
    // Lets the double (of `card`, or `card` itself) finish its current swing and end at its
    // next return to rest.
    static void stopAtRest(Card& card);
    // Ends the shake at once and puts the source card back.
    static void endNow(Card& card);
};

}
