// The route bot's reading of the saved files and its checks on them: a profile as the game
// writes it is read back field for field, and every kind of difference between the route
// the bot played and the file is reported, so a wrong save fails the route.

#include "PlayerExpectation.h"
#include "SaveFiles.h"
#include "player/PlayerProfile.h"
#include "player/ProfileFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

using namespace quillory;
using namespace quillory::routebot;

namespace {

// Each test works in its own home folder, with the save folder inside it. writeProfile() writes a
// file from a real PlayerProfile, and expectation() describes the same player. Change the two
// together: a score altered in just one of them is reported by differences().
class RouteChecks : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folder, which matters because TearDown() deletes the whole tree.
        m_home = std::filesystem::temp_directory_path() / ("routechecks-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_home / "Brambleway" / "Quillory");
    }
    void TearDown() override { std::filesystem::remove_all(m_home); }

    // The folder must exist already, since a file stream does not create one; SetUp() sees to
    // that. A file of the same name is replaced whole. The temporary stream closes at the end of
    // the statement, so the text can be read back as soon as this returns.
    void write(const std::string& file, const std::string& text)
    {
        std::ofstream(m_home / "Brambleway" / "Quillory" / file, std::ios::binary) << text;
    }

    // A player at stage 17 with three clues, after level 15 in 120.5 seconds for 900
    // points, with two found objects, written as the game writes it.
    void writeProfile(const std::string& name)
    {
        PlayerProfile profile;
        profile.setUsername(name);
        profile.resetLevelRecords();
        profile.setCurrentStage(17);
        profile.setClues(3);
        profile.setScore(12345);
        // 300.25, like 120.5 and 7.5 below, has an exact binary form, so going through float costs
        // nothing and the tests can compare with plain double literals.
        profile.addTime(300.25f);
        // The two record calls take no level number. With stage 17 set above, their values turn up
        // under level 15, which is index 14 of the saved records.
        profile.recordLevelScore(900);
        profile.recordLevelTime(120.5f);
        profile.setFirstTimeMap(false);
        profile.setFirstTimeCardBoard(false);
        write(name + ".kxe", ProfileFile::format(profile, 7.5f, { "Brass Keys (1)", "Cup & \"Saucer\" (2)" }));
    }

    // Records are keyed by level number here, while the saved list counts from 0. No clue count is
    // set, because differences() works it out from the stage: 3 for stage 17, 4 for stage 22.
    PlayerExpectation expectation(const std::string& name) const
    {
        PlayerExpectation expected;
        expected.name = name;
        expected.stage = 17;
        expected.firstTimeMap = false;
        expected.firstTimeCardBoard = false;
        // 120.0 matches the saved 120.5, whereas 119.0 is reported in the cases further down: half
        // a second of difference is allowed, one and a half is not.
        expected.records[15] = { 900, 120.0 };
        expected.score = 12345;
        // Levels shown with 300 whole seconds in all.
        expected.wholeSeconds = 300;
        // With one level played, the saved 300.25 seconds agree with 300 whole seconds; 310 would
        // not.
        expected.levelsPlayed = 1;
        expected.found = { "Brass Keys (1)", "Cup & \"Saucer\" (2)" };
        return expected;
    }

    std::filesystem::path m_home;
};

}

TEST_F(RouteChecks, AProfileAsTheGameWritesItReadsBackWhole)
{
    // These characters have a meaning of their own in the file's markup, so the name comes back
    // whole only if it is escaped on writing and decoded on reading. Unescaped, it is also the
    // file name that profile() has to find.
    const std::string name = "Bo & <Co>";
    writeProfile(name);
    SaveFiles files(m_home.string());
    std::string problem;
    const std::optional<SavedProfile> saved = files.profile(name, problem);
    ASSERT_TRUE(saved) << problem;
    EXPECT_EQ(saved->username, name);
    EXPECT_EQ(saved->stage, 17);
    EXPECT_EQ(saved->clues, 3);
    EXPECT_EQ(saved->score, 12345);
    EXPECT_DOUBLE_EQ(saved->time, 300.25);
    EXPECT_DOUBLE_EQ(saved->boardTime, 7.5);
    EXPECT_FALSE(saved->firstTimeMap);
    EXPECT_TRUE(saved->firstTimeEyeSpy);
    // Unplayed levels have records too, filled with zeros. Checking index 13 next to the played 14
    // shows that the list has not slipped by one.
    ASSERT_EQ(saved->records.size(), 64u);
    EXPECT_EQ(saved->records[14].score, 900);
    EXPECT_DOUBLE_EQ(saved->records[14].seconds, 120.5);
    EXPECT_EQ(saved->records[13].score, 0);
    EXPECT_EQ(saved->found, expectation(name).found);
    EXPECT_EQ(expectation(name).differences(*saved), "");
}

TEST_F(RouteChecks, EveryDifferenceFromTheRoutePlayedIsReported)
{
    writeProfile("Ann");
    std::string problem;
    const std::optional<SavedProfile> saved = SaveFiles(m_home.string()).profile("Ann", problem);
    ASSERT_TRUE(saved) << problem;
    struct Case {
        const char* what;
        std::function<void(PlayerExpectation&)> change;
        const char* reported;
    };
    // Each change upsets an expectation that matches otherwise. Three changes to level 15 share
    // one text, because the message starts from the saved record, 900, whether the score, the time
    // or the level itself disagrees.
    const Case cases[] = {
        { "stage", [](PlayerExpectation& e) { e.stage = 18; }, "the stage is 17, not 18" },
        // Stage 22 comes after four eye spy stages.
        { "clues", [](PlayerExpectation& e) { e.stage = 22; }, "the clues is 3, not 4" },
        { "score", [](PlayerExpectation& e) { e.score = 12000; }, "the score is 12345, not 12000" },
        { "level score", [](PlayerExpectation& e) { e.records[15].score = 950; }, "level 15's record is 900" },
        { "level time", [](PlayerExpectation& e) { e.records[15].seconds = 119.0; }, "level 15's record is 900" },
        { "a level not played", [](PlayerExpectation& e) { e.records.erase(15); }, "level 15's record is 900" },
        { "a level missing", [](PlayerExpectation& e) { e.records[16] = { 100, 10.0 }; }, "level 16's record is 0" },
        { "play time", [](PlayerExpectation& e) { e.wholeSeconds = 310; }, "the play time is" },
        { "found entry", [](PlayerExpectation& e) { e.found[1] = "Cup (2)"; }, "(entry 2 is \"Cup & \"Saucer\" (2)\", not \"Cup (2)\")" },
        { "found count", [](PlayerExpectation& e) { e.found.push_back("Lamp (3)"); }, "the found list has 2 entries, not the 3" },
        { "first visit", [](PlayerExpectation& e) { e.firstTimeEyeSpy = false; }, "firsttimeeyespy is true, not false" },
        { "replay", [](PlayerExpectation& e) { e.isGameReplayed = true; }, "isgamereplayed is false, not true" },
        { "best score", [](PlayerExpectation& e) { e.bestScore = 5; }, "the best score is 0, not 5" },
    };
    for (const Case& c : cases) {
        // A new expectation for each case: a shared one would carry earlier changes along and
        // report their differences again.
        PlayerExpectation expected = expectation("Ann");
        c.change(expected);
        // The text only has to occur somewhere in the report, since one change can cause several
        // differences: stage 22 upsets both the stage and the clues.
        EXPECT_NE(expected.differences(*saved).find(c.reported), std::string::npos)
            << c.what << ": " << expected.differences(*saved);
    }
}

TEST_F(RouteChecks, FilesNotAsTheGameWritesThemAreRefused)
{
    // The root element is opened here and left open, so a text that is to be complete must add the
    // closing tag itself.
    const std::string head = "<xui>\n<texture id=\"t\" uri=\"t.png\"/>\n<font id=\"f\" tex=\"t\"/>\n";
    const std::string line = "<kx:playerprofile clues=\"0\" level=\"0\" score=\"0\" username=\"Ann\" time=\"0.0\" "
                             "cardboardtime=\"0.0\" cardset=\"0\" bestscore=\"0\"  firsttimemap=\"true\" "
                             "firsttimecardboard=\"true\" firsttimeeyespy=\"true\" isgamereplayed=\"false\"/>\n";
    const std::string records = "<kx:container>\n<kx:cardrestore pair1=\"0\" pair2=\"0.000000\"/>\n</kx:container>\n";
    const std::string found = "<kx:container>\n<label caption=\"Lamp (1)\"/>\n</kx:container>\n";
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        { "cut short", head + line + records },
        { "no found list", head + line + records + "</xui>\n" },
        { "a record without its time", head + line + "<kx:container>\n<kx:cardrestore pair1=\"0\"/>\n</kx:container>\n" + found + "</xui>\n" },
        { "a profile line without its score", head + "<kx:playerprofile level=\"0\"/>\n" + records + found + "</xui>\n" },
    };
    SaveFiles files(m_home.string());
    std::string problem;
    write("Ann.kxe", head + line + records + found + "</xui>\n");
    // The pieces are accepted together first. Otherwise a refusal below could come from the shared
    // head or profile line instead of the part that the case spoils.
    ASSERT_TRUE(files.profile("Ann", problem)) << "the whole file: " << problem;
    for (const Case& c : cases) {
        write("Ann.kxe", c.text);
        // Emptied so that a message left by the case before cannot pass for this one's.
        problem.clear();
        EXPECT_FALSE(files.profile("Ann", problem)) << c.what;
        EXPECT_FALSE(problem.empty()) << c.what;
    }

    // Bo has no default attribute at all, which is refused. A player who is not the default has to
    // say false, as in the next file.
    write("players.kxe", "<xui>\n<kx:playeronlist name=\"Ann\" default=\"true\"/>\n<kx:playeronlist name=\"Bo\"/>\n</xui>\n");
    EXPECT_FALSE(files.roster(problem)) << "a player without the default mark";
    write("players.kxe", "<xui>\n<kx:playeronlist name=\"A &amp; B\" default=\"false\"/>\n<kx:playeronlist name=\"Bo\" default=\"true\"/>\n</xui>\n");
    const auto roster = files.roster(problem);
    ASSERT_TRUE(roster) << problem;
    ASSERT_EQ(roster->size(), 2u);
    EXPECT_EQ((*roster)[0].name, "A & B");
    EXPECT_FALSE((*roster)[0].isDefault);
    EXPECT_TRUE((*roster)[1].isDefault);
}
