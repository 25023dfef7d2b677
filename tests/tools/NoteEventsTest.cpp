#include "NoteEvents.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

ScoreNote note(double beat, double length, int key, int instrument = 0, int velocity = 80)
{
    ScoreNote n;
    n.beat = beat;
    n.length = length;
    n.key = key;
    n.instrument = instrument;
    n.velocity = velocity;
    return n;
}

struct Expected {
    size_t frame;
    NoteEventKind kind;
    int channel;
    int key;
};

void expectEvents(const MusicScore& score, const std::vector<Expected>& expected)
{
    std::vector<NoteEvent> events = noteEventsOf(score, 10.0);
    ASSERT_EQ(events.size(), expected.size());
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].frame, expected[i].frame) << "event " << i;
        EXPECT_EQ(events[i].kind, expected[i].kind) << "event " << i;
        EXPECT_EQ(events[i].channel, expected[i].channel) << "event " << i;
        EXPECT_EQ(events[i].key, expected[i].key) << "event " << i;
    }
}

constexpr NoteEventKind On = NoteEventKind::NoteOn;
constexpr NoteEventKind Off = NoteEventKind::NoteOff;

}

TEST(NoteEvents, RestrikingAKeyEndsTheNoteStillRinging)
{
    // A harp note written to ring 3 beats is struck again after 1: it ends there, so its
    // late note-off cannot silence the new strike. Another key is left alone.
    MusicScore score;
    score.notes = { note(0, 3, 60), note(0, 3, 64), note(1, 1, 60) };
    expectEvents(score, {
        { 0, On, 0, 60 }, { 0, On, 0, 64 },
        { 10, Off, 0, 60 }, { 10, On, 0, 60 },
        { 20, Off, 0, 60 }, { 30, Off, 0, 64 },
    });
}

TEST(NoteEvents, OneKeyStruckTwiceAtOnceSoundsOnceForTheLonger)
{
    MusicScore score;
    score.notes = { note(0, 1, 60, 0, 50), note(0, 2, 60, 0, 90) };
    std::vector<NoteEvent> events = noteEventsOf(score, 10.0);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].velocity, 90);
    EXPECT_EQ(events[1].frame, 20u);
}

TEST(NoteEvents, ChannelsSkipPercussionAndNotesNeverVanish)
{
    // Instruments 8, 9 and 10 play on channels 8, 10 and 11; a note too short for one frame
    // still lasts one, so its note-on is never swallowed.
    MusicScore score;
    score.notes = { note(0, 1, 60, 8), note(0, 1, 60, 9), note(0, 0.001, 60, 10) };
    expectEvents(score, {
        { 0, On, 8, 60 }, { 0, On, 10, 60 }, { 0, On, 11, 60 },
        { 1, Off, 11, 60 }, { 10, Off, 8, 60 }, { 10, Off, 10, 60 },
    });
}
