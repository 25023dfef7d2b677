/*
 * Loads, creates, switches and deletes players around one current profile that changes owners. A
 * profile read from a file starts in its document and a new one in m_ownedProfile; attachToMap
 * hands either to the map, while m_profile only points at it. A change of player goes through
 * unloadProfile first, which takes the profile back from the map before freeing it. List box rows
 * mirror the roster shifted by one, row 0 being the entry for a new player, so list and roster
 * have to be changed together.
 */
#include "player/PlayerSession.h"

#include "adventure/Map.h"
#include "adventure/StageRoute.h"
#include "platform/AtomicFile.h"
#include "platform/ProgramFolder.h"
#include "player/PlayerName.h"
#include "player/PlayerProfile.h"
#include "player/ProfileFile.h"
#include "xui/Container.h"
#include "xui/Dialog.h"
#include "xui/Document.h"
#include "xui/EditBox.h"
#include "xui/Group.h"
#include "xui/ListBox.h"
#include "xui/XuiLoader.h"

#include <unistd.h>

#include <algorithm>

namespace quillory {

namespace {

    constexpr int PathDotCount = 75;
    constexpr int CluePictureCount = 12;

    bool writeText(const std::string& path, const std::string& text)
    {
        return writeFileAtomically(path, text.data(), text.size());
    }

    // Takes `element` out of the list that holds it; the caller owns it afterwards.
    void detach(Element* element)
    {
        Element* parent = element->parent();
        if (!parent)
            return;
        auto* container = kindCast<Container>(parent);
        auto* widget = kindCast<Widget>(element);
        if (auto* group = kindCast<Group>(parent))
            group->remove(element);
        else if (container && widget)
            container->remove(widget);
    }

    void setShown(Widget* widget, bool shown)
    {
        if (!widget)
            return;
        if (shown)
            widget->setFlags(FlagsVisible, true);
        else
            widget->clearFlags(FlagsVisible);
    }

}

PlayerSession::PlayerSession() = default;

PlayerSession::~PlayerSession()
{
    // With a profile loaded, the map in m_elements must still exist here, or forgetElements must
    // have run before, because unloading looks at the map.
    unloadProfile();
}

std::string PlayerSession::readFolder() const
{
    if (!m_saveFolder.empty())
        return m_saveFolder;
    return m_fallbackReadFolder.empty() ? programFolder() : m_fallbackReadFolder;
}

void PlayerSession::forgetElements()
{
    // Needs the map pointer, so it runs before the pointers are cleared. A profile that was on the
    // map then waits in m_ownedProfile and stays current.
    takeOffMap();
    m_elements = PlayerElements {};
}

PlayerProfile* PlayerSession::loadRoster(int designCount)
{
    std::unique_ptr<Document> document = loadDocument(readFolder() + PlayerRoster::FileName);
    m_roster = PlayerRoster::fromDocument(document.get());
    document.reset();

    // Rows are chosen by their index: a player may well be called like the first row.
    int defaultRow = 0;
    // The last marked entry wins. With three players and the second marked, i = 1 gives row 2, and
    // entries()[2 - 1] names the file to load below; row 0 means nobody is marked.
    for (int i = 0; i < m_roster.count(); ++i) {
        if (m_roster.entries()[i].isDefault)
            defaultRow = i + 1;
    }
    if (ListBox* list = m_elements.playerList) {
        list->clearItems();
        list->addItem(NewPlayerRow, 0);
        for (const PlayerRoster::Entry& entry : m_roster.entries())
            list->addItem(entry.name, 0);
        list->select(defaultRow);
    }
    // Needed for the return just below: without a default loadProfile never runs, and an earlier
    // profile would stay current.
    unloadProfile();
    if (defaultRow == 0)
        return nullptr;
    return loadProfile(m_roster.entries()[defaultRow - 1].name + ProfileFile::Extension, designCount);
}

bool PlayerSession::saveRoster() const
{
    return mayWrite() && writeText(m_saveFolder + PlayerRoster::FileName, m_roster.format());
}

PlayerProfile* PlayerSession::loadProfile(const std::string& fileName, int designCount)
{
    // Unloading comes before the checks, so each failing return below leaves no current profile.
    unloadProfile();
    if (!PlayerName::isPlainFolderName(fileName) || PlayerName::isReserved(fileName.substr(0, fileName.size() - 4)))
        return nullptr;
    std::unique_ptr<Document> document = loadDocument(readFolder() + fileName);
    if (!document)
        return nullptr;
    ProfileFile::Contents contents = ProfileFile::read(*document);
    if (!contents.profile)
        return nullptr;
    // The document is kept because the profile is still an element of it until attachToMap
    // detaches it, and the profile's font stays there even afterwards.
    m_profileDocument = std::move(document);
    m_profile = contents.profile;
    m_profileFile = fileName;
    // With 4 designs the valid indices are 0 to 3, so a stored 4 becomes 0.
    if (m_profile->cardSet() >= designCount)
        m_profile->setCardSet(0);
    if (contents.foundList)
        m_foundList = std::move(*contents.foundList);
    attachToMap();
    showCluePictures(m_profile->clues());
    return m_profile;
}

bool PlayerSession::saveProfile(float boardSeconds) const
{
    if (!m_profile || !mayWrite() || m_profileFile.empty())
        return false;
    return writeText(m_saveFolder + m_profileFile, ProfileFile::format(*m_profile, boardSeconds, m_foundList));
}

void PlayerSession::unloadProfile()
{
    // The order matters: a profile on the map moves into m_ownedProfile and is destroyed by the
    // next line, while the document holding its font still exists. One that was never attached
    // goes with whichever of the two owns it.
    takeOffMap();
    m_ownedProfile.reset();
    m_profileDocument.reset();
    m_profile = nullptr;
    m_profileFile.clear();
}

void PlayerSession::attachToMap()
{
    Container* map = m_elements.map;
    if (!map || !m_profile)
        return;
    // Another profile left on the map (a document may carry one) makes way for this one.
    for (Widget* child : std::vector<Widget*>(map->children())) {
        if (child != m_profile && child->isKindOf(PlayerProfile::Kind)) {
            // The loop runs over a copy of the children because remove changes the map's own list.
            // Removing does not destroy the child, so the unique_ptr does.
            map->remove(child);
            std::unique_ptr<Widget> removed(child);
        }
    }
    if (m_profile->parent() == map)
        return;
    // A profile read from a file has to leave its document first, or the document and the map
    // would both own it.
    detach(m_profile);
    // The map owns the profile from here on.
    (void)m_ownedProfile.release();
    m_profile->setRect(PlayerProfile::MapRect, Notify::Yes);
    map->add(m_profile);
    // A profile that arrives on the map shows its stage at once, without travelling.
    if (auto* journey = kindCast<Map>(map)) {
        journey->setProfile(m_profile);
        journey->setStage(m_profile->stage(), true);
    }
}

void PlayerSession::takeOffMap()
{
    if (!m_profile || !m_elements.map || m_profile->parent() != m_elements.map)
        return;
    if (auto* journey = kindCast<Map>(m_elements.map))
        journey->setProfile(nullptr);
    // From here until the next line nobody owns the profile; m_ownedProfile then takes it over.
    m_elements.map->remove(m_profile);
    m_ownedProfile.reset(m_profile);
}

bool PlayerSession::isNameEmpty(const std::string& text) const
{
    return PlayerName::isEmpty(text);
}

bool PlayerSession::isNameFree(const std::string& text) const
{
    return m_roster.isNameFree(text);
}

PlayerProfile* PlayerSession::useThrowAwayProfile(int32_t stage)
{
    unloadProfile();
    m_ownedProfile = std::make_unique<PlayerProfile>();
    m_profile = m_ownedProfile.get();
    // Without a file name the profile is never written, whatever the save folder allows.
    m_profileFile.clear();
    m_profile->resetLevelRecords();
    m_profile->setCurrentStage(stage);
    // Set after the stage because setCurrentStage may set clues itself, and this count has to be
    // the one that stays.
    m_profile->setClues(cluesBeforeStage(stage));
    m_profile->setFirstTimeMap(false);
    m_profile->setFirstTimeCardBoard(false);
    m_profile->setFirstTimeEyeSpy(false);
    // A fresh profile has found nothing, whatever the player loaded before had.
    m_foundList.clear();
    attachToMap();
    showCluePictures(m_profile->clues());
    return m_profile;
}

int32_t PlayerSession::cluesBeforeStage(int32_t stage)
{
    int32_t clues = 0;
    // The stage asked for is not counted itself, so FirstStage or anything below gives 0, and
    // stages past LastPlayableStage add nothing.
    for (int32_t s = FirstStage; s < stage && s <= LastPlayableStage; ++s) {
        if (stageKind(s) == StageKind::EyeSpyStage)
            ++clues;
    }
    return clues;
}

PlayerProfile* PlayerSession::createPlayer(const std::string& typedText)
{
    const std::string name = PlayerName::trim(typedText);
    // Both checks use the trimmed name and come before unloadProfile, so a refusal leaves the
    // current player loaded.
    if (!PlayerName::isUsable(name) || !isNameFree(name))
        return nullptr;
    unloadProfile();
    m_ownedProfile = std::make_unique<PlayerProfile>();
    m_profile = m_ownedProfile.get();
    m_profileFile = name + ProfileFile::Extension;
    m_profile->setUsername(name);
    m_profile->resetLevelRecords();
    m_foundList.clear();
    attachToMap();
    showCluePictures(0);

    m_roster.addDefault(name);
    if (ListBox* list = m_elements.playerList) {
        // Rows follow the roster by index, after the first row.
        if (list->count() == 0)
            list->addItem(NewPlayerRow, 0);
        // With two players before, rows 0 to 2 exist and the new name becomes row 3, matching
        // roster entry 2.
        list->addItem(name, 0);
        list->select(list->count() - 1);
    }
    saveRoster();
    return m_profile;
}

PlayerSession::Selection PlayerSession::selectPlayer(int designCount)
{
    ListBox* list = m_elements.playerList;
    const int row = list ? list->current() : 0;
    if (row <= 0 || row > m_roster.count())
        return Selection::NewPlayerRow;
    hidePathDots();
    loadProfile(m_roster.entries()[row - 1].name + ProfileFile::Extension, designCount);
    // The row becomes the default even when its file could not be read; the caller then gets
    // Selection::Player with a null profile().
    m_roster.setDefault(row - 1);
    saveRoster();
    return Selection::Player;
}

void PlayerSession::deletePlayer()
{
    ListBox* list = m_elements.playerList;
    const int row = list ? list->current() : 0;
    if (row <= 0 || row > m_roster.count())
        return;
    // A copy, because a reference into the roster would not survive the remove below.
    const std::string name = m_roster.entries()[row - 1].name;
    const std::string fileName = name + ProfileFile::Extension;
    // The user name is compared too, since it comes from inside the profile file and may differ
    // from the file's name.
    if (m_profile && (m_profileFile == fileName || m_profile->username() == name))
        unloadProfile();
    m_roster.remove(row - 1);
    saveRoster();
    // With an empty save folder the path would be relative to the working directory, so nothing is
    // deleted then.
    if (mayWrite())
        ::unlink((m_saveFolder + fileName).c_str());
    // The list cannot be null here: without one the row is 0 and the function has already
    // returned.
    list->removeItem(row);
}

void PlayerSession::startNewGame()
{
    if (!m_profile)
        return;
    // Has to run before the score is set to 0, while the finished game's score is still there.
    m_profile->updateBestScore();
    hidePathDots();
    m_profile->setScore(0);
    m_profile->setCurrentStage(0);
    m_profile->setClues(0);
    m_profile->setFirstTimeMap(true);
    m_profile->setGameReplayed(true);
    m_foundList.clear();
    showCluePictures(0);
}

void PlayerSession::showCluePictures(int clues) const
{
    Widget* content = m_elements.collectedClueDialog ? m_elements.collectedClueDialog->content() : nullptr;
    auto* pictures = kindCast<Container>(content);
    if (!pictures)
        return;
    // Child 0 is left alone. With 3 clues, children 1 to 3 are shown and 4 to 12 hidden; a shorter
    // container ends the loop early.
    for (int i = 1; i <= CluePictureCount && i < pictures->count(); ++i)
        setShown(pictures->childAt(i), i <= clues);
}

void PlayerSession::hidePathDots() const
{
    Container* map = m_elements.map;
    if (!map)
        return;
    for (int i = 1; i <= PathDotCount && i < map->count(); ++i)
        setShown(map->childAt(i), false);
}

}
