#pragma once

#include "cards/BoardCensus.h"
#include "cards/BoardLabels.h"
#include "cards/CardCover.h"
#include "cards/CardTypes.h"
#include "cards/Dealer.h"
#include "cards/KeyFlight.h"
#include "cards/OrientedBox.h"
#include "cards/SoundSlots.h"
#include "xui/Container.h"
#include "xui/ElementClass.h"

#include <string>
#include <utility>
#include <vector>

namespace quillory {

class AttributeContext;
class Card;
class CardGameHost;
class CardPile;
class Clock;
class Label;
class MatchesDisplay;
class Score;
class Sfx;
class UndoBox;

// The board sounds, by slot.
namespace BoardSound {
    constexpr int CardFree = 0;
    constexpr int CardNotFree = 1;
    constexpr int Undo = 2;
    constexpr int Magnet = 3;
    constexpr int Joker = 4;
    constexpr int Key = 5;
    constexpr int Lock = 6;
    constexpr int Shuffle = 7;
    constexpr int CardPile = 8;
    constexpr int StockPile = 9;
    constexpr int CardLoad = 10;
    constexpr int Match = 11;
    constexpr int Bonus = 12;
    constexpr int Completed = 13;
    constexpr int Count = 14;
}

// The card board: holds the running level's cards, the pile and the undo box; decides
// which cards are free, tracks hover and selection, carries out matches with their sounds
// and floating score texts, runs the key-and-lock animation and checks for the end. The
// sound slots, the floating texts and end messages, the key's flight, the covering of cards,
// the selection highlight and the board's counts are helpers of their own beside it.
class CardBoard : public Container {
public:
    static constexpr ElementKind Kind = 104;
    static const ElementClass elementClass;

    CardBoard();
    ~CardBoard() override;

    bool isKindOf(ElementKind kind) const override;
    void update(float dt) override;
    float stillFor() const override;
    void render(Painter& painter) override;
    bool handleEvent(const InputEvent& event) override;
    // The selection highlight over every selected playing card.
    void renderOverlay(Painter& painter) override;

    // (x, y) in the board's parent's coordinates: the front-most card whose picture is
    // opaque there, else the top card of a reserve, else null.
    Card* cardAt(int32_t x, int32_t y);
    void setHover(Card* card);
    Card* hoverCard() const { return m_hoverCard; }
    Card* selectedCard() const { return m_selectedCard; }
    void deselect();
    bool isCovered(const Card& card) const { return m_cover.covered(*this, card); }
    static bool isCoveredByCards(const Container& container, const Card& card)
    {
        return CardCover::byCards(container, card);
    }
    void refreshFreeCards();
    void requestRefresh() { m_refreshNeeded = true; }
    bool refreshNeeded() const { return m_refreshNeeded; }
    void notifyLockOpened();
    void addGhost(const OrientedBox& shape, int index) { m_cover.addGhost(shape, index); }
    void removeGhost(const OrientedBox& shape) { m_cover.removeGhost(shape); }
    void clearGhosts() { m_cover.clearGhosts(); }
    size_t ghostCount() const { return m_cover.ghostCount(); }
    void showScoreLabel(int32_t x, int32_t y, const std::string& text);
    void showBonusLabel(int32_t x, int32_t y, const std::string& text);
    void showEndMessages();
    void hideEndMessages();
    bool endMessagesDone();
    void stopAllShakes();
    void highlightCategory(CardCategory category);
    void stopHighlight(CardCategory category);
    void setBusy(bool busy) { m_busy = busy; }
    bool isBusy() const { return m_busy; }
    void setRefreshEnabled(bool enabled) { m_refreshEnabled = enabled; }
    bool refreshEnabled() const { return m_refreshEnabled; }
    void invalidateSelectionArea(const Card& card);
    void addClockSeconds(int seconds);

    Sfx* soundSlot(int slot) const { return m_sounds.at(slot); }
    void setSoundSlot(int slot, Sfx* sound) { m_sounds.set(slot, sound); }
    // Takes the sounds the element's "...sfx" attributes name, one per slot.
    void readSounds(const AttributeContext& attributes) { m_sounds.read(attributes); }
    void playUndoSound();
    void playDealSound() { play(BoardSound::CardPile); }
    void playRecycleSound() { play(BoardSound::StockPile); }
    void playCompletedSound() { play(BoardSound::Completed); }
    void stopSpecialSounds();
    void pauseSpecialSounds();
    void resumeSpecialSounds();

    // The board's card children in child order, then the pile's cards, stock first, each
    // stack from bottom to top.
    std::vector<Card*> allCards() const { return BoardCensus::allCards(*this); }
    // Disjoint equal-value pairs among the free playing cards and the reserves' top cards,
    // the number the matches-available display shows.
    int availableMatches() const { return BoardCensus::availableMatches(*this); }
    // The kind of match between a selected card and a pressed card.
    MatchKind matchKind(const Card* selected, const Card& pressed) const;
    // Whether some match is still running its labels or animations.
    bool effectsRunning() const { return m_effectsRunning; }
    // Tells the matches-available display to count again.
    void refreshMatchesDisplay() { recount(); }
    bool keyAnimationActive() const { return m_keyFlight.active(); }

    // Links set when a level is installed and by the Application.
    void setPile(CardPile* pile) { m_pile = pile; }
    CardPile* pile() const { return m_pile; }
    void setUndoBox(UndoBox* box) { m_undoBox = box; }
    UndoBox* undoBox() const { return m_undoBox; }
    void setMatchesLabel(MatchesDisplay* label) { m_matchesLabel = label; }
    void setScore(Score* score) { m_score = score; }
    Score* score() const { return m_score; }
    void setClock(Clock* clock) { m_clock = clock; }
    void setHost(CardGameHost* host) { m_host = host; }
    CardGameHost* host() const { return m_host; }
    Clock* clock() const { return m_clock; }
    void setSeed(int seed) { m_seed = seed; }
    int seed() const { return m_seed; }
    void setDifficultyValue(int difficulty) { m_difficulty = difficulty; }
    int difficulty() const { return m_difficulty; }
    // Stores the difficulty, takes the dealt values back from the board's Random cards
    // (the pile's keep theirs) and deals again.
    void setDifficulty(int difficulty);
    // Deals the Random cards that hold no value yet, then makes the deal playable.
    void deal() { Dealer::deal(*this); }
    // Redistributes values and suits among the Random cards still in play.
    void shuffleValues() { Dealer::shuffleValues(*this); }
    // Leaving a level: links to its pile and undo box go, and so do hover and selection.
    void resetForLevel();
    // The level's end: no hover, no selection, no shaking.
    void recordLevelEnd();

    const std::vector<Label*>& floatingLabels() const { return m_labels.floating(); }

private:
    // Carries out a match of two cards on the board.
    friend class BoardMatch;

    void pressAt(int32_t x, int32_t y);
    void release();
    void select();
    void stepKeyFlight();
    void checkPlayLock();
    void endOfLevelCheck();
    void setHoverState(Card& card, CardState state);
    void play(int slot) { m_sounds.play(slot); }
    void recount();
    // The element `places` positions after the board among its parent's children.
    Widget* sibling(int places) const;
    void findSiblings();

    static constexpr const char* SoundAttributes[BoardSound::Count] = {
        "cardfreesfx",
        "cardnotfreesfx",
        "undosfx",
        "magnetsfx",
        "jokersfx",
        "keysfx",
        "locksfx",
        "shufflesfx",
        "cardpilesfx",
        "stockpilesfx",
        "cardloadsfx",
        "matchsfx",
        "bonussfx",
        "completedsfx",
    };

    int m_seed { 0 };
    int m_difficulty { 0 };
    Card* m_hoverCard { nullptr };
    Card* m_selectedCard { nullptr };
    bool m_refreshNeeded { true };
    bool m_refreshEnabled { true };
    CardCover m_cover;
    CardPile* m_pile { nullptr };
    UndoBox* m_undoBox { nullptr };
    MatchesDisplay* m_matchesLabel { nullptr };
    Score* m_score { nullptr };
    Clock* m_clock { nullptr };
    CardGameHost* m_host { nullptr };
    bool m_siblingsFound { false };
    BoardLabels m_labels;
    bool m_deselectOnRelease { false };
    bool m_effectsRunning { false };
    bool m_settleTimerArmed { false };
    float m_settleTimer { 0.0f };
    KeyFlight m_keyFlight;
    bool m_lockOpenedLatch { false };
    bool m_busy { false };
    SoundSlots m_sounds { SoundAttributes };
};

}
