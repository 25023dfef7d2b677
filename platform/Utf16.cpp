/*
 * Converts text between UTF-16 and UTF-8, one character at a time. The two directions treat bad
 * input differently: utf16ToUtf8 replaces a stray surrogate and carries on, while utf8ToUtf16
 * stops and returns false at the first sequence decodeUtf8 rejects.
 */
#include "platform/Utf16.h"

namespace quillory {

namespace {

bool isHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool isLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}

// The range of c is not checked, so callers must pass a real character. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

std::string utf16ToUtf8(const std::u16string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (isHighSurrogate(c) && i + 1 < text.size() && isLowSurrogate(text[i + 1])) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The
            // extra increment skips the low half.
            c = 0x10000 + ((c - 0xD800) << 10) + (char32_t { text[i + 1] } - 0xDC00);
            ++i;
        } else if (isHighSurrogate(c) || isLowSurrogate(c)) {
            c = 0xFFFD;
        }
        appendUtf8(out, c);
    }
    return out;
}

// Both at and character change on success only, so after a failure at still points to the start of
// the bad sequence.
bool decodeUtf8(const std::string& text, size_t& at, char32_t& character)
{
    if (at >= text.size())
        return false;
    auto byte = static_cast<unsigned char>(text[at]);
    char32_t c = 0;
    size_t length = 0;
    char32_t smallest = 0;
    if (byte < 0x80) {
        c = byte;
        length = 1;
    } else if ((byte & 0xE0) == 0xC0) {
        c = byte & 0x1F;
        length = 2;
        // The lowest value that needs this length; C0 80 decodes to 0, which is below 0x80, and is
        // refused.
        smallest = 0x80;
    } else if ((byte & 0xF0) == 0xE0) {
        c = byte & 0x0F;
        length = 3;
        smallest = 0x800;
    } else if ((byte & 0xF8) == 0xF0) {
        c = byte & 0x07;
        length = 4;
        smallest = 0x10000;
    } else {
        return false;
    }
    // The bytes left are compared with the length before any continuation byte is read, so a
    // sequence cut off by the end of the text fails here.
    if (text.size() - at < length)
        return false;
    for (size_t k = 1; k < length; ++k) {
        auto next = static_cast<unsigned char>(text[at + k]);
        if ((next & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    character = c;
    at += length;
    return true;
}

// Empty text succeeds with an empty result. On failure the result keeps the characters converted
// before the bad sequence.
bool utf8ToUtf16(const std::string& text, std::u16string& result)
{
    result.clear();
    size_t at = 0;
    while (at < text.size()) {
        char32_t c = 0;
        if (!decodeUtf8(text, at, c))
            return false;
        if (c >= 0x10000) {
            // What remains after the subtraction fits 20 bits, split ten and ten: U+1F600 leaves
            // 0xF600, giving D83D and DE00.
            c -= 0x10000;
            result += static_cast<char16_t>(0xD800 + (c >> 10));
            result += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            result += static_cast<char16_t>(c);
        }
    }
    return true;
}

}
