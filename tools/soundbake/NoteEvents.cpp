/*
 * Turns the notes of a score, placed in beats, into one list of on and off messages placed in
 * sample frames. Notes are grouped by channel and key, since strikes only cut into each other
 * there. Each group is sorted, merged and trimmed on its own, and the messages of all groups are
 * then sorted together.
 */
#include "NoteEvents.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace quillory {

// Instruments 0 to 8 keep their number; 9 becomes channel 10 and 14 becomes 15.
int channelOfInstrument(int instrument)
{
    return instrument < 9 ? instrument : instrument + 1;
}

std::vector<NoteEvent> noteEventsOf(const MusicScore& score, double framesPerBeat)
{
    struct Span {
        size_t on;
        size_t off;
        int velocity;
    };
    // Every strike of each key of each channel, in time order.
    std::map<std::pair<int, int>, std::vector<Span>> strikes;
    for (const ScoreNote& note : score.notes) {
        size_t on = static_cast<size_t>(std::llround(note.beat * framesPerBeat));
        size_t off = static_cast<size_t>(std::llround((note.beat + note.length) * framesPerBeat));
        // A note too short to span a frame still gets one, so its off never shares the frame of
        // its on.
        strikes[{ channelOfInstrument(note.instrument), note.key }].push_back({ on, std::max(off, on + 1), note.velocity });
    }

    std::vector<NoteEvent> events;
    events.reserve(score.notes.size() * 2);
    for (auto& [where, spans] : strikes) {
        std::stable_sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.on < b.on; });
        for (size_t i = 0; i < spans.size(); ++i) {
            Span span = spans[i];
            // The same key twice at one moment (two voices of a line on one note) sounds once.
            if (i > 0 && spans[i - 1].on == span.on)
                continue;
            size_t j = i + 1;
            while (j < spans.size() && spans[j].on == span.on) {
                span.off = std::max(span.off, spans[j].off);
                span.velocity = std::max(span.velocity, spans[j].velocity);
                ++j;
            }
            // With strikes at frames 100 and 500, a first note lasting to 620 ends at 500.
            if (j < spans.size())
                span.off = std::min(span.off, spans[j].on);
            events.push_back({ span.on, NoteEventKind::NoteOn, where.first, where.second, span.velocity });
            events.push_back({ span.off, NoteEventKind::NoteOff, where.first, where.second, 0 });
        }
    }
    std::stable_sort(events.begin(), events.end(), [](const NoteEvent& a, const NoteEvent& b) {
        if (a.frame != b.frame)
            return a.frame < b.frame;
        if (a.kind != b.kind)
            return a.kind < b.kind;
        // Channel and key settle the remaining ties, which keeps the order repeatable.
        return std::make_pair(a.channel, a.key) < std::make_pair(b.channel, b.key);
    });
    return events;
}

}
