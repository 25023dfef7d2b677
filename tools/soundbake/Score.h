#pragma once

#include <string>
#include <vector>

namespace quillory {

// One General MIDI instrument of a piece, on its own MIDI channel.
struct ScoreInstrument {
    std::string name;
    int program { 0 };    // General MIDI program 0..127.
    int volume { 100 };   // Channel volume 0..127.
    int pan { 64 };       // 0 left, 64 centre, 127 right.
    int reverb { 40 };    // Reverb send 0..127.
    int chorus { 0 };     // Chorus send 0..127.
    double legato { 0.92 }; // Fraction of a note's written length that sounds.
};

// One sounding note, placed in beats from the start of the piece.
struct ScoreNote {
    double beat { 0.0 };
    double length { 1.0 }; // Sounding length in beats.
    int key { 60 };        // MIDI key, 60 is middle C.
    int velocity { 80 };
    int instrument { 0 };  // Index into MusicScore::instruments.
};

enum class ScoreEnding {
    Loop, // The piece repeats: the tail past the end is folded onto the start.
    Once, // The piece plays once: the tail rings out and fades to silence.
};

// A piece of music as the baker reads it. Its name stays apart from the card screen's score
// element: the unit tests link both, and two types of one name would share their members.
struct MusicScore {
    std::string title;
    double tempo { 80.0 };     // Beats per minute.
    int beatsPerBar { 4 };
    double tailSeconds { 4.0 };
    ScoreEnding ending { ScoreEnding::Loop };
    double peakDb { -1.5 };    // Level the rendered piece is normalised to.
    std::vector<ScoreInstrument> instruments;
    std::vector<ScoreNote> notes; // Sorted by beat.
    double lengthBeats { 0.0 };   // The whole arrangement; the loop point for looping pieces.

    double secondsPerBeat() const { return 60.0 / tempo; }
    double lengthSeconds() const { return lengthBeats * secondsPerBeat(); }
};

}
