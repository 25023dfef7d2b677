#pragma once

#include "platform/AlphaFade.h"
#include "xui/Container.h"
#include "xui/ElementClass.h"

#include <array>
#include <vector>

namespace quillory {

class Card;
class CardBoard;
class CardSet;

// The stock and its three reserves. The stock deals face-up cards three at a time onto
// the reserves, whose top cards play like free cards of the board; an empty stock takes
// the reserves' cards back when its plate is pressed.
class CardPile : public Container {
public:
    static constexpr ElementKind Kind = 105;
    static const ElementClass elementClass;
    static constexpr int StackCount = 4;
    // Seconds a deal takes.
    static constexpr float DealDuration = 0.45f;

    CardPile();
    ~CardPile() override;

    bool isKindOf(ElementKind kind) const override;
    void update(float dt) override;
    float stillFor() const override;
    void render(Painter& painter) override;
    bool handleEvent(const InputEvent& event) override;
    void onRectChanged(int32_t x, int32_t y, int32_t w, int32_t h) override;
    void onChildInserted(Widget* child, int32_t index) override;
    void onChildAdded(Widget* child) override;
    void onChildRemoved(Widget* child) override;

    void setCardSet(CardSet* set);
    CardSet* cardSet() const { return m_cardSet; }
    // Fills or empties the stock to `count` cards, brought into 0..LevelLimits::MaximumPileCards.
    void setCardCount(int count);
    int cardCount() const;
    // Stack 0 is the stock, 1 to 3 the reserves; the last child is the top card.
    Container& stack(int index) const { return *m_stacks[static_cast<size_t>(index)]; }
    // (x, y) in the pile's parent's coordinates: the top card of the first reserve whose
    // top card lies there. Stock cards are never given.
    Card* cardAt(int32_t x, int32_t y) const;
    void removePair(Card* a, Card* b);
    void deal();
    void recycle();
    bool isDealing() const { return m_dealing; }
    void layout();
    void setBoard(CardBoard* board) { m_board = board; }
    CardBoard* board() const { return m_board; }
    void setAlpha(float alpha);
    float alpha() const { return m_fade.value(); }
    void fadeTo(float target, float seconds);
    // The plate of stack i, relative to the pile.
    Rect plateRect(int index) const;
    // How far card `index` of a stack of `count` cards lies right of and above the bottom
    // card. Each card steps a pixel right and up until the stack would rise more than
    // MaxDepthRise or reach more than MaxDepthShift sideways; taller stacks share those
    // pixels out evenly, so a stock of 24 cards still shows its depth along its side while
    // its top card stays on the table.
    struct DepthOffset {
        int right { 0 };
        int up { 0 };
    };
    static constexpr int MaxDepthRise = 6;
    static constexpr int MaxDepthShift = 16;
    static DepthOffset depthOffset(int index, int count);

private:
    void resize();
    Card* topCard(int stack) const;
    void deselectPileCards();
    void recountMatches();

    std::array<Container*, StackCount> m_stacks {};
    CardBoard* m_board { nullptr };
    CardSet* m_cardSet { nullptr };
    bool m_dealing { false };
    std::vector<Card*> m_movingCards;
    std::array<Rect, 3> m_dealStart {};
    float m_dealTime { 0.0f };
    AlphaFade m_fade;
    std::array<int, 2> m_gaps { 10, -4 };
    bool m_layingOut { false };
};

}
