#include "ScoreParser.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace quillory;

namespace {

std::optional<MusicScore> parse(const std::string& text)
{
    std::string error;
    std::optional<MusicScore> score = parseScore(text, error);
    EXPECT_TRUE(score.has_value()) << error;
    return score;
}

std::string readFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const char* header = "tempo 120\nmeter 4\ninstrument keys program 0\ninstrument pad program 89 legato 0.5\n";

}

TEST(ScoreParser, PlacesNotesChordsRestsAndSections)
{
    std::optional<MusicScore> score = parse(std::string(header) +
        "section A 2\n"
        "  keys v90 C4:2 F#3 r:0.5 Bb5+D6:1/2 # a comment after a sharp-free word\n"
        "  pad E4:4\n"
        "end\n"
        "section B 2\n"
        "  keys c-1:8\n"
        "end\n"
        "play A B A\n");
    ASSERT_TRUE(score);
    EXPECT_DOUBLE_EQ(score->lengthBeats, 24.0);
    EXPECT_DOUBLE_EQ(score->lengthSeconds(), 12.0);

    struct Expected {
        double beat;
        int key;
        int velocity;
        int instrument;
        double length;
    } expected[] = {
        { 0.0, 60, 90, 0, 2 * 0.92 }, { 0.0, 64, 80, 1, 4 * 0.5 }, { 2.0, 54, 90, 0, 2 * 0.92 },
        { 4.5, 82, 90, 0, 0.5 * 0.92 }, { 4.5, 86, 90, 0, 0.5 * 0.92 }, { 8.0, 0, 80, 0, 8 * 0.92 },
    };
    // Section A sounds at 0 and again at 16; B at 8.
    ASSERT_EQ(score->notes.size(), 11u);
    std::vector<ScoreNote> notes = score->notes;
    auto find = [&](double beat, int key) -> const ScoreNote* {
        for (const ScoreNote& note : notes) {
            if (note.beat == beat && note.key == key)
                return &note;
        }
        return nullptr;
    };
    for (const Expected& e : expected) {
        const ScoreNote* note = find(e.beat, e.key);
        ASSERT_NE(note, nullptr) << "beat " << e.beat << " key " << e.key;
        EXPECT_EQ(note->velocity, e.velocity) << "key " << e.key;
        EXPECT_EQ(note->instrument, e.instrument) << "key " << e.key;
        EXPECT_NEAR(note->length, e.length, 1e-9) << "key " << e.key;
    }
    EXPECT_NE(find(16.0, 60), nullptr);
    EXPECT_NE(find(20.5, 86), nullptr);
    EXPECT_TRUE(std::is_sorted(notes.begin(), notes.end(), [](const ScoreNote& a, const ScoreNote& b) { return a.beat < b.beat; }));
}

TEST(ScoreParser, GroupsRepeatAndLinesContinue)
{
    // A continuation line carries on the beat, the duration and the velocity of the line
    // before it; brackets may stand against their notes or apart.
    std::optional<MusicScore> score = parse(std::string(header) +
        "section A 2\n"
        "  keys v50 (C4:0.5 D4)*2 ( E4 (F4)*2)\n"
        "       G4 v70 C#5:2 (A4:1)*2\n"
        "end\n"
        "play A\n");
    ASSERT_TRUE(score);
    std::vector<int> keys;
    std::vector<double> beats;
    for (const ScoreNote& note : score->notes) {
        keys.push_back(note.key);
        beats.push_back(note.beat);
    }
    EXPECT_EQ(keys, (std::vector<int> { 60, 62, 60, 62, 64, 65, 65, 67, 73, 69, 69 }));
    EXPECT_EQ(beats, (std::vector<double> { 0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 6, 7 }));
    EXPECT_EQ(score->notes[7].velocity, 50);
    EXPECT_EQ(score->notes[8].velocity, 70);
}

TEST(ScoreParser, ReadsSettings)
{
    std::optional<MusicScore> score = parse("title  Calm  piece \ntempo 90\nmeter 3\ntail 2.5\nending once\npeak -6\n"
                                       "instrument harp program 46 volume 90 pan 10 reverb 100 chorus 5 legato 2\n"
                                       "section A 1\nharp G4:3\nend\nplay A\n");
    ASSERT_TRUE(score);
    EXPECT_EQ(score->title, "Calm  piece");
    EXPECT_EQ(score->beatsPerBar, 3);
    EXPECT_DOUBLE_EQ(score->tailSeconds, 2.5);
    EXPECT_EQ(score->ending, ScoreEnding::Once);
    EXPECT_DOUBLE_EQ(score->peakDb, -6.0);
    const ScoreInstrument& harp = score->instruments.at(0);
    EXPECT_EQ(harp.program, 46);
    EXPECT_EQ(harp.volume, 90);
    EXPECT_EQ(harp.pan, 10);
    EXPECT_EQ(harp.reverb, 100);
    EXPECT_EQ(harp.chorus, 5);
    EXPECT_DOUBLE_EQ(score->notes.at(0).length, 6.0);
}

TEST(ScoreParser, RefusesFaultsNamingTheLine)
{
    struct Case {
        const char* body; // Follows the header (4 lines), so line 5 is the first below.
        const char* line;
    } cases[] = {
        { "section A 1\n  piano C4\nend\nplay A\n", "line 6" },             // unknown instrument
        { "section A 1\n  keys C4:3 D4:2\nend\nplay A\n", "line 6" },       // runs past the bar
        { "section A 1\n  keys H4\nend\nplay A\n", "line 6" },              // bad note
        { "section A 1\n  keys C10\nend\nplay A\n", "line 6" },             // above key 127
        { "section A 1\n  keys C4:0\nend\nplay A\n", "line 6" },            // zero duration
        { "section A 1\n  keys C4:1/0\nend\nplay A\n", "line 6" },          // zero denominator
        { "section A 1\n  keys C4:x\nend\nplay A\n", "line 6" },            // bad duration
        { "section A 1\n  keys C4++E4\nend\nplay A\n", "line 6" },          // empty chord member
        { "section A 1\n  keys (C4 D4\nend\nplay A\n", "line 6" },          // unclosed group
        { "section A 1\n  keys C4)\nend\nplay A\n", "line 6" },             // stray bracket
        { "section A 1\n  keys (C4)x2\nend\nplay A\n", "line 6" },          // bad repeat
        { "section A 1\n  keys (C4:0.25)*65\nend\nplay A\n", "line 6" },    // repeat too large
        { "section A 1\n  keys (C4)*0\nend\nplay A\n", "line 6" },          // repeat zero
        { "section A 1\n  keys v0 C4\nend\nplay A\n", "line 6" },           // velocity 0
        { "section A 1\n  keys v128 C4\nend\nplay A\n", "line 6" },         // velocity too big
        { "section A 1\n  C4 D4\nend\nplay A\n", "line 6" },                // notes before a voice
        { "section A 1\n  keys C4\nplay A\n", "line 7" },                   // no end
        { "section A 1\n  keys C4\n", "line 7" },                          // no end at all
        { "section A 2\n  keys ((C4)*2)*2 C4:5\nend\nplay A\n", "line 6" }, // nested, then too long
        { "section A 1\nend\nsection A 1\nend\n", "line 7" },              // defined twice
        { "section A 0\nend\n", "line 5" },                                // no bars
        { "play B\n", "line 5" },                                          // unknown section
        { "section A 1\nend\n", "line 7" },                                // nothing played
        { "instrument keys program 1\n", "line 5" },                       // declared twice
        { "instrument lead volume 3\n", "line 5" },                        // no program
        { "instrument lead program 128\n", "line 5" },                     // program out of range
        { "instrument lead program 1 sparkle 3\n", "line 5" },             // unknown setting
        { "instrument lead program 1 pan\n", "line 5" },                   // setting without value
        { "tempo 0\n", "line 5" },
        { "tempo fast\n", "line 5" },
        { "peak 0\n", "line 5" },                                          // would clip
        { "ending sometimes\n", "line 5" },
        { "section A 1\nend\nmeter 3\n", "line 7" },                       // meter after sections
        { "volume 3\n", "line 5" },                                        // not a setting
    };
    for (const Case& c : cases) {
        std::string error;
        std::optional<MusicScore> score = parseScore(std::string(header) + c.body, error);
        EXPECT_FALSE(score.has_value()) << c.body;
        EXPECT_NE(error.find(c.line), std::string::npos) << c.body << " gave: " << error;
    }
}

TEST(ScoreParser, BoundsRunawayFiles)
{
    // Nested repeats would multiply to 64^4 notes; eight levels of brackets deep is refused;
    // 256 bars of 16 beats at 20 beats a minute is longer than ten minutes; 16 instruments
    // need more MIDI channels than there are.
    std::string sixteen;
    for (int i = 0; i < 16; ++i)
        sixteen += "instrument i" + std::to_string(i) + " program 1\n";
    const std::string cases[] = {
        std::string(header) + "section A 256\n keys ((((C4:1/64)*64)*64)*64)*64\nend\nplay A\n",
        std::string(header) + "section A 1\n keys (((((((((C4)))))))))\nend\nplay A\n",
        "tempo 20\nmeter 16\ninstrument k program 0\nsection A 256\nk C4\nend\nplay A\n",
        sixteen,
    };
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_FALSE(parseScore(text, error).has_value()) << text.substr(0, 120);
        EXPECT_FALSE(error.empty());
    }
}

TEST(ScoreParser, ToleratesEmptyAndBrokenFiles)
{
    const std::string cases[] = {
        "",
        "\n\n   \n# only a comment\n",
        std::string("\0\xff\xfe binary\x01", 11),
        readFile(QUILLORY_FIXTURES "/malformed/truncated.score"),
    };
    for (const std::string& text : cases) {
        std::string error;
        EXPECT_FALSE(parseScore(text, error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(ScoreParser, GameMusicParsesAtItsLengths)
{
    // The two card-board themes must play for at least 90 seconds before they loop, the
    // menu and eye spy themes for at least 60.
    struct Track {
        const char* name;
        double minimumSeconds;
    } tracks[] = { { "solitaire1", 90 }, { "solitaire2", 90 }, { "mainmenu", 60 }, { "ispy", 60 } };
    for (const Track& track : tracks) {
        std::string error;
        std::string text = readFile(std::string(QUILLORY_SOURCE_DIR "/data/music/") + track.name + ".score");
        std::optional<MusicScore> score = parseScore(text, error);
        ASSERT_TRUE(score.has_value()) << track.name << ": " << error;
        EXPECT_GE(score->lengthSeconds(), track.minimumSeconds) << track.name;
        EXPECT_EQ(score->ending, ScoreEnding::Loop) << track.name;
    }
}
