/*
 * Escapes text in a single pass, so the ampersands it inserts are not escaped again.
 */
#include "XmlText.h"

namespace quillory {

std::string xmlEscaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        // Apostrophes pass unchanged, so attributes need double quotes.
        default: out += c;
        }
    }
    return out;
}

}
