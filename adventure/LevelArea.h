#pragma once

#include "adventure/LevelAreaState.h"
#include "adventure/OpeningSequence.h"
#include "adventure/SequenceWork.h"
#include "adventure/ShuffleSequence.h"
#include "cards/SoundSlots.h"
#include "xui/Container.h"
#include "xui/ElementClass.h"

namespace quillory {

class AttributeContext;
class CardGameHost;
class CardSet;
class Sfx;

// The level area's two sound slots.
namespace LevelAreaSound {
    constexpr int CardLoad = 0;
    // Read from the document but played by neither sequence.
    constexpr int CardsTurnOver = 1;
    constexpr int Count = 2;
}

// The screen of the card board stages ("kx:levelarea"). Its child 0 is the layout of the
// card screen, whose child 1 is the table picture and among whose children is the card
// board. It plays the two card sequences that run without the player: the opening of a
// level and the shuffle, one step per update.
class LevelArea : public Container {
public:
    static constexpr ElementKind Kind = 133;
    static const ElementClass elementClass;

    LevelArea();
    ~LevelArea() override;

    bool isKindOf(ElementKind kind) const override;
    // Nothing while idle; otherwise advances the timer and runs the step of the state.
    void update(float dt) override;
    float stillFor() const override;

    // Finds the layout, table picture, board, pile and undo box again after a level was
    // installed or unloaded, dropping a sequence that was running, and makes the turn-over
    // pictures of the board's card design in advance. `cardSet` loses its cached pictures.
    void attachLevel(CardSet* cardSet);
    // Both do nothing unless the layout, the table picture and the board are known.
    void startOpening();
    void startShuffle();
    bool isOpening() const { return isOpeningState(m_state); }
    bool isShuffling() const { return isShuffleState(m_state); }
    // After a pause during the opening: the board gets back what the opening had given it
    // so far (drawing from the gathering on, updating from the fade-in of the pile on), and
    // no input. Does nothing unless the opening runs.
    void restoreBoardForOpening();

    // Slots outside 0 and 1 are ignored, and give null.
    void setSound(int slot, Sfx* sound) { m_sounds.set(slot, sound); }
    Sfx* sound(int slot) const { return m_sounds.at(slot); }
    // Takes the sounds the element's "cardloadsfx" and "cardsturnoversfx" attributes name.
    void readSounds(const AttributeContext& attributes) { m_sounds.read(attributes); }
    // Losing the foreground or pausing: each sound that plays pauses; resuming continues
    // only those that are paused.
    void pauseSounds() { m_sounds.pausePlaying(); }
    void resumeSounds() { m_sounds.resumePaused(); }

    void setApplication(CardGameHost* application) { m_application = application; }
    CardGameHost* application() const { return m_application; }

    LevelAreaState state() const { return m_state; }
    const CardScreenParts& parts() const { return m_work.parts; }
    const OpeningSequence& opening() const { return m_opening; }
    const std::vector<Card*>& freeCards() const { return m_work.freeCards; }
    const SequenceTimer& timer() const { return m_work.timer; }

private:
    static constexpr const char* SoundAttributes[LevelAreaSound::Count] = {
        "cardloadsfx",
        "cardsturnoversfx",
    };

    // The top of the tree the area hangs in, or null when it has no parent.
    Element* root() const;

    LevelAreaState m_state { LevelAreaState::Idle };
    SequenceWork m_work;
    OpeningSequence m_opening;
    ShuffleSequence m_shuffle;
    SoundSlots m_sounds { SoundAttributes };
    CardGameHost* m_application { nullptr };
};

}
