/*
 * Turns the text of an input script into shell events and hands them out as their frames come. The
 * parser cuts the text into lines and words, and a LineReader builds the events of one line. The
 * held buttons and the last pointer position carry over from one accepted line to the next,
 * because a move reports both. A rejected line adds a problem and no events. Accepted frame
 * numbers never go down, so the events can be taken from the front with a single index.
 */
#include "app/InputScript.h"

#include <charconv>
#include <optional>

namespace quillory {

namespace {

// The canvas the pointer positions of a script lie on.
constexpr long CanvasWidth = 800;
constexpr long CanvasHeight = 600;

// Splits a line into words at blanks; a quoted character ('x', also ' ' and '#') is one word.
std::vector<std::string_view> splitWords(std::string_view line)
{
    // The words are views into the script's text, not copies, so they hold only as long as that
    // text does.
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
            ++i;
            continue;
        }
        // Tested before the plain word below, which would cut ' ' in two at its blank.
        if (line[i] == '\'' && i + 2 < line.size() && line[i + 2] == '\'') {
            words.push_back(line.substr(i, 3));
            i += 3;
            continue;
        }
        // A word starting with '#' begins a comment that runs to the end of the line.
        if (line[i] == '#')
            break;
        // A '#' inside a word does not end it: "10#x" stays one word, while "10 #x" leaves only
        // "10".
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r')
            ++i;
        words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word must be a decimal number from lowest to highest, both included. Stopping short of
// the word's end counts as a failure, so "12x" gives nothing, and so does a number too large for a
// long.
std::optional<long> readNumber(std::string_view word, long lowest, long highest)
{
    long value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// A character is written quoted ('a') or as its code below 0x80.
std::optional<uint8_t> readCharacter(std::string_view word)
{
    if (word.size() == 3 && word.front() == '\'' && word.back() == '\'') {
        // Made unsigned first, so that a byte from 0x80 up cannot turn negative and pass the test
        // below.
        auto c = static_cast<unsigned char>(word[1]);
        if (c < 0x80)
            return c;
        return std::nullopt;
    }
    // An unquoted digit is a code, not a character: 7 gives code 7, '7' gives 0x37.
    if (auto value = readNumber(word, 0, 0x7F))
        return static_cast<uint8_t>(*value);
    return std::nullopt;
}

// Reads the fields of one event; the message says what is wrong when there is no event.
class LineReader {
public:
    // Keeps references, so the words and the three pointer variables must outlive the reader.
    // There must be at least two words, which parse checks first: read takes the second one
    // unasked and subtracts two from the count.
    LineReader(const std::vector<std::string_view>& words, uint8_t& heldButtons,
        uint16_t& pointerX, uint16_t& pointerY)
        : m_words(words)
        , m_heldButtons(heldButtons)
        , m_pointerX(pointerX)
        , m_pointerY(pointerY)
    {
    }

    std::optional<std::vector<ShellEvent>> read(std::string& message)
    {
        std::string_view verb = m_words[1];
        // The fields are what follows the frame and the event: "12 down 1 400 300" has five words
        // and so three fields.
        size_t fields = m_words.size() - 2;
        if (verb == "down" || verb == "up")
            return pointerButton(verb == "down", fields, message);
        if (verb == "move")
            return pointerMove(fields, message);
        if (verb == "key" || verb == "keydown" || verb == "keyup")
            return key(verb, fields, message);
        if (verb == "focus")
            return focus(fields, message);
        if (verb == "quit") {
            if (fields != 0)
                return fail(message, "quit takes no fields");
            ShellEvent event;
            event.type = ShellEventType::Quit;
            return std::vector<ShellEvent> { event };
        }
        return fail(message, "unknown event \"" + std::string(verb) + "\"");
    }

private:
    // Sets the message and returns no event, so that a caller can do both in one return.
    std::optional<std::vector<ShellEvent>> fail(std::string& message, std::string text)
    {
        message = std::move(text);
        return std::nullopt;
    }

    std::optional<std::vector<ShellEvent>> pointerButton(bool down, size_t fields, std::string& message)
    {
        // The count is checked before the words are indexed; the other events keep to the same
        // order.
        if (fields != 3)
            return fail(message, "a pointer button needs: button x y");
        auto button = readNumber(m_words[2], 1, 8);
        auto x = readNumber(m_words[3], 0, CanvasWidth - 1);
        auto y = readNumber(m_words[4], 0, CanvasHeight - 1);
        if (!button)
            return fail(message, "the button must be 1 to 8");
        if (!x || !y)
            return fail(message, "the position must lie on the 800x600 canvas");

        ShellEvent event;
        event.type = ShellEventType::Input;
        event.input.kind = down ? InputPointerDown : InputPointerUp;
        event.input.code = static_cast<uint8_t>(*button);
        event.input.buttonState = down ? 1 : 0;
        event.input.x = static_cast<uint16_t>(*x);
        event.input.y = static_cast<uint16_t>(*y);
        // One bit per button: button 1 gives 1, button 3 gives 4 and button 8 gives 0x80, the last
        // that fits the byte.
        const auto bit = static_cast<uint8_t>(1u << (*button - 1));
        // Pressing a held button again or releasing one that is up leaves the mask as it was.
        m_heldButtons = down ? (m_heldButtons | bit) : (m_heldButtons & ~bit);
        m_pointerX = event.input.x;
        m_pointerY = event.input.y;
        return std::vector<ShellEvent> { event };
    }

    std::optional<std::vector<ShellEvent>> pointerMove(size_t fields, std::string& message)
    {
        if (fields != 2)
            return fail(message, "a pointer move needs: x y");
        auto x = readNumber(m_words[2], 0, CanvasWidth - 1);
        auto y = readNumber(m_words[3], 0, CanvasHeight - 1);
        if (!x || !y)
            return fail(message, "the position must lie on the 800x600 canvas");

        ShellEvent event;
        event.type = ShellEventType::Input;
        event.input.kind = InputPointerMotion;
        // For a move the code is the mask of held buttons, not a button number: with 1 and 3 held
        // it is 5.
        event.input.code = m_heldButtons;
        event.input.x = static_cast<uint16_t>(*x);
        event.input.y = static_cast<uint16_t>(*y);
        // Measured from the last scripted position, so it must come before that position is
        // replaced. The pointer starts at (0, 0): a first move to (100, 200) gives 100 and 200.
        event.input.dx = static_cast<int16_t>(*x - m_pointerX);
        event.input.dy = static_cast<int16_t>(*y - m_pointerY);
        m_pointerX = event.input.x;
        m_pointerY = event.input.y;
        return std::vector<ShellEvent> { event };
    }

    std::optional<std::vector<ShellEvent>> key(std::string_view verb, size_t fields, std::string& message)
    {
        if (fields < 1 || fields > 3)
            return fail(message, "a key needs: symbol [character [modifiers]]");
        auto symbol = readNumber(m_words[2], 0, 0xFFFF);
        if (!symbol)
            return fail(message, "the key symbol must be 0 to 65535");
        // Starts as a present 0, so that a character left out passes the check below and only an
        // unreadable one fails. The modifiers work the same way.
        std::optional<uint8_t> character = uint8_t { 0 };
        if (fields >= 2)
            character = readCharacter(m_words[3]);
        if (!character)
            return fail(message, "the character must be quoted ('a') or a code below 128");
        std::optional<long> modifiers = 0;
        if (fields == 3)
            modifiers = readNumber(m_words[4], 0, 0xFFFF);
        if (!modifiers)
            return fail(message, "the modifiers must be 0 to 65535");

        ShellEvent press;
        press.type = ShellEventType::Input;
        press.input.kind = InputKeyDown;
        press.input.code = 1;
        press.input.keySymbol = static_cast<int32_t>(*symbol);
        press.input.keyModifiers = static_cast<int32_t>(*modifiers);
        press.input.character = *character;
        // The release copies the press, so both carry the same symbol, modifiers and character.
        ShellEvent release = press;
        release.input.kind = InputKeyUp;
        release.input.code = 0;

        if (verb == "keydown")
            return std::vector<ShellEvent> { press };
        if (verb == "keyup")
            return std::vector<ShellEvent> { release };
        // Both events get the line's frame number, the press first.
        return std::vector<ShellEvent> { press, release };
    }

    std::optional<std::vector<ShellEvent>> focus(size_t fields, std::string& message)
    {
        if (fields == 1 && (m_words[2] == "in" || m_words[2] == "out")) {
            ShellEvent event;
            event.type = m_words[2] == "in" ? ShellEventType::FocusGained : ShellEventType::FocusLost;
            return std::vector<ShellEvent> { event };
        }
        return fail(message, "focus needs: in or out");
    }

    const std::vector<std::string_view>& m_words;
    uint8_t& m_heldButtons;
    uint16_t& m_pointerX;
    uint16_t& m_pointerY;
};

}

InputScript InputScript::parse(std::string_view text, std::vector<Problem>& problems)
{
    InputScript script;
    uint8_t heldButtons = 0;
    uint16_t pointerX = 0;
    uint16_t pointerY = 0;
    long lastFrame = 0;
    int lineNumber = 0;

    size_t start = 0;
    // Runs once more when start equals the size, so empty text or a final newline yields one empty
    // line, which is skipped. A last line without a newline is read too; start then lies past the
    // size and the loop ends.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines are skipped, so a problem names the line's place in the text,
        // from 1.
        ++lineNumber;

        auto words = splitWords(line);
        if (words.empty())
            continue;
        auto report = [&](std::string message) {
            problems.push_back({ lineNumber, std::move(message) });
        };
        if (words.size() < 2) {
            report("a line needs a frame number and an event");
            continue;
        }
        auto frame = readNumber(words[0], 0, 1L << 40);
        if (!frame) {
            report("the frame number must be a whole number from 0");
            continue;
        }
        // Several lines may share a frame; takeUpTo relies on the numbers not going down.
        if (*frame < lastFrame) {
            report("frame numbers must not go down");
            continue;
        }

        // A bad line must leave the pointer state as it was.
        uint8_t held = heldButtons;
        uint16_t px = pointerX;
        uint16_t py = pointerY;
        std::string message;
        LineReader reader(words, held, px, py);
        auto events = reader.read(message);
        if (!events) {
            report(message);
            continue;
        }
        // Only an accepted line gets here. The last frame moves on here too, so a bad line at
        // frame 99 does not cause a good one at 12 to be refused.
        heldButtons = held;
        pointerX = px;
        pointerY = py;
        lastFrame = *frame;
        for (auto& event : *events)
            script.m_entries.push_back({ *frame, event });
    }
    return script;
}

std::vector<ShellEvent> InputScript::takeUpTo(long frame)
{
    std::vector<ShellEvent> events;
    // Stops at the first later frame. With entries at 5, 12 and 13, a first call for 12 returns
    // two events, and a call for 13 then returns the third.
    while (m_next < m_entries.size() && m_entries[m_next].frame <= frame)
        events.push_back(m_entries[m_next++].event);
    return events;
}

}
