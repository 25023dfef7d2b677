#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quillory {

// The name/value pairs of one start tag, in document order. The texts belong to the parser
// and are valid only while the tag is being read.
class AttributeList {
public:
    AttributeList() = default;
    // From the parser's null-terminated array of alternating names and values.
    explicit AttributeList(const char** pairs);

    void append(std::string_view name, std::string_view value) { m_pairs.emplace_back(name, value); }

    int count() const { return static_cast<int>(m_pairs.size()); }
    // The name at `index`; empty outside the range.
    std::string_view nameAt(int index) const;
    bool has(std::string_view name) const;
    // The value of the first attribute with that name, or `fallback`.
    std::string_view get(std::string_view name, std::string_view fallback = {}) const;
    // True when the attribute is missing or its value is empty.
    bool isMissingOrEmpty(std::string_view name) const { return get(name).empty(); }

private:
    std::vector<std::pair<std::string_view, std::string_view>> m_pairs;
};

}
