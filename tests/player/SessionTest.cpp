#include "TempFolder.h"

#include "player/PlayerProfile.h"
#include "player/PlayerRoster.h"
#include "player/PlayerSession.h"
#include "xui/Container.h"
#include "xui/ListBox.h"

#include <gtest/gtest.h>

using namespace quillory;

namespace {

const std::string Fixtures = std::string(QUILLORY_FIXTURES) + "/player/";

std::string readFixture(const std::string& name)
{
    std::ifstream in(Fixtures + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A session over a temporary save folder, with a list box and a map to fill.
struct SessionFixture : ::testing::Test {
    SessionFixture()
    {
        session.setSaveFolder(folder.path());
        session.setElements({ &list, nullptr, &map, nullptr });
    }
    ~SessionFixture() override { session.forgetElements(); }

    std::vector<std::string> rows() const
    {
        std::vector<std::string> texts;
        for (int i = 0; i < list.count(); ++i)
            texts.push_back(list.itemAt(i)->text);
        return texts;
    }

    TempFolder folder;
    ListBox list;
    Container map;
    PlayerSession session;
};

}

TEST_F(SessionFixture, CreatingPlayersTrimsAndRefusesTakenNames)
{
    session.loadRoster(1);
    EXPECT_EQ(rows(), std::vector<std::string> { PlayerSession::NewPlayerRow });
    EXPECT_EQ(list.current(), 0);

    ASSERT_TRUE(session.createPlayer("  Ann  "));
    EXPECT_EQ(session.profile()->username(), "Ann");
    EXPECT_EQ(session.profile()->parent(), &map);
    struct Case {
        const char* typed;
        bool empty;
        bool free;
    };
    const Case cases[] = { { "Ann", false, false }, { " Ann ", false, false }, { "ann", false, true },
        { "   ", true, true }, { "players", false, false }, { "PLAYERS", false, false } };
    for (const Case& c : cases) {
        EXPECT_EQ(session.isNameEmpty(c.typed), c.empty) << c.typed;
        EXPECT_EQ(session.isNameFree(c.typed), c.free) << c.typed;
    }
    EXPECT_FALSE(session.createPlayer("Ann"));
    EXPECT_FALSE(session.createPlayer("Players"));
    EXPECT_FALSE(session.createPlayer("a/b"));
    EXPECT_FALSE(session.createPlayer("   "));
    // The refusals changed nothing: Ann is still the current player.
    EXPECT_EQ(session.profile()->username(), "Ann");
    ASSERT_TRUE(session.createPlayer("ann"));

    EXPECT_EQ(rows(), (std::vector<std::string> { PlayerSession::NewPlayerRow, "Ann", "ann" }));
    EXPECT_EQ(list.current(), 2);
    EXPECT_EQ(folder.read("players.kxe"), "<xui>\n"
                                          "<kx:playeronlist name=\"Ann\" default=\"false\"/>\n"
                                          "<kx:playeronlist name=\"ann\" default=\"true\"/>\n"
                                          "</xui>\n");
    // The command saves the new profile right after creating it.
    EXPECT_TRUE(session.saveProfile(0.0f));
    EXPECT_EQ(folder.list(), (std::set<std::string> { "players.kxe", "ann.kxe" }));
}

TEST_F(SessionFixture, TheDefaultOfTwoPlayersIsLoadedAtStart)
{
    folder.write("players.kxe", "<xui>\n<kx:playeronlist name=\"Ann\" default=\"false\"/>\n"
                                "<kx:playeronlist name=\"Bo &amp; Co\" default=\"true\"/>\n</xui>\n");
    folder.write("Bo & Co.kxe", readFixture("profile-whole.kxe"));
    PlayerProfile* profile = session.loadRoster(2);
    ASSERT_TRUE(profile);
    EXPECT_EQ(list.current(), 2);
    EXPECT_EQ(session.profileFileName(), "Bo & Co.kxe");
    EXPECT_EQ(profile->stage(), 17);
    EXPECT_EQ(session.foundList().size(), 2u);
    // Nothing changed: saving writes back the very bytes that were read.
    ASSERT_TRUE(session.saveProfile(profile->boardTime()));
    EXPECT_EQ(folder.read("Bo & Co.kxe"), readFixture("profile-whole.kxe"));
    // A design the document does not have is brought back to the first.
    session.unloadProfile();
    ASSERT_TRUE(session.loadProfile("Bo & Co.kxe", 1));
    EXPECT_EQ(session.profile()->cardSet(), 0);
}

TEST_F(SessionFixture, SelectingAndDeletingPlayers)
{
    for (const char* name : { "Ann", "Bo", "Cy" })
        ASSERT_TRUE(session.createPlayer(name)) << name;
    for (PlayerProfile* p = session.profile(); p; p = nullptr)
        session.saveProfile(0.0f);
    list.select(1);
    EXPECT_EQ(session.selectPlayer(1), PlayerSession::Selection::Player);
    // Ann's profile was never saved: selecting her loads nothing, and nothing is written
    // under her name either.
    EXPECT_FALSE(session.profile());
    EXPECT_FALSE(session.saveProfile(0.0f));
    EXPECT_FALSE(folder.exists("Ann.kxe"));
    EXPECT_EQ(session.roster().defaultName(), "Ann");

    list.select(3);
    ASSERT_EQ(list.current(), 3);
    EXPECT_TRUE(folder.exists("Cy.kxe"));
    session.selectPlayer(1);
    ASSERT_TRUE(session.profile());
    EXPECT_EQ(session.profile()->username(), "Cy");
    list.select(0);
    EXPECT_EQ(session.selectPlayer(1), PlayerSession::Selection::NewPlayerRow);
    EXPECT_EQ(session.profile()->username(), "Cy");

    // Deleting the current player unloads the profile and removes the file and the row.
    list.select(3);
    session.deletePlayer();
    EXPECT_FALSE(session.profile());
    EXPECT_EQ(map.count(), 0);
    EXPECT_FALSE(folder.exists("Cy.kxe"));
    EXPECT_EQ(rows(), (std::vector<std::string> { PlayerSession::NewPlayerRow, "Ann", "Bo" }));
    EXPECT_EQ(session.roster().count(), 2);
    // The first row deletes nothing.
    list.select(0);
    session.deletePlayer();
    EXPECT_EQ(session.roster().count(), 2);
}

TEST_F(SessionFixture, HostileRosterNamesAreLeftOut)
{
    folder.write("players.kxe", readFixture("roster-hostile.kxe"));
    const std::set<std::string> before = folder.list();
    session.loadRoster(1);
    EXPECT_EQ(rows(), (std::vector<std::string> { PlayerSession::NewPlayerRow, PlayerSession::NewPlayerRow, "Fine" }));
    // The "../x" entry was the default; it is gone, so no row is chosen by its text.
    EXPECT_EQ(list.current(), 0);
    EXPECT_FALSE(session.profile());
    // A player named like the first row is still selected by its index.
    list.select(1);
    EXPECT_EQ(session.selectPlayer(1), PlayerSession::Selection::Player);
    EXPECT_EQ(session.roster().defaultName(), PlayerSession::NewPlayerRow);
    EXPECT_FALSE(session.loadProfile("../x.kxe", 1));
    EXPECT_FALSE(session.loadProfile("players.kxe", 1));
    std::set<std::string> after = before;
    EXPECT_EQ(folder.list(), after);
}

TEST_F(SessionFixture, StartingANewGameKeepsTheRecords)
{
    ASSERT_TRUE(session.createPlayer("Ann"));
    PlayerProfile& profile = *session.profile();
    profile.setCurrentStage(75);
    profile.setScore(5000);
    profile.setBestScore(3000);
    profile.setTime(60.0f);
    profile.setFirstTimeMap(false);
    profile.recordLevelScore(10);
    session.setFoundList({ "cup" });
    session.startNewGame();
    EXPECT_EQ(profile.bestScore(), 5000);
    EXPECT_EQ(profile.score(), 0);
    EXPECT_EQ(profile.stage(), 0);
    EXPECT_EQ(profile.clues(), 0);
    EXPECT_TRUE(profile.firstTimeMap());
    EXPECT_TRUE(profile.isGameReplayed());
    EXPECT_FLOAT_EQ(profile.time(), 60.0f);
    EXPECT_EQ(profile.levelScores().size(), 64u);
    EXPECT_TRUE(session.foundList().empty());
}

TEST(SessionWithoutSaveFolderTest, WritesNothing)
{
    TempFolder programFolder;
    programFolder.write("players.kxe", "<xui><kx:playeronlist name=\"Ann\" default=\"true\"/></xui>");
    programFolder.write("Ann.kxe", readFixture("profile-whole.kxe"));
    const std::set<std::string> before = programFolder.list();
    ListBox list;
    PlayerSession session;
    session.setReadFolderWithoutSaveFolder(programFolder.path());
    session.setElements({ &list, nullptr, nullptr, nullptr });
    // Read from the program's folder, as an installation may bring players along ...
    ASSERT_TRUE(session.loadRoster(2));
    // ... but never written anywhere, neither there nor in the current folder.
    EXPECT_FALSE(session.saveProfile(0.0f));
    EXPECT_FALSE(session.saveRoster());
    EXPECT_FALSE(session.createPlayer("Bo") && session.saveProfile(0.0f));
    list.select(1);
    session.deletePlayer();
    EXPECT_EQ(programFolder.list(), before);
    EXPECT_EQ(programFolder.read("Ann.kxe"), readFixture("profile-whole.kxe"));
}

TEST_F(SessionFixture, DamagedFilesLoadQuietlyAndAreNeverOverwritten)
{
    const char* damaged[] = { "empty.kxe", "garbage.kxe", "profile-cut-in-header.kxe",
        "profile-cut-in-profile-line.kxe", "profile-cut-in-records.kxe", "profile-cut-before-end.kxe",
        "profile-wrong-root.kxe", "roster-cut.kxe" };
    // Generated: a 10 MB file and a deeply nested one.
    // The large one is a single unfinished attribute: a file of half a million elements would
    // only measure the loader's speed.
    std::string large = "<xui><kx:playerprofile username=\"" + std::string(10u << 20, 'a');
    std::string deep;
    for (int i = 0; i < 100000; ++i)
        deep += "<kx:container>";
    folder.write("large.kxe", large);
    folder.write("deep.kxe", "<xui>" + deep);
    large.clear();
    deep.clear();
    std::vector<std::string> names { "large.kxe", "deep.kxe" };
    for (const char* name : damaged) {
        folder.write(name, readFixture(name));
        names.push_back(name);
    }
    for (const std::string& name : names) {
        const std::string bytes = folder.read(name);
        EXPECT_FALSE(session.loadProfile(name, 1)) << name;
        EXPECT_FALSE(session.saveProfile(0.0f)) << name;
        EXPECT_EQ(folder.read(name), bytes) << name;

        // The same files as the player list: an empty roster, no profile.
        folder.write("players.kxe", bytes);
        EXPECT_FALSE(session.loadRoster(1)) << name;
        EXPECT_EQ(list.count(), 1) << name;
    }
    // The cut roster still had its whole first line, but the document is broken as a whole.
    EXPECT_TRUE(session.roster().empty());
}
