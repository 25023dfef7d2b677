#pragma once

#include <map>
#include <string>
#include <vector>

namespace quillory {

// An RGBA colour with channels from 0 to 1.
struct Colour {
    double r { 0 };
    double g { 0 };
    double b { 0 };
    double a { 1 };

    // Reads "#rrggbb" or "#rrggbbaa"; anything else gives `fallback`.
    static Colour parse(const std::string& text, Colour fallback);
    Colour mixedWith(const Colour& other, double amount) const;
    Colour lighter(double amount) const { return mixedWith({ 1, 1, 1, a }, amount); }
    Colour darker(double amount) const { return mixedWith({ 0, 0, 0, a }, amount); }
    Colour withAlpha(double alpha) const { return { r, g, b, alpha }; }
};

// One description file of data/art: sections in brackets, "key = value" lines, "#"
// comments at the start of a line. Sections keep the order in which the file names them,
// so chapters and card designs come out in the order a person wrote them down.
class Description {
public:
    // Reads `path`; a missing or unreadable file gives an empty description and false.
    bool load(const std::string& path);

    std::vector<std::string> sectionsWithPrefix(const std::string& prefix) const;
    bool has(const std::string& section, const std::string& key) const;
    std::string text(const std::string& section, const std::string& key, const std::string& fallback = {}) const;
    double number(const std::string& section, const std::string& key, double fallback) const;
    int integer(const std::string& section, const std::string& key, int fallback) const;
    Colour colour(const std::string& section, const std::string& key, Colour fallback = {}) const;

private:
    std::vector<std::string> m_order;
    std::map<std::string, std::map<std::string, std::string>> m_sections;
};

}
