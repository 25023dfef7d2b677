/*
 * Splits the text at white space into at most three words and tests each against the one key that
 * belongs to its position. A blank inside a value therefore shifts what follows: in
 * "distributorlink=a distributorname=My Games fullscreen=1" the name is "My", the third word is
 * "Games" and fullScreen stays unset.
 */
#include "player/Configuration.h"

#include "platform/LocalFile.h"
#include "xui/ValueParsers.h"

#include <array>
#include <cctype>

namespace quillory {

namespace {

    bool isSpace(char c)
    {
        // std::isspace is undefined for negative values, which a plain char can hold.
        return std::isspace(static_cast<unsigned char>(c)) != 0;
    }

    // The value of `word` after `key`, or nothing when the word does not begin with it.
    std::optional<std::string_view> valueAfter(std::string_view word, std::string_view key)
    {
        // The limit covers key and value together: after the 16 characters of "distributorlink=" a
        // value may have 239.
        if (word.size() > Configuration::MaximumWordLength || word.substr(0, key.size()) != key)
            return std::nullopt;
        return word.substr(key.size());
    }

}

Configuration Configuration::parse(std::string_view text)
{
    std::array<std::string_view, 3> words {};
    size_t count = 0;
    size_t at = 0;
    while (count < words.size()) {
        while (at < text.size() && isSpace(text[at]))
            ++at;
        if (at >= text.size())
            break;
        const size_t start = at;
        while (at < text.size() && !isSpace(text[at]))
            ++at;
        words[count++] = text.substr(start, at - start);
    }

    Configuration configuration;
    if (count > 0) {
        // An empty link still counts as set, unlike the two settings below.
        if (auto value = valueAfter(words[0], "distributorlink="))
            configuration.distributorLink = std::string(*value);
    }
    if (count > 1) {
        if (auto value = valueAfter(words[1], "distributorname="); value && !value->empty())
            configuration.distributorName = std::string(*value);
    }
    if (count > 2) {
        if (auto value = valueAfter(words[2], "fullscreen="); value && !value->empty())
            configuration.fullScreen = parseInteger(*value) != 0;
    }
    return configuration;
}

Configuration Configuration::load(const std::string& path)
{
    std::optional<std::string> text = readLocalFile(path);
    return text ? parse(*text) : Configuration {};
}

}
