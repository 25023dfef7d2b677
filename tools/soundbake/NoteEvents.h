#pragma once

#include "Score.h"

#include <cstddef>
#include <vector>

namespace quillory {

enum class NoteEventKind { NoteOff, NoteOn }; // Offs sort first, so a repeated key restarts cleanly.

// One MIDI message at a sample frame.
struct NoteEvent {
    size_t frame;
    NoteEventKind kind;
    int channel;
    int key;
    int velocity;
};

// The MIDI channel of a score instrument: the percussion channel (9) is skipped, as every
// instrument of a score is melodic.
int channelOfInstrument(int instrument);

// The note-on and note-off messages of a score in time order. A note that would still be
// sounding when the same key is struck again on its channel is ended at that moment: the
// synthesizer releases every voice of a key at its note-off, so the earlier note's late
// release would otherwise cut the new one short.
std::vector<NoteEvent> noteEventsOf(const MusicScore&, double framesPerBeat);

}
