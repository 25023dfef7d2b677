/*
 * Checks names before they become part of a path. isUsable() and isReserved() both trim first, so
 * blanks at the ends cannot hide a forbidden name; isPlainFolderName() judges its text exactly as
 * given.
 */
#include "player/PlayerName.h"

#include <cctype>

namespace quillory {

std::string PlayerName::trim(std::string_view text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const size_t last = text.find_last_not_of(' ');
    // For "  Ann " the first index is 2 and the last is 4, which gives 3 characters.
    return std::string(text.substr(first, last - first + 1));
}

bool PlayerName::isEmpty(std::string_view text)
{
    return text.find_first_not_of(' ') == std::string_view::npos;
}

bool PlayerName::isPlainFolderName(std::string_view text)
{
    if (text.empty() || text == "." || text == ".." || text.size() > MaximumBytes)
        return false;
    for (char c : text) {
        // Without the cast, bytes above 127 could be negative and fail the control character test,
        // so accented letters in UTF-8 would be refused.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127)
            return false;
        switch (c) {
        case '\\':
        case '/':
        case ':':
        case '*':
        case '?':
        case '"':
        case '<':
        case '>':
        case '|':
            return false;
        default:
            break;
        }
    }
    return true;
}

bool PlayerName::isUsable(std::string_view text)
{
    return isPlainFolderName(trim(text));
}

bool PlayerName::isReserved(std::string_view text)
{
    const std::string name = trim(text);
    static constexpr std::string_view Roster = "players";
    if (name.size() != Roster.size())
        return false;
    for (size_t i = 0; i < name.size(); ++i) {
        // Roster is lower case, so only the typed side is converted.
        if (std::tolower(static_cast<unsigned char>(name[i])) != Roster[i])
            return false;
    }
    return true;
}

}
