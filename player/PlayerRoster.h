#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillory {

class Element;

// The players of this machine in list order, with the one loaded at start-up marked as the
// default. Kept in the player list file "players.kxe".
class PlayerRoster {
public:
    static constexpr const char* FileName = "players.kxe";

    struct Entry {
        std::string name;
        bool isDefault { false };
        bool operator==(const Entry& o) const { return name == o.name && isDefault == o.isDefault; }
    };

    // The entries of a read player list file, in document order. An entry whose name could
    // not name a profile file (see PlayerName) is left out: such a name comes from outside
    // and must never become a path.
    static PlayerRoster fromDocument(Element* document);
    // The player list file's text.
    std::string format() const;

    const std::vector<Entry>& entries() const { return m_entries; }
    int count() const { return static_cast<int>(m_entries.size()); }
    bool empty() const { return m_entries.empty(); }
    // The name of the last default entry; empty when none is marked.
    std::string defaultName() const;
    // False when the trimmed text equals a roster name (case-sensitive) or is the reserved
    // name of the player list file itself (any case).
    bool isNameFree(std::string_view text) const;

    // Appends a new default player; every other entry stops being the default.
    void addDefault(const std::string& name);
    // Makes entry `index` the only default; an index outside the roster does nothing.
    void setDefault(int index);
    // Removes entry `index`; false for an index outside the roster.
    bool remove(int index);
    void clear() { m_entries.clear(); }

private:
    std::vector<Entry> m_entries;
};

}
