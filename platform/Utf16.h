#pragma once

#include <string>

namespace quillory {

// Resource names are stored as UTF-16; data file names are UTF-8 everywhere else.

// Unpaired surrogates become U+FFFD, so any stored name gives some printable text.
std::string utf16ToUtf8(const std::u16string& text);
// False when `text` is not valid UTF-8.
bool utf8ToUtf16(const std::string& text, std::u16string& result);

// Decodes the character that starts at `at` and moves `at` past it; false (with `at`
// unchanged) when no valid UTF-8 character starts there.
bool decodeUtf8(const std::string& text, size_t& at, char32_t& character);
void appendUtf8(std::string& text, char32_t character);

}
