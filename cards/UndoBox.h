#pragma once

#include "cards/UndoEntry.h"
#include "platform/AlphaFade.h"
#include "xui/Container.h"
#include "xui/ElementClass.h"

#include <vector>

namespace quillory {

class Card;
class CardBoard;
class CardSet;

// Where the undo plates stand: side by side or one above the other.
enum class PlateAlignment : int { Horizontal = 0, Vertical = 1 };

// The two plates that receive every matched pair: the cards fly in, the newest pair stays
// shown, and the score before each match is kept for undoing it. Undo sends the newest
// pair at rest back to where its cards came from, newest first, as far back as the
// history goes.
class UndoBox : public Container {
public:
    static constexpr ElementKind Kind = 160;
    static const ElementClass elementClass;

    UndoBox();
    ~UndoBox() override;

    bool isKindOf(ElementKind kind) const override;
    void update(float dt) override;
    float stillFor() const override;
    void render(Painter& painter) override;
    void renderOverlay(Painter& painter) override;
    void onRectChanged(int32_t x, int32_t y, int32_t w, int32_t h) override;

    void setCardSet(CardSet* set);
    CardSet* cardSet() const { return m_cardSet; }
    void setAlignment(PlateAlignment alignment);
    PlateAlignment alignment() const { return m_alignment; }
    void setSpacing(int spacing);
    int spacing() const { return m_spacing; }

    // Takes the selected card and the pressed card (and a joker's swept cards) off the
    // layout and starts flying them into the plates.
    void recordMatch(CardBoard* board, Card* selected, Card* pressed);
    // False while a key or lock pair is still on its way in.
    bool canUnlock(const Card& selected, const Card& pressed) const;
    // False while a pair with a special card is still on its way in.
    bool specialsSettled() const;
    // Starts sending the newest pair at rest back to the layout; false when there is none
    // or one of its cards is still moving.
    bool undo(CardBoard* board);
    bool isIdle() const { return m_moves.empty(); }
    void pushScore(int score) { m_scoreStack.push_back(score); }
    int popScore();
    size_t scoreStackSize() const { return m_scoreStack.size(); }
    // The number of cards recorded (two per match) and the value of the card of entry i.
    size_t historySize() const { return m_history.size(); }
    int historyValue(size_t index) const;
    // The blank card shown on the plates in place of the card a magnet pulled, for history
    // entry i; null for other entries and outside the history.
    Card* historyReplacement(size_t index) const;

    void setAlpha(float alpha);
    float alpha() const { return m_fade.value(); }
    // Fades the plates and the cards they hold.
    void fadeTo(float target, float seconds);
    bool fadeRunning() const { return m_fade.isRunning(); }
    // Where a card on plate `slot` (0 or 1) stands, inside the box.
    Rect slotPosition(int slot) const;
    // The pause at the end of a level before its messages fade out: counted down by the
    // box's updates, done once it has run out.
    void startEndCountdown(float seconds) { m_endCountdown = seconds; }
    bool endCountdownDone() const { return m_endCountdown <= 0.0f; }

private:
    using Extra = UndoExtra;
    using HistoryEntry = UndoEntry;

    struct BoxMove {
        int kind { 1 };
        size_t older { 0 };
        size_t newer { 0 };
    };

    void layout();
    Rect plateRect(int slot) const;
    // Takes `card` out of its parent and into the box at the same place on screen.
    void takeIn(Card& card);
    void flyIn(BoxMove& move);
    void settle(BoxMove& move);
    void flyBack(BoxMove& move);
    void finishFlyBack(BoxMove& move);
    // The older entry of the newest pair at rest among the entries below `end`, or -1.
    // Pairs always take two neighbouring entries, the older at an even index.
    int newestRestingPair(size_t end) const;
    bool cardMoving(const Card* card) const;
    enum class PairSight { Shown, Hidden };
    // Sets or clears the render flag of what the pair at `older` shows on the plates,
    // leaving alone the cards of the entries `keepA` and `keepB`.
    void setPairSight(size_t older, PairSight sight, const HistoryEntry* keepA = nullptr,
        const HistoryEntry* keepB = nullptr);

    std::vector<HistoryEntry> m_history;
    std::vector<BoxMove> m_moves;
    PlateAlignment m_alignment { PlateAlignment::Horizontal };
    int m_spacing { 0 };
    CardSet* m_cardSet { nullptr };
    std::vector<int> m_scoreStack;
    AlphaFade m_fade;
    CardBoard* m_board { nullptr };
    float m_endCountdown { 0.0f };
};

}
