#pragma once

#include <string>
#include <vector>

namespace quillory {

// The problems one check run has found, one line each, in the order found.
class CheckReport {
public:
    // "DOCUMENT:LINE: TEXT", or "DOCUMENT: TEXT" when the line is not known (0).
    void add(const std::string& document, int line, const std::string& text)
    {
        std::string entry = document;
        if (line > 0)
            entry += ":" + std::to_string(line);
        m_lines.push_back(entry + ": " + text);
    }

    const std::vector<std::string>& lines() const { return m_lines; }
    bool empty() const { return m_lines.empty(); }

private:
    std::vector<std::string> m_lines;
};

}
