/*
 * Keeps the players in list order and converts them between file and memory: fromDocument turns a
 * loaded document into entries, and format writes them back in the same order. The two functions
 * that mark a default clear the mark on the other entries. PlayerSession relies on the order,
 * since list box row n stands for entry n - 1.
 */
#include "player/PlayerRoster.h"

#include "player/PlayerName.h"
#include "player/PlayerOnList.h"
#include "player/ProfileFile.h"
#include "xui/Finder.h"

namespace quillory {

PlayerRoster PlayerRoster::fromDocument(Element* document)
{
    PlayerRoster roster;
    if (!document)
        return roster;
    for (Element* found : Finder::findAll(document, PlayerOnList::Kind)) {
        const auto* entry = static_cast<const PlayerOnList*>(found);
        // The name must be usable as it stands: a padded name would be a different file.
        if (!PlayerName::isUsable(entry->name) || PlayerName::trim(entry->name) != entry->name
            || PlayerName::isReserved(entry->name))
            continue;
        roster.m_entries.push_back({ entry->name, entry->isDefault });
    }
    return roster;
}

std::string PlayerRoster::format() const
{
    std::string text = "<xui>\n";
    for (const Entry& entry : m_entries) {
        text += "<kx:playeronlist name=\"" + ProfileFile::escape(entry.name) + "\"";
        text += entry.isDefault ? " default=\"true\"" : " default=\"false\"";
        text += "/>\n";
    }
    text += "</xui>\n";
    return text;
}

std::string PlayerRoster::defaultName() const
{
    std::string name;
    // A file may mark several entries; scanning to the end lets the last one win, as loadRoster
    // does.
    for (const Entry& entry : m_entries) {
        if (entry.isDefault)
            name = entry.name;
    }
    return name;
}

bool PlayerRoster::isNameFree(std::string_view text) const
{
    // Names read from the file are already trimmed, so " Ann " clashes with "Ann" here, while
    // "ann" stays free.
    const std::string name = PlayerName::trim(text);
    if (PlayerName::isReserved(name))
        return false;
    for (const Entry& entry : m_entries) {
        if (entry.name == name)
            return false;
    }
    return true;
}

void PlayerRoster::addDefault(const std::string& name)
{
    for (Entry& entry : m_entries)
        entry.isDefault = false;
    m_entries.push_back({ name, true });
}

void PlayerRoster::setDefault(int index)
{
    if (index < 0 || index >= count())
        return;
    for (int i = 0; i < count(); ++i)
        m_entries[i].isDefault = i == index;
}

bool PlayerRoster::remove(int index)
{
    if (index < 0 || index >= count())
        return false;
    // Later entries move down by one, and a removed default is not replaced by another.
    m_entries.erase(m_entries.begin() + index);
    return true;
}

}
