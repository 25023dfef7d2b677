/*
 * Turns attribute text into numbers, colours, keyword indices and flags without reporting errors:
 * bad input gives zero, false, the first keyword or the caller's fallback. The integer and colour
 * parsers share readInteger(), which moves a cursor through the text, and scanIntegers() strings
 * such reads together along a pattern. Text left over after a valid number is ignored.
 */
#include "xui/ValueParsers.h"

#include "xui/Element.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace quillory {

namespace {

    // Plain comparisons do not depend on the locale and also accept negative char values, which
    // std::isspace does not.
    bool isSpace(char c)
    {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    }

    bool isDigit(char c) { return c >= '0' && c <= '9'; }

    size_t skipSpace(std::string_view text, size_t at)
    {
        while (at < text.size() && isSpace(text[at]))
            ++at;
        return at;
    }

    // Reads white space, an optional sign and digits at `at`; false when no digit follows.
    bool readInteger(std::string_view text, size_t& at, int32_t& value)
    {
        size_t i = skipSpace(text, at);
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            ++i;
        }
        // Returning here leaves both the cursor and the value untouched for the caller.
        if (i >= text.size() || !isDigit(text[i]))
            return false;
        int64_t magnitude = 0;
        // One above the largest int32_t, so that the magnitude of the smallest one, 2147483648,
        // still fits.
        constexpr int64_t limit = int64_t(std::numeric_limits<int32_t>::max()) + 1;
        // Capping at each digit keeps the product far below the int64_t limit however long the
        // number is, while the loop still consumes all its digits.
        for (; i < text.size() && isDigit(text[i]); ++i)
            magnitude = std::min<int64_t>(magnitude * 10 + (text[i] - '0'), limit);
        int64_t signedValue = negative ? -magnitude : magnitude;
        // A capped magnitude becomes 2147483647 when positive and -2147483648 when negative.
        value = static_cast<int32_t>(std::clamp<int64_t>(signedValue, std::numeric_limits<int32_t>::min(),
            std::numeric_limits<int32_t>::max()));
        at = i;
        return true;
    }

    // Matches a scanf-style pattern where a blank stands for any white space (also none),
    // "%d" for an integer and every other character for itself. Returns how many integers
    // were read before the first mismatch.
    int scanIntegers(std::string_view text, const char* pattern, int32_t* values)
    {
        size_t at = 0;
        int read = 0;
        for (const char* p = pattern; *p; ++p) {
            if (*p == ' ') {
                at = skipSpace(text, at);
            } else if (p[0] == '%' && p[1] == 'd') {
                // The caller's array needs room for every "%d" in the pattern.
                if (!readInteger(text, at, values[read]))
                    return read;
                ++read;
                // Steps over the 'd'; the loop's own increment passes the '%'.
                ++p;
            } else {
                if (at >= text.size() || text[at] != *p)
                    return read;
                ++at;
            }
        }
        // A mismatch after the last integer gives the same count, so a missing closing bracket
        // goes unnoticed.
        return read;
    }

}

int32_t parseInteger(std::string_view text)
{
    size_t at = 0;
    int32_t value = 0;
    // "12px" gives 12 and "px" gives 0.
    return readInteger(text, at, value) ? value : 0;
}

int32_t parseCoordinate(std::string_view text)
{
    return std::clamp(parseInteger(text), -CoordinateLimit, CoordinateLimit);
}

float parseFloat(std::string_view text, float fallback)
{
    size_t at = skipSpace(text, 0);
    std::string_view rest = text.substr(at);
    // std::from_chars does not accept a leading plus sign.
    if (!rest.empty() && rest[0] == '+')
        rest.remove_prefix(1);
    // Only decimal numbers: no "inf", "nan" or hexadecimal forms.
    size_t first = (!rest.empty() && rest[0] == '-') ? 1 : 0;
    if (first >= rest.size() || !(isDigit(rest[first]) || rest[first] == '.'))
        return fallback;
    float value = 0.0f;
    auto result = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range)
        return (first == 1 ? -1.0f : 1.0f) * std::numeric_limits<float>::max();
    // Catches text that passes the check above but holds no number, such as a lone ".".
    if (result.ec != std::errc() || !std::isfinite(value))
        return fallback;
    return value;
}

bool parseBoolean(std::string_view text)
{
    // The match is exact: "True", "1" and " true" are all false.
    return text == "true";
}

Rgba parseColour(std::string_view text)
{
    int32_t parts[4] = { 0, 0, 0, 0 };
    // For "rgb(...)" the first pattern fails at the 'a' before it stores anything. The second
    // fills three parts and leaves the fourth at 0, so "rgb(300, -5, 20)" ends as 255, 0, 20, 0.
    if (scanIntegers(text, " rgba ( %d , %d , %d , %d )", parts) != 4)
        scanIntegers(text, " rgb ( %d , %d , %d )", parts);
    auto clamp = [](int32_t v) { return std::clamp(v, 0, 255); };
    return { clamp(parts[0]), clamp(parts[1]), clamp(parts[2]), clamp(parts[3]) };
}

int32_t parseKeyword(std::string_view text, std::initializer_list<const char*> words)
{
    int32_t index = 0;
    for (const char* word : words) {
        if (text == word)
            return index;
        ++index;
    }
    // An unknown word gives the same result as the first word, so callers must list their default
    // first.
    return 0;
}

uint32_t parseFlags(std::string_view text)
{
    constexpr size_t maxWord = 10;
    uint32_t flags = 0;
    size_t at = skipSpace(text, 0);
    while (at < text.size()) {
        size_t end = at;
        // The cursor stands on a character that is not white space here, so each round takes at
        // least one and the loop ends.
        while (end < text.size() && !isSpace(text[end]) && end - at < maxWord)
            ++end;
        // Unknown words add nothing and repeated ones change nothing: "update render update" gives
        // FlagUpdate | FlagRender.
        std::string_view word = text.substr(at, end - at);
        if (word == "traverse")
            flags |= FlagTraverse;
        else if (word == "update")
            flags |= FlagUpdate;
        else if (word == "render")
            flags |= FlagRender;
        else if (word == "events")
            flags |= FlagEvents;
        at = end;
        while (at < text.size() && (isSpace(text[at]) || text[at] == ','))
            ++at;
    }
    return flags;
}

int32_t parseHorizontalAlignment(std::string_view text)
{
    // Gives 0, 1 or 2 in this order, with left for unknown text.
    return parseKeyword(text, { "left", "center", "right" });
}

int32_t parseVerticalAlignment(std::string_view text)
{
    // Gives 0, 1 or 2 in this order, with top for unknown text.
    return parseKeyword(text, { "top", "middle", "bottom" });
}

}
