#pragma once

#include <string>

namespace quillory {

// Builds a document from a hand-written source in which a line holding only
// `<!-- #include NAME -->` stands for the whole text of the fragment NAME in the pack
// folder. The result replaces the output file atomically; on any fault nothing is written
// and `error` says which line and why.
class DocumentAssembler {
public:
    explicit DocumentAssembler(std::string fragmentFolder);

    bool assemble(const std::string& sourcePath, const std::string& outputPath, std::string& error) const;

    // A fragment name is a plain file name of the pack folder: letters, digits, '_', '-'
    // and '.', not starting with '.', so an include can never reach outside the folder.
    static bool isPlainFileName(const std::string& name);
    // The fragment named by an include line, or "" when the line is not an include.
    // `malformed` is set for a line that starts like an include but names no plain file.
    static std::string includedName(const std::string& line, bool& malformed);

private:
    std::string m_fragmentFolder;
};

}
