#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace quillory {

// Builds a resource-only Windows library (PE32+, x86-64, one ".rsrc" section) that holds
// each data file as a resource of the named type "RAWDATA". The same files always give the
// same bytes: no time stamp is stored and the resources are sorted.
class PeResourceWriter {
public:
    enum class NameCase {
        // Names stored in upper case, as Windows resource compilers store them.
        Upper,
        AsGiven,
    };

    explicit PeResourceWriter(NameCase nameCase = NameCase::Upper)
        : m_nameCase(nameCase)
    {
    }

    // Adds one data file. False, with the reason in `error`, when the name cannot be stored
    // (empty, not UTF-8, too long, or equal to an added name apart from letter case).
    bool add(const std::string& name, std::vector<uint8_t> bytes, std::string& error);

    // The finished library, or nothing (with the reason in `error`) when it would be too
    // large for the format.
    std::optional<std::vector<uint8_t>> build(std::string& error) const;

private:
    struct File {
        std::u16string name;
        std::vector<uint8_t> bytes;
    };

    NameCase m_nameCase;
    std::vector<File> m_files;
    std::unordered_set<std::string> m_keys;
};

}
