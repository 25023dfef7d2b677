#include "cards/KeyFlight.h"

#include "cards/Card.h"
#include "cards/CardSet.h"
#include "xui/Image.h"

namespace quillory {

namespace {

    // Steps of the key's flight to the lock.
    constexpr int KeyFlightSteps = 18;

    // Moves `value` toward `target` by (target - value) / remaining without passing it.
    float approach(float value, float target, int remaining)
    {
        // Dividing by the steps left spreads the way evenly: from 0 to 90 with 18 left the move is
        // 5, then 85 / 17 is 5 again, and with 1 left the whole rest is covered.
        float next = value + (target - value) / static_cast<float>(remaining);
        if ((target >= value && next > target) || (target <= value && next < target))
            next = target;
        return next;
    }

}

void KeyFlight::start(Card& key, Card& lock, int32_t boardX, int32_t boardY)
{
    m_key = &key;
    if (m_image) {
        // The flying key wears the key's own design, whichever design the player chose.
        if (CardSet* design = key.cardSet(); design && design->slot(CardSlot::Key))
            m_image->setTexture(design->slot(CardSlot::Key));
        // The picture is the board's sibling: the key's place in the board's parent.
        m_image->setPosition(boardX + key.x(), boardY + key.y());
        m_image->setRotation(key.rotation());
        m_image->setFlags(FlagsVisible, true);
    }
    m_active = true;
    m_lock = &lock;
    m_lockRect = lock.rect();
    m_lockRotation = lock.rotation();
    m_step = 0;
}

bool KeyFlight::step(int32_t boardX, int32_t boardY)
{
    bool finished = false;
    int remaining = KeyFlightSteps - m_step;
    ++m_step;
    // On the nineteenth call `remaining` is 0, which ends the flight and keeps approach() from
    // dividing by zero.
    if (remaining < 1 || !m_image) {
        finished = true;
    } else {
        Image& image = *m_image;
        image.setRotation(approach(image.rotation(), m_lockRotation, remaining));
        int targetX = boardX + m_lockRect.x;
        int targetY = boardY + m_lockRect.y;
        float nx = approach(static_cast<float>(image.x()), static_cast<float>(targetX), remaining);
        float ny = approach(static_cast<float>(image.y()), static_cast<float>(targetY), remaining);
        image.setPosition(static_cast<int32_t>(nx), static_cast<int32_t>(ny));
        finished = image.rotation() == 0.0f && image.x() == targetX && image.y() == targetY;
    }
    if (m_step == 1 && m_key)
        m_key->setState(CardState::Used);
    if (!finished)
        return false;
    if (m_image) {
        m_image->setFlags(FlagsVisible, true);
        m_image->clearFlags(FlagsVisible);
    }
    m_active = false;
    if (m_lock)
        m_lock->setState(CardState::Used);
    return true;
}

void KeyFlight::reset()
{
    m_active = false;
    m_key = nullptr;
    m_lock = nullptr;
}

}
