#pragma once

#include <string>
#include <vector>

namespace quillory {

// One card of a described layout: its centre, rotation and what it is.
struct LayoutCard {
    double x { 0 };
    double y { 0 };
    double rotate { 0 };
    // Empty for a dealt card, else "joker", "key", "lock" or "magnet".
    std::string category;
};

// One level as its description gives it.
struct LevelLayout {
    int number { 0 };
    int seed { 0 };
    int difficulty { 0 };
    int stock { 0 };
    bool undoBox { true };
    std::vector<LayoutCard> cards;
};

// Reads the descriptions: sections "[level N]" with "seed", "difficulty" and "stock"
// settings, shape lines that append cards in drawing order, and "special INDEX CATEGORY"
// lines. Problems are collected in `errors` with the line they come from.
std::vector<LevelLayout> parseLevelLayouts(const std::string& text, const std::string& source,
    std::vector<std::string>& errors);

// The level document of one layout.
std::string levelDocument(const LevelLayout& level);

// Complaints about cards that leave the board's area or the room of the pile and the box.
std::vector<std::string> checkLayoutBounds(const LevelLayout& level);

}
