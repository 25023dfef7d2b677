#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quillory {

// The installation file "config.txt" beside the program, which a distributor may fill in:
// three words "distributorlink=...", "distributorname=..." and "fullscreen=N" in that
// order, separated by white space. A setting whose word is missing, does not begin with its
// key or is longer than the reading buffer allows is left unset.
struct Configuration {
    static constexpr const char* FileName = "config.txt";
    // Longer words are not cut but dropped: a cut link or folder name would be a wrong one.
    static constexpr size_t MaximumWordLength = 255;

    std::optional<std::string> distributorLink;
    // Only a value that is not empty counts.
    std::optional<std::string> distributorName;
    std::optional<bool> fullScreen;

    static Configuration parse(std::string_view text);
    // Reads the file at `path`; nothing set when it cannot be read.
    static Configuration load(const std::string& path);
};

}
