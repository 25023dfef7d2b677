#pragma once

#include "cards/CardTypes.h"
#include "cards/ShakeSwing.h"
#include "platform/AlphaFade.h"
#include "platform/Surface.h"
#include "xui/ElementClass.h"
#include "xui/Widget.h"

#include <memory>

namespace quillory {

class CardBoard;
class CardSet;
class Container;

// One card of a layout: a playing card or a special card (joker, key, lock, magnet). It
// composes its picture from its card set and runs its own small animations: the turn-over,
// the selection and lock frames, the fade and the shake of its stand-in double.
class Card : public Widget {
public:
    static constexpr ElementKind Kind = 102;
    static const ElementClass elementClass;

    Card();
    ~Card() override;

    bool isKindOf(ElementKind kind) const override;
    void update(float dt) override;
    float stillFor() const override;
    void render(Painter& painter) override;
    bool handleEvent(const InputEvent& event) override;
    void onRectChanged(int32_t x, int32_t y, int32_t w, int32_t h) override;

    // Re-centres the card on its rectangle with the size of the selection texture.
    void setCardSet(CardSet* set);
    CardSet* cardSet() const { return m_cardSet; }
    void setOrientation(Orientation orientation);
    Orientation orientation() const { return m_orientation; }
    // Turns the card over: animated for playing cards, at once for special cards.
    void turnOver();
    bool isFlipping() const { return m_flipping; }
    void setHoverCheck(bool check) { m_hoverCheck = check; }
    bool hoverCheck() const { return m_hoverCheck; }
    void setRotation(float degrees);
    float rotation() const { return m_rotation; }
    void setValue(int value);
    int value() const { return m_value; }
    void setSuit(int suit);
    int suit() const { return m_suit; }
    void setCategory(CardCategory category);
    CardCategory category() const { return m_category; }
    bool isSpecial() const { return !isPlayingCard(m_category); }
    void setState(CardState state);
    CardState state() const { return m_state; }
    void setAlpha(float alpha);
    float alpha() const { return m_fade.value(); }
    void fadeTo(float target, float seconds);
    bool fadeRunning() const { return m_fade.isRunning(); }
    int animFrame() const { return m_animFrame; }
    // A lock whose opening frames have run to the end.
    bool isUnlocked() const;

    // A finite shake: `repeats` full swings, one 2-pixel step every `interval` seconds.
    void shake(int repeats, float interval);
    void shakeForever(float interval);
    // Lets the double finish its current swing and end at its next return to rest.
    void stopShake();
    void endShakeNow();
    // On a source card: its double while it shakes; on a double: the source card.
    Card* partner() const { return m_partner; }
    bool isShakeDouble() const { return m_shakeActive; }
    bool notShaking() const { return m_notShaking; }

    const Surface& cardImage() const { return m_cardImage; }
    // Composes the picture now; false when there is no card set or no back texture, and
    // the card then keeps its old picture and tries again at its next render.
    bool compose();

    // The nearest card board among the ancestors, or null.
    CardBoard* findBoard() const;

private:
    // The stand-in double that shakes in the card's place.
    friend class ShakeDouble;

    void markRecompose();
    // Whether the picture is a face-down playing card's back, the same for every card
    // of the set at this rotation and so shared through the card set.
    bool showsSharedBack() const;
    // True while the card's picture does not show its value and suit.
    bool valueUnseen() const;
    // Steps that follow the picture: the card's size follows it, and its alpha is set.
    void finishCompose();
    // Sets the picture's per-surface alpha from the card's alpha, copying a shared
    // picture first when the value differs.
    void applyImageAlpha();

    CardState m_state { CardState::Normal };
    CardSet* m_cardSet { nullptr };
    CardCategory m_category { CardCategory::Fixed };
    Orientation m_orientation { Orientation::FaceDown };
    float m_rotation { 0.0f };
    int m_value { 0 };
    int m_suit { Suit::None };
    // Face-down playing cards share their picture with the card set's kept backs.
    Surface m_cardImage;
    bool m_recomposeNeeded { true };
    bool m_hoverCheck { false };
    bool m_flipping { false };
    float m_flipTime { 0.0f };
    float m_flipPhase { 0.0f };
    AlphaFade m_fade;
    int m_animFrame { 0 };
    float m_animTimer { 0.0f };
    bool m_shakeActive { false };
    ShakeSwing m_swing;
    Card* m_partner { nullptr };
    bool m_notShaking { true };
    // A double whose source card was destroyed.
    bool m_orphaned { false };
    // The source card keeps a double that ended itself until the source's next update:
    // the double cannot be destroyed while its own update runs.
    std::unique_ptr<Card> m_retiredDouble;
};

}
