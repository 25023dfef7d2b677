/*
 * Turns the text of a player list or a profile into plain structs, accepting a file only when its
 * lines stand in the expected places. Both readers take the same path: contents() fetches the
 * bytes, linesOf() cuts them up, the first and last lines are tested, and attribute() picks values
 * out of single lines. The first mismatch ends the reading with a sentence in `problem` and no
 * partial result. Only the folder is kept between calls, so each call reads the disk again.
 */
#include "SaveFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quillory::routebot {

namespace {

// A newline at the end of the text adds no empty line, so the last entry is the closing tag
// whether or not the file ends in one. A carriage return would stay on its line and fail the exact
// comparisons made later.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Decodes in a single pass and never looks at its own output again: `&amp;lt;` gives `&` from the
// first five characters, then copies `lt;`, ending as `&lt;` and not as `<`. An `&` that starts
// none of the four entities is copied as it is.
std::string unescaped(const std::string& text)
{
    static const std::pair<const char*, char> Entities[] = {
        { "&amp;", '&' }, { "&lt;", '<' }, { "&gt;", '>' }, { "&quot;", '"' },
    };
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [entity, character] : Entities) {
            const std::string name(entity);
            if (text.compare(i, name.size(), name) == 0) {
                out += character;
                i += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += text[i++];
    }
    return out;
}

// The value of ` name="..."` on the line, entities decoded; nothing without it.
std::optional<std::string> attribute(const std::string& line, const std::string& name)
{
    // The leading space makes the name match whole: without it, a search for `time` could stop
    // inside `cardboardtime`.
    const std::string key = " " + name + "=\"";
    const size_t at = line.find(key);
    if (at == std::string::npos)
        return std::nullopt;
    // The value ends at the first raw quote, so decoding has to wait until the value is cut out; a
    // decoded `&quot;` would end it too early.
    const size_t start = at + key.size();
    const size_t end = line.find('"', start);
    if (end == std::string::npos)
        return std::nullopt;
    return unescaped(line.substr(start, end - start));
}

// Searching backwards from position 0 can match only at the very start, so the rest of the line is
// not scanned.
bool startsWith(const std::string& line, const char* prefix)
{
    return line.rfind(prefix, 0) == 0;
}

}

SaveFiles::SaveFiles(const std::string& dataHome)
    : m_folder(dataHome + "/Brambleway/Quillory/")
{
}

// An empty file gives an empty string, not nothing, so the readers report it as a bad layout
// rather than as unreadable.
std::optional<std::string> SaveFiles::contents(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool SaveFiles::exists(const std::string& path) const
{
    return std::filesystem::exists(path);
}

std::optional<std::vector<RosterEntry>> SaveFiles::roster(std::string& problem) const
{
    const std::optional<std::string> text = contents(rosterPath());
    if (!text) {
        problem = "players.kxe cannot be read";
        return std::nullopt;
    }
    const std::vector<std::string> lines = linesOf(*text);
    if (lines.size() < 2 || lines.front() != "<xui>" || lines.back() != "</xui>") {
        problem = "players.kxe is not a whole player list";
        return std::nullopt;
    }
    std::vector<RosterEntry> entries;
    // Runs over the lines between the two outer tags; a list of four lines has its players at 1
    // and 2. With only the tags the result is an empty list, which still counts as read. Messages
    // add 1 to count lines from one.
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::optional<std::string> name = attribute(lines[i], "name");
        const std::optional<std::string> isDefault = attribute(lines[i], "default");
        if (!startsWith(lines[i], "<kx:playeronlist ") || !name || !isDefault) {
            problem = "players.kxe line " + std::to_string(i + 1) + " is no player: " + lines[i];
            return std::nullopt;
        }
        entries.push_back({ *name, *isDefault == "true" });
    }
    return entries;
}

std::optional<SavedProfile> SaveFiles::profile(const std::string& name, std::string& problem) const
{
    const std::optional<std::string> text = contents(profilePath(name));
    if (!text) {
        problem = name + ".kxe cannot be read";
        return std::nullopt;
    }
    const std::vector<std::string> lines = linesOf(*text);
    if (lines.size() < 10 || lines.front() != "<xui>" || lines.back() != "</xui>"
        || !startsWith(lines[3], "<kx:playerprofile ") || lines[4] != "<kx:container>") {
        problem = name + ".kxe does not have the profile's layout";
        return std::nullopt;
    }
    const std::string& line = lines[3];
    SavedProfile saved;
    struct Field {
        const char* name;
        std::string* text;
    };
    std::string stage, clues, score, time, boardTime, bestScore, map, cardBoard, eyeSpy, replayed;
    // Each attribute is paired with the string that receives it. The user name goes straight into
    // the result, while the others wait as text until all are known to be present.
    const Field fields[] = {
        { "level", &stage }, { "clues", &clues }, { "score", &score }, { "username", &saved.username },
        { "time", &time }, { "cardboardtime", &boardTime }, { "bestscore", &bestScore },
        { "firsttimemap", &map }, { "firsttimecardboard", &cardBoard }, { "firsttimeeyespy", &eyeSpy },
        { "isgamereplayed", &replayed },
    };
    for (const Field& field : fields) {
        const std::optional<std::string> value = attribute(line, field.name);
        if (!value) {
            problem = name + ".kxe has no " + field.name + " on its profile line";
            return std::nullopt;
        }
        *field.text = *value;
    }
    // Text that does not start with a number converts to 0 here without a report; only a missing
    // attribute is refused above.
    saved.stage = std::atoi(stage.c_str());
    saved.clues = std::atoi(clues.c_str());
    saved.score = std::atol(score.c_str());
    saved.time = std::atof(time.c_str());
    saved.boardTime = std::atof(boardTime.c_str());
    saved.bestScore = std::atol(bestScore.c_str());
    saved.firstTimeMap = map == "true";
    saved.firstTimeCardBoard = cardBoard == "true";
    saved.firstTimeEyeSpy = eyeSpy == "true";
    saved.isGameReplayed = replayed == "true";

    size_t i = 5;
    // An unclosed list cannot run off the end: the last line is known to be `</xui>`, which fails
    // the record test.
    for (; i < lines.size() && lines[i] != "</kx:container>"; ++i) {
        const std::optional<std::string> first = attribute(lines[i], "pair1");
        const std::optional<std::string> second = attribute(lines[i], "pair2");
        if (!startsWith(lines[i], "<kx:cardrestore ") || !first || !second) {
            problem = name + ".kxe line " + std::to_string(i + 1) + " is no level record: " + lines[i];
            return std::nullopt;
        }
        saved.records.push_back({ std::atol(first->c_str()), std::atof(second->c_str()) });
    }
    if (i + 2 >= lines.size() || lines[i + 1] != "<kx:container>") {
        problem = name + ".kxe has no found list after its level records";
        return std::nullopt;
    }
    for (i += 2; i < lines.size() && lines[i] != "</kx:container>"; ++i) {
        const std::optional<std::string> caption = attribute(lines[i], "caption");
        if (!startsWith(lines[i], "<label ") || !caption) {
            problem = name + ".kxe line " + std::to_string(i + 1) + " is no found entry: " + lines[i];
            return std::nullopt;
        }
        saved.found.push_back(*caption);
    }
    return saved;
}

}
