#pragma once

#include "platform/Rect.h"

#include <cstdint>

namespace quillory {

class Card;
class Image;

// The key's flight to its lock after the two were matched: the key picture, an image beside
// the board in its parent, flies from the key's place to the lock's in a fixed number of
// steps, one per update, turning to the lock's rotation on the way. The key shows its back
// from the first step on, and the lock opens when the key lands.
class KeyFlight {
public:
    void setImage(Image* image) { m_image = image; }
    Image* image() const { return m_image; }

    // Shows the picture where `key` lies and starts the flight to `lock`. (boardX, boardY)
    // is the board's place in its parent, which holds the picture.
    void start(Card& key, Card& lock, int32_t boardX, int32_t boardY);
    // One step of the flight; true when the key has landed, which ends the flight, hides the
    // picture and opens the lock. Without a picture the key lands at once.
    bool step(int32_t boardX, int32_t boardY);
    bool active() const { return m_active; }
    // Leaving a level: the flight and its cards are forgotten, the picture stays.
    void reset();

private:
    Image* m_image { nullptr };
    bool m_active { false };
    Card* m_key { nullptr };
    Card* m_lock { nullptr };
    int m_step { 0 };
    Rect m_lockRect;
    float m_lockRotation { 0.0f };
};

}
