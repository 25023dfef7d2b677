/*
 * Reads the text of a note file into a score, line by line, and stops at the first fault. Lines
 * outside a section set up the piece, and lines inside one add notes to it, placed relative to the
 * section's start. A parse state passes through all the functions, and its open section decides
 * which kind of line is expected. At the end the played sections are laid one after another and
 * their notes sorted into one list. Instruments and sections must therefore be declared before the
 * lines that use them.
 */
#include "ScoreParser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace quillory {

namespace {

// Bounds that keep a broken or hostile file from asking for hours of audio.
constexpr int maxInstruments = 15; // MIDI channels without the percussion channel.
constexpr int maxBars = 256;
constexpr int maxRepeat = 64;
constexpr int maxGroupDepth = 8;
constexpr size_t maxTokensPerLine = 20000;
constexpr size_t maxNotes = 200000;
constexpr double maxLengthSeconds = 600.0;
// Tolerance for sums of fractions such as 1/3, which binary floating point cannot hold exactly; a
// line that fills its section to the brim must not fail on a rounding error.
constexpr double beatEpsilon = 1e-6;

// A section is stored once, however often it is played; assemble copies its notes for each
// appearance.
struct Section {
    int bars { 0 };
    std::vector<ScoreNote> notes; // Beats relative to the section start.
};

// Where the last voice line of the open section stopped, so that a line that starts with
// a note instead of an instrument name carries on from there.
struct VoiceCursor {
    // -1 until a line of the open section names an instrument.
    int instrument { -1 };
    double beat { 0.0 };
    double duration { 1.0 };
    int velocity { 80 };
};

struct ParseState {
    MusicScore score;
    VoiceCursor cursor;
    std::map<std::string, Section> sections;
    // Section names in playing order; a name appears once for each time it is played.
    std::vector<std::string> arrangement;
    std::string openSection; // Empty outside "section ... end".
    int line { 0 };
    std::string error;

    // Records the message with the current line number and returns false, so a caller can report
    // and leave in one statement.
    bool fail(const std::string& message)
    {
        error = "line " + std::to_string(line) + ": " + message;
        return false;
    }
};

std::vector<std::string> splitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        // The cast matters because isspace is undefined for negative char values, which bytes
        // beyond ASCII may have. A carriage return counts as space, so files with Windows line
        // ends read the same.
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty())
                words.push_back(std::move(word));
            // A moved-from string has no specified content, so it is cleared before it is used
            // again.
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty())
        words.push_back(std::move(word));
    return words;
}

bool readNumber(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "12x" stops strtod at the x and is refused, and "inf" and
    // "nan" fail the finite test.
    return end && *end == '\0' && std::isfinite(value);
}

bool readInteger(const std::string& text, int& value)
{
    double number = 0.0;
    // The value goes through a double, so "3.0" and "1e2" count as whole numbers. The limit of a
    // million keeps the conversion to int in range.
    if (!readNumber(text, number) || number != std::floor(number) || std::fabs(number) > 1e6)
        return false;
    value = static_cast<int>(number);
    return true;
}

// A length in beats: "2", "0.5" or a fraction such as "1/3" for triplets.
bool readDuration(const std::string& text, double& beats)
{
    size_t slash = text.find('/');
    if (slash == std::string::npos) {
        if (!readNumber(text, beats))
            return false;
    } else {
        double numerator = 0.0;
        double denominator = 0.0;
        // Only the first slash splits the text, so "1/2/3" fails when "2/3" is read as a number. A
        // denominator of zero is refused before the division.
        if (!readNumber(text.substr(0, slash), numerator) || !readNumber(text.substr(slash + 1), denominator) || denominator <= 0.0)
            return false;
        beats = numerator / denominator;
    }
    return beats > 0.0 && beats <= 1024.0;
}

// A pitch name with an octave: "C4" is middle C (key 60), "F#3", "Bb5".
bool readPitch(const std::string& text, int& key)
{
    // Semitones above C within one octave, indexed by letter from A.
    static const int semitones[] = { 9, 11, 0, 2, 4, 5, 7 }; // A B C D E F G
    if (text.size() < 2)
        return false;
    char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    if (letter < 'A' || letter > 'G')
        return false;
    // The letter is taken before the accidentals, so the first "b" of "Bb5" is the note and the
    // second the flat.
    int semitone = semitones[letter - 'A'];
    size_t position = 1;
    // Accidentals add up, so "C##4" is two semitones above C4.
    while (position < text.size() && (text[position] == '#' || text[position] == 'b')) {
        semitone += text[position] == '#' ? 1 : -1;
        ++position;
    }
    int octave = 0;
    if (position >= text.size() || !readInteger(text.substr(position), octave))
        return false;
    // "Bb5" gives (5 + 1) * 12 + 10 = 82. The octave belongs to the letter, not to the sounding
    // pitch: "Cb4" is 59, one below "C4". Octave -1 is valid, and "C-1" is key 0.
    key = (octave + 1) * 12 + semitone;
    return key >= 0 && key <= 127;
}

// Expands "( ... )*N" groups into a flat list of note, rest and velocity words.
bool expandGroups(const std::vector<std::string>& words, size_t& position, int depth, std::vector<std::string>& out, ParseState& state)
{
    // The position is shared by all levels of the recursion. An inner call stops on the closing
    // word without consuming it, because the caller still has to read the repeat count from it.
    while (position < words.size()) {
        const std::string& word = words[position];
        if (word == "(") {
            if (depth >= maxGroupDepth)
                return state.fail("groups nested too deeply");
            ++position;
            std::vector<std::string> inner;
            if (!expandGroups(words, position, depth + 1, inner, state))
                return false;
            // The inner call also succeeds when the words run out, so a missing bracket shows up
            // only here.
            if (position >= words.size())
                return state.fail("\"(\" without a closing \")\"");
            const std::string& close = words[position];
            int repeat = 1;
            // rfind with position 0 tests for a prefix. For ")*3" the text after the two signs
            // gives 3, while a plain ")" keeps the count of 1.
            if (close != ")" && (close.rfind(")*", 0) != 0 || !readInteger(close.substr(2), repeat) || repeat < 1 || repeat > maxRepeat))
                return state.fail("bad group end \"" + close + "\" (write \")\" or \")*N\" with N from 1 to 64)");
            ++position;
            for (int i = 0; i < repeat; ++i) {
                // Tested before every copy and at every depth. Without it nested repeats would
                // multiply: three groups of 64 around one note already make 262144 words.
                if (out.size() + inner.size() > maxTokensPerLine)
                    return state.fail("line expands to too many notes");
                out.insert(out.end(), inner.begin(), inner.end());
            }
            continue;
        }
        if (word[0] == ')') {
            if (depth == 0)
                return state.fail("\")\" without an opening \"(\"");
            return true;
        }
        if (out.size() + 1 > maxTokensPerLine)
            return state.fail("line expands to too many notes");
        out.push_back(word);
        ++position;
    }
    return true;
}

// Brackets may be written against their notes, "(C4 E4)*2" as well as "( C4 E4 )*2".
std::vector<std::string> separateBrackets(const std::vector<std::string>& words, size_t from)
{
    std::vector<std::string> out;
    for (size_t i = from; i < words.size(); ++i) {
        std::string word = words[i];
        // "((C4" becomes "(", "(" and "C4"; the size test leaves a lone "(" whole.
        while (word.size() > 1 && word[0] == '(') {
            out.push_back("(");
            word.erase(0, 1);
        }
        // "C4)*2)" closes two groups: each ")" with its repeat count is a word of its own.
        size_t close = word.find(')', 1);
        // The search starts at the second character, so a word that already begins with ")" is not
        // split in front of it again. "C4)*2)" comes apart as "C4", ")*2" and ")".
        while (close != std::string::npos) {
            out.push_back(word.substr(0, close));
            word.erase(0, close);
            close = word.find(')', 1);
        }
        out.push_back(word);
    }
    return out;
}

// Gives the index of the named instrument, or -1; parseInstrument relies on this to refuse
// duplicates.
int findInstrument(const MusicScore& score, const std::string& name)
{
    for (size_t i = 0; i < score.instruments.size(); ++i) {
        if (score.instruments[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

// Tells a line that carries on the previous voice from one that starts with a misspelt instrument
// name. Only the first pitch is checked, so "C4+E4:2" is judged by "C4"; the rest is validated
// when the line is parsed. A "v" needs a digit after it, otherwise a name such as "violin" would
// pass for a velocity.
bool looksLikeMusic(const std::string& word)
{
    int key = 0;
    std::string pitch = word.substr(0, word.find_first_of(":+"));
    return word[0] == '(' || pitch == "r" || (word[0] == 'v' && word.size() > 1 && std::isdigit(static_cast<unsigned char>(word[1]))) || readPitch(pitch, key);
}

// Adds the notes of one line to the open section. The brackets are separated and the groups
// expanded first, so the loop over the words sees only velocities, rests, notes and chords.
bool parseVoiceLine(const std::vector<std::string>& words, ParseState& state)
{
    VoiceCursor& cursor = state.cursor;
    size_t position = 1;
    int instrument = findInstrument(state.score, words[0]);
    if (instrument >= 0) {
        // Naming an instrument starts again at beat 0 with the default duration and velocity. Two
        // lines naming the same instrument therefore sound together as two voices.
        cursor = VoiceCursor();
        cursor.instrument = instrument;
    } else if (looksLikeMusic(words[0])) {
        if (cursor.instrument < 0)
            return state.fail("notes before any instrument name");
        instrument = cursor.instrument;
        // A continuing line has no name to skip, so its first word is music too.
        position = 0;
    } else {
        return state.fail("unknown instrument \"" + words[0] + "\"");
    }
    Section& section = state.sections[state.openSection];
    double capacity = section.bars * state.score.beatsPerBar;
    double legato = state.score.instruments[static_cast<size_t>(instrument)].legato;

    std::vector<std::string> tokens = separateBrackets(words, position);
    std::vector<std::string> flat;
    position = 0;
    if (!expandGroups(tokens, position, 0, flat, state))
        return false;

    // References into the cursor: whatever the loop leaves here is where the next continuing line
    // picks up.
    double& beat = cursor.beat;
    double& duration = cursor.duration;
    int& velocity = cursor.velocity;
    for (const std::string& word : flat) {
        // No pitch letter or rest starts with "v", so the first character is enough to tell.
        if (word[0] == 'v') {
            if (!readInteger(word.substr(1), velocity) || velocity < 1 || velocity > 127)
                return state.fail("bad velocity \"" + word + "\" (v1 to v127)");
            continue;
        }
        std::string pitches = word;
        size_t colon = word.find(':');
        if (colon != std::string::npos) {
            pitches = word.substr(0, colon);
            // The duration stays in force for the words after it: in "C4:0.5 D4" both notes last
            // half a beat.
            if (!readDuration(word.substr(colon + 1), duration))
                return state.fail("bad duration in \"" + word + "\"");
        }
        // A rest adds no note but still advances the beat below.
        if (pitches != "r") {
            std::stringstream chord(pitches);
            std::string pitch;
            int count = 0;
            while (std::getline(chord, pitch, '+')) {
                ScoreNote note;
                if (!readPitch(pitch, note.key))
                    return state.fail("bad note \"" + pitch + "\"");
                note.beat = beat;
                // Legato scales only the sounding length, not the step to the next note. With a
                // duration of 2 and a legato of 0.92 the note sounds for 1.84 beats and the next
                // starts 2 beats later; above 1 the notes overlap.
                note.length = duration * legato;
                note.velocity = velocity;
                note.instrument = instrument;
                section.notes.push_back(note);
                ++count;
            }
            // A word such as ":2" has nothing in front of the colon, so the loop above finds no
            // pitch at all.
            if (count == 0)
                return state.fail("empty chord \"" + word + "\"");
        }
        beat += duration;
        // Rests count as well. In a section of 2 bars of 4 beats, a line may end at beat 8 but not
        // beyond.
        if (beat > capacity + beatEpsilon) {
            std::ostringstream message;
            message << "the line runs past the section's " << section.bars << " bars (beat " << beat << " of " << capacity << ")";
            return state.fail(message.str());
        }
    }
    return true;
}

bool parseInstrument(const std::vector<std::string>& words, ParseState& state)
{
    if (words.size() < 2)
        return state.fail("an instrument needs a name");
    if (findInstrument(state.score, words[1]) >= 0)
        return state.fail("instrument \"" + words[1] + "\" declared twice");
    if (static_cast<int>(state.score.instruments.size()) >= maxInstruments)
        return state.fail("more than 15 instruments");
    // Instrument names are looked up before music words, so an instrument called "r" would swallow
    // every continuing line that starts with a rest. A line beginning with "section" inside a
    // section is taken as a missing "end".
    if (words[1] == "v" || words[1] == "r" || words[1] == "section" || words[1] == "end")
        return state.fail("\"" + words[1] + "\" cannot name an instrument");
    ScoreInstrument instrument;
    instrument.name = words[1];
    bool hasProgram = false;
    // Settings come in pairs of key and value, in any order; a repeated key overwrites the earlier
    // value.
    for (size_t i = 2; i < words.size(); i += 2) {
        if (i + 1 >= words.size())
            return state.fail("\"" + words[i] + "\" needs a value");
        const std::string& key = words[i];
        const std::string& value = words[i + 1];
        int number = 0;
        // Legato is a fraction, so it is handled before the whole-number test that applies to the
        // other settings.
        if (key == "legato") {
            if (!readNumber(value, instrument.legato) || instrument.legato <= 0.0 || instrument.legato > 4.0)
                return state.fail("legato must lie above 0 and at most 4");
            continue;
        }
        if (!readInteger(value, number) || number < 0 || number > 127)
            return state.fail("\"" + key + "\" takes a whole number from 0 to 127");
        if (key == "program") {
            instrument.program = number;
            hasProgram = true;
        } else if (key == "volume") {
            instrument.volume = number;
        } else if (key == "pan") {
            instrument.pan = number;
        } else if (key == "reverb") {
            instrument.reverb = number;
        } else if (key == "chorus") {
            instrument.chorus = number;
        } else {
            return state.fail("unknown instrument setting \"" + key + "\"");
        }
    }
    // The program has a default of 0, a valid program, so only the flag shows that it was left
    // out.
    if (!hasProgram)
        return state.fail("instrument \"" + instrument.name + "\" needs a program");
    state.score.instruments.push_back(instrument);
    return true;
}

// Handles a line outside any section. The rest is the line after its keyword with inner spacing
// kept, which only the title uses; the other settings work from the words.
bool parseHeaderLine(const std::vector<std::string>& words, const std::string& rest, ParseState& state)
{
    const std::string& keyword = words[0];
    MusicScore& score = state.score;
    if (keyword == "title") {
        score.title = rest;
        return true;
    }
    if (keyword == "instrument")
        return parseInstrument(words, state);
    if (keyword == "play") {
        // Several "play" lines add up, and a section must be defined above the line that plays it.
        for (size_t i = 1; i < words.size(); ++i) {
            if (!state.sections.count(words[i]))
                return state.fail("unknown section \"" + words[i] + "\"");
            state.arrangement.push_back(words[i]);
        }
        return true;
    }
    if (keyword == "section") {
        int bars = 0;
        if (words.size() != 3 || !readInteger(words[2], bars) || bars < 1 || bars > maxBars)
            return state.fail("write \"section NAME BARS\" with 1 to 256 bars");
        if (state.sections.count(words[1]))
            return state.fail("section \"" + words[1] + "\" defined twice");
        // Setting the open section sends the following lines to parseVoiceLine. The fresh cursor
        // keeps a voice from carrying on out of the previous section.
        state.sections[words[1]].bars = bars;
        state.openSection = words[1];
        state.cursor = VoiceCursor();
        return true;
    }
    if (keyword == "ending") {
        if (words.size() == 2 && words[1] == "loop")
            score.ending = ScoreEnding::Loop;
        else if (words.size() == 2 && words[1] == "once")
            score.ending = ScoreEnding::Once;
        else
            return state.fail("ending is \"loop\" or \"once\"");
        return true;
    }
    // Everything left takes exactly one number, so the number is read before the keyword is known
    // to be valid.
    double value = 0.0;
    if (words.size() != 2 || !readNumber(words[1], value))
        return state.fail("\"" + keyword + "\" is not a setting this format knows, or lacks its number");
    if (keyword == "tempo") {
        if (value < 20.0 || value > 300.0)
            return state.fail("tempo must lie from 20 to 300 beats per minute");
        score.tempo = value;
    } else if (keyword == "meter") {
        if (value < 1.0 || value > 16.0 || value != std::floor(value))
            return state.fail("meter must be 1 to 16 beats per bar");
        // Voice lines are checked against bars times beats as they are read, so a later change of
        // meter would make those checks wrong.
        if (!state.sections.empty())
            return state.fail("meter must come before the first section");
        score.beatsPerBar = static_cast<int>(value);
    } else if (keyword == "tail") {
        if (value < 0.0 || value > 30.0)
            return state.fail("tail must lie from 0 to 30 seconds");
        score.tailSeconds = value;
    } else if (keyword == "peak") {
        if (value < -40.0 || value > -1.0)
            return state.fail("peak must lie from -40 to -1 dBFS");
        score.peakDb = value;
    } else {
        return state.fail("unknown setting \"" + keyword + "\"");
    }
    return true;
}

// Lays the sections end to end. With 4 beats per bar, playing A (4 bars), B (2 bars) and A again
// puts them at beats 0, 16 and 24, and the piece is 40 beats long.
bool assemble(ParseState& state)
{
    MusicScore& score = state.score;
    if (state.arrangement.empty())
        return state.fail("no \"play\" line: the piece is empty");
    double beat = 0.0;
    for (const std::string& name : state.arrangement) {
        const Section& section = state.sections[name];
        if (score.notes.size() + section.notes.size() > maxNotes)
            return state.fail("the piece has too many notes");
        // Each note is copied by value, so the section keeps its relative beats for the next time
        // it is played.
        for (ScoreNote note : section.notes) {
            note.beat += beat;
            score.notes.push_back(note);
        }
        beat += section.bars * score.beatsPerBar;
    }
    score.lengthBeats = beat;
    // The limit covers the arrangement without its tail: at 80 beats per minute, 800 beats last
    // exactly 600 seconds and still pass.
    if (score.lengthSeconds() > maxLengthSeconds)
        return state.fail("the piece is longer than ten minutes");
    // Voices were added one after another, so their beats interleave only after sorting. The
    // stable sort keeps notes of one beat in written order.
    std::stable_sort(score.notes.begin(), score.notes.end(), [](const ScoreNote& a, const ScoreNote& b) { return a.beat < b.beat; });
    return true;
}

}

std::optional<MusicScore> parseScore(std::string_view text, std::string& error)
{
    ParseState state;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        // Moves on before any "continue" below, so blank and comment lines cannot stall the loop.
        start = end + 1;
        ++state.line;
        // A comment starts with "#" at the start of a word; inside a word it is a sharp.
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) {
                line = line.substr(0, i);
                break;
            }
        }
        std::vector<std::string> words = splitWords(line);
        if (words.empty())
            continue;

        bool ok = true;
        if (!state.openSection.empty()) {
            // Only a lone "end" closes the section.
            if (words[0] == "end" && words.size() == 1)
                state.openSection.clear();
            else if (words[0] == "section" || words[0] == "play" || words[0] == "instrument")
                ok = state.fail("section \"" + state.openSection + "\" has no \"end\" before this line");
            else
                ok = parseVoiceLine(words, state);
        } else {
            std::string rest;
            size_t first = line.find(words[0]) + words[0].size();
            rest = std::string(line.substr(first));
            // If nothing follows the keyword, both searches find nothing: the first erase empties
            // the string, and the second then starts at 0 because npos + 1 wraps around.
            rest.erase(0, rest.find_first_not_of(" \t\r"));
            rest.erase(rest.find_last_not_of(" \t\r") + 1);
            ok = parseHeaderLine(words, rest, state);
        }
        if (!ok) {
            error = state.error;
            return std::nullopt;
        }
        if (end == text.size())
            break;
    }
    if (!state.openSection.empty()) {
        state.fail("section \"" + state.openSection + "\" has no \"end\"");
        error = state.error;
        return std::nullopt;
    }
    if (!assemble(state)) {
        error = state.error;
        return std::nullopt;
    }
    // A member is not moved implicitly on return, so without std::move all the notes would be
    // copied.
    return std::move(state.score);
}

}
