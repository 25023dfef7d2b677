#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace quillory {

// Red, green, blue and alpha, each 0 to 255.
struct Rgba {
    int32_t red { 0 };
    int32_t green { 0 };
    int32_t blue { 0 };
    int32_t alpha { 0 };

    bool operator==(const Rgba& o) const
    {
        return red == o.red && green == o.green && blue == o.blue && alpha == o.alpha;
    }
};

// The readers of attribute values. None of them fails: what cannot be read gives 0.

// Leading white space, an optional sign and decimal digits up to the first other character;
// 0 without digits. Values beyond the 32-bit range stop at its ends.
int32_t parseInteger(std::string_view text);
// The largest distance from 0, in pixels, that a position, size, offset or spacing read from
// a document may have. Nothing on an 800x600 canvas needs more, and sums of a few such
// values stay far inside the 32-bit range.
constexpr int32_t CoordinateLimit = 1000000;
// An integer as parseInteger reads it, brought into -CoordinateLimit..CoordinateLimit.
int32_t parseCoordinate(std::string_view text);
// A decimal number with optional sign, fraction and exponent, read as far as it goes;
// `fallback` when nothing can be read.
float parseFloat(std::string_view text, float fallback = 0.0f);
// True exactly for "true".
bool parseBoolean(std::string_view text);
// "rgba(r, g, b, a)" or "rgb(r, g, b)" with any white space around the parts; components
// not read stay 0 (so the rgb form has alpha 0); each is clamped to 0..255.
Rgba parseColour(std::string_view text);
// The position of `text` among `words` ("left", "center", "right" gives 0, 1, 2); 0 for
// anything else.
int32_t parseKeyword(std::string_view text, std::initializer_list<const char*> words);
// The flag bits named by the words of `text`: "traverse" 1, "update" 2, "render" 4,
// "events" 8. Words are split at white space; runs of white space and commas after a word
// are skipped, but a comma right after a word belongs to it (and spoils it).
uint32_t parseFlags(std::string_view text);

// The keyword sets of the documents.
int32_t parseHorizontalAlignment(std::string_view text); // left, center, right
int32_t parseVerticalAlignment(std::string_view text); // top, middle, bottom

}
