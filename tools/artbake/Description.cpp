/*
 * Parses a text file of bracketed sections into a map of key and value strings, and answers typed
 * lookups from it. load fills two members together: m_sections holds the values and m_order the
 * order of the sections, which the sorted map would lose. The typed getters go through text and
 * convert on each call, so a bad value shows up as the caller's fallback and not as a load error.
 */
#include "Description.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace quillory {

namespace {

std::string trimmed(const std::string& text)
{
    // The carriage return is in the set so that files with Windows line ends read the same.
    auto begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    auto end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}

Colour Colour::parse(const std::string& text, Colour fallback)
{
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return fallback;
    double channels[4] { 0, 0, 0, 1 };
    // "#ff8000" gives 1, 128 / 255 = 0.502 and 0; with seven characters the alpha keeps its preset
    // 1.
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int high = hexDigit(text[i]);
        int low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0)
            return fallback;
        channels[c] = (high * 16 + low) / 255.0;
    }
    return { channels[0], channels[1], channels[2], channels[3] };
}

Colour Colour::mixedWith(const Colour& other, double amount) const
{
    // An amount of 0 gives this colour and 1 the other; the amount is not clamped.
    return { r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount,
        a + (other.a - a) * amount };
}

bool Description::load(const std::string& path)
{
    m_order.clear();
    m_sections.clear();
    std::ifstream in(path);
    if (!in)
        return false;
    std::string line;
    std::string section;
    while (std::getline(in, line)) {
        line = trimmed(line);
        if (line.empty() || line[0] == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            section = trimmed(line.substr(1, line.size() - 2));
            // A section named twice keeps its first place and gathers the keys of both. The bare
            // lookup below creates the entry even when no key follows, so this test sees it next
            // time.
            if (!m_sections.count(section))
                m_order.push_back(section);
            m_sections[section];
            continue;
        }
        auto equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        // The split is at the first equals sign, so a value may hold more of them. A repeated key
        // takes the last value.
        m_sections[section][trimmed(line.substr(0, equals))] = trimmed(line.substr(equals + 1));
    }
    return true;
}

std::vector<std::string> Description::sectionsWithPrefix(const std::string& prefix) const
{
    std::vector<std::string> found;
    std::copy_if(m_order.begin(), m_order.end(), std::back_inserter(found),
        [&](const std::string& name) { return name.compare(0, prefix.size(), prefix) == 0; });
    return found;
}

bool Description::has(const std::string& section, const std::string& key) const
{
    auto found = m_sections.find(section);
    return found != m_sections.end() && found->second.count(key);
}

std::string Description::text(const std::string& section, const std::string& key, const std::string& fallback) const
{
    auto found = m_sections.find(section);
    if (found == m_sections.end())
        return fallback;
    auto value = found->second.find(key);
    // A key that is present but empty gives an empty string here, while number treats it as
    // absent.
    return value == found->second.end() ? fallback : value->second;
}

double Description::number(const std::string& section, const std::string& key, double fallback) const
{
    std::string value = text(section, key);
    if (value.empty())
        return fallback;
    char* end = nullptr;
    double parsed = std::strtod(value.c_str(), &end);
    // Trailing text is ignored, so "12px" reads as 12; the fallback is for text with no number at
    // its start.
    return end == value.c_str() ? fallback : parsed;
}

int Description::integer(const std::string& section, const std::string& key, int fallback) const
{
    // The fraction is cut off, not rounded: 7.9 gives 7.
    return static_cast<int>(number(section, key, fallback));
}

Colour Description::colour(const std::string& section, const std::string& key, Colour fallback) const
{
    return Colour::parse(text(section, key), fallback);
}

}
