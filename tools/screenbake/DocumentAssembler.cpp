/*
 * Expands a line-based source into one output text by swapping each include line for a fragment's
 * contents. assemble reads the source whole, asks includedName about each line, and gathers plain
 * lines and fragments in one string in memory. That string reaches writeFileAtomically only after
 * the last line has succeeded. Fragments are appended as they are, so an include line inside a
 * fragment is not expanded.
 */
#include "DocumentAssembler.h"

#include "platform/AtomicFile.h"

#include <fstream>
#include <sstream>

namespace quillory {

namespace {

    const std::string IncludeStart = "<!-- #include ";
    const std::string IncludeEnd = "-->";

    // Assigns `text` only after a complete read, so a failure leaves it unchanged. An empty file
    // succeeds with "", because only the state of `in` is checked.
    bool readWholeFile(const std::string& path, std::string& text)
    {
        std::ifstream in(path, std::ios::binary);
        if (!in)
            return false;
        std::ostringstream buffer;
        buffer << in.rdbuf();
        if (in.bad())
            return false;
        text = buffer.str();
        return true;
    }

    std::string trimmed(const std::string& text)
    {
        // '\r' counts as blank so that include lines are still recognised in a source with CRLF
        // line ends.
        const size_t first = text.find_first_not_of(" \t\r");
        if (first == std::string::npos)
            return {};
        const size_t last = text.find_last_not_of(" \t\r");
        return text.substr(first, last - first + 1);
    }

}

DocumentAssembler::DocumentAssembler(std::string fragmentFolder)
    : m_fragmentFolder(std::move(fragmentFolder))
{
}

bool DocumentAssembler::isPlainFileName(const std::string& name)
{
    if (name.empty() || name[0] == '.')
        return false;
    for (char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-' || c == '.';
        if (!plain)
            return false;
    }
    return true;
}

std::string DocumentAssembler::includedName(const std::string& line, bool& malformed)
{
    malformed = false;
    const std::string text = trimmed(line);
    if (text.compare(0, IncludeStart.size(), IncludeStart) != 0)
        return {};
    // The text must hold both markers, 14 + 3 characters, or the unsigned length below would wrap.
    // For "<!-- #include a.html -->", 24 - 14 - 3 leaves "a.html ", trimmed to "a.html".
    if (text.size() < IncludeStart.size() + IncludeEnd.size()
        || text.compare(text.size() - IncludeEnd.size(), IncludeEnd.size(), IncludeEnd) != 0) {
        malformed = true;
        return {};
    }
    const std::string name = trimmed(
        text.substr(IncludeStart.size(), text.size() - IncludeStart.size() - IncludeEnd.size()));
    if (!isPlainFileName(name)) {
        malformed = true;
        return {};
    }
    return name;
}

bool DocumentAssembler::assemble(const std::string& sourcePath, const std::string& outputPath,
    std::string& error) const
{
    std::string source;
    if (!readWholeFile(sourcePath, source)) {
        error = sourcePath + ": cannot be read";
        return false;
    }
    std::istringstream lines(source);
    std::string result;
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        bool malformed = false;
        const std::string name = includedName(line, malformed);
        // This test comes first, since a malformed include also returns an empty name and would
        // otherwise be copied as an ordinary line.
        if (malformed) {
            error = sourcePath + ":" + std::to_string(number) + ": the include names no plain file of the pack folder";
            return false;
        }
        if (name.empty()) {
            result += line;
            result += '\n';
            continue;
        }
        std::string fragment;
        if (!readWholeFile(m_fragmentFolder + "/" + name, fragment)) {
            error = sourcePath + ":" + std::to_string(number) + ": cannot read the fragment " + name;
            return false;
        }
        result += fragment;
        // Keeps the next source line off the fragment's last line. An empty fragment adds nothing,
        // not even a blank line.
        if (!fragment.empty() && fragment.back() != '\n')
            result += '\n';
    }
    std::string writeError;
    if (!writeFileAtomically(outputPath, result.data(), result.size(), &writeError)) {
        error = outputPath + ": " + writeError;
        return false;
    }
    return true;
}

}
