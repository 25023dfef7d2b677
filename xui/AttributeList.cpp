/*
 * Holds one tag's attributes as views into the parser's text and looks them up by linear search,
 * copying no characters.
 */
#include "xui/AttributeList.h"

namespace quillory {

AttributeList::AttributeList(const char** pairs)
{
    if (!pairs)
        return;
    // Stops at the first null, so a name without a value is dropped.
    for (int i = 0; pairs[i] && pairs[i + 1]; i += 2)
        m_pairs.emplace_back(pairs[i], pairs[i + 1]);
}

std::string_view AttributeList::nameAt(int index) const
{
    if (index < 0 || index >= count())
        return {};
    return m_pairs[static_cast<size_t>(index)].first;
}

bool AttributeList::has(std::string_view name) const
{
    for (const auto& pair : m_pairs) {
        if (pair.first == name)
            return true;
    }
    return false;
}

std::string_view AttributeList::get(std::string_view name, std::string_view fallback) const
{
    for (const auto& pair : m_pairs) {
        // An attribute that is present but empty returns its empty value, not the fallback.
        if (pair.first == name)
            return pair.second;
    }
    return fallback;
}

}
