#pragma once

#include <string>

namespace quillory {

// Resource names are stored as UTF-16; data file names are UTF-8 everywhere else.

// Unpaired surrogates become U+FFFD, so any stored name gives some printable text.
std::string utf16ToUtf8(const std::u16string& text);
// False when `text` is not valid UTF-8.
bool utf8ToUtf16(const std::string& text, std::u16string& result);

}
