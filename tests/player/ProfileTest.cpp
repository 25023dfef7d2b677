/*
 * Checks the player profile in memory and its text form on disk. The first tests drive the profile
 * alone: reaching a stage may set the clue count, and stage and clue count together choose the
 * record that a score or time goes to. The file tests take a profile through formatting, parsing
 * and reading, and compare whole texts where they can, so even one changed space in the layout
 * makes them fail. Damaged input must still give a profile with values in range that survives
 * another round.
 */
#include "TempFolder.h"

#include "player/PlayerProfile.h"
#include "player/ProfileFile.h"
#include "xui/Document.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <clocale>

using namespace quillory;

namespace {

const std::string Fixtures = std::string(QUILLORY_FIXTURES) + "/player/";

std::unique_ptr<Document> parse(const std::string& text)
{
    return loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// Binary mode keeps line ends as they are, which the byte-for-byte comparison relies on. A file
// that cannot be opened gives an empty string, not an error.
std::string fixture(const std::string& name)
{
    TempFolder none;
    std::ifstream in(Fixtures + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}

TEST(PlayerProfileTest, StagesAfterEyeSpyScenesSetTheClues)
{
    // The stages are not evenly spaced: the steps are 6 up to stage 46, then 7 up to 67, and 8 to
    // the last one at 75. A formula with one fixed step would miss the later clues.
    const std::pair<int, int> stageClues[] = { { 4, 1 }, { 10, 2 }, { 16, 3 }, { 22, 4 }, { 28, 5 }, { 34, 6 },
        { 40, 7 }, { 46, 8 }, { 53, 9 }, { 60, 10 }, { 67, 11 }, { 75, 12 } };
    for (auto [stage, clues] : stageClues) {
        PlayerProfile profile;
        profile.setClues(0);
        profile.setCurrentStage(stage);
        EXPECT_EQ(profile.clues(), clues) << stage;
    }
    PlayerProfile profile;
    profile.setClues(5);
    // Stages between the clue stages must leave the count alone; 3 and 5 enclose stage 4, and 74
    // lies just before 75.
    for (int stage : { 0, 3, 5, 17, 74 }) {
        profile.setCurrentStage(stage);
        EXPECT_EQ(profile.clues(), 5) << stage;
    }
}

TEST(PlayerProfileTest, KeepsTheBestRecordOfEachLevel)
{
    PlayerProfile profile;
    profile.resetLevelRecords();
    // The stage is set before the clues because some stages overwrite the clue count. Stage 17 is
    // not one of them, but the order holds for any stage put here.
    profile.setCurrentStage(17);
    profile.setClues(3);
    profile.recordLevelScore(900);
    profile.recordLevelTime(120.5f);
    profile.recordLevelScore(800);
    profile.recordLevelTime(100.0f);
    // A record's index is the stage minus the clues: 17 - 3 = 14. A higher score and a lower time
    // win, so 900 stays over 800 and 100 replaces 120.5.
    EXPECT_EQ(profile.levelScores()[14], 900);
    EXPECT_FLOAT_EQ(profile.levelTimes()[14], 100.0f);
    EXPECT_EQ(profile.levelScore(17), 900);
    EXPECT_FLOAT_EQ(profile.levelTime(17), 100.0f);
    // A slower run does not replace a time.
    profile.recordLevelTime(110.0f);
    EXPECT_FLOAT_EQ(profile.levelTime(17), 100.0f);

    // Past the end a record is appended; an index below 0 (more clues than stages, from a
    // damaged file) is ignored instead of written before the list.
    PlayerProfile empty;
    // The index is 2 while the list is empty, yet the score lands at index 0: appending adds one
    // record and does not fill the gap.
    empty.setCurrentStage(2);
    empty.recordLevelScore(50);
    EXPECT_EQ(empty.levelScores(), std::vector<int32_t> { 50 });
    // Twelve clues at stage 2 give the index 2 - 12 = -10.
    empty.setClues(12);
    empty.recordLevelScore(70);
    empty.recordLevelTime(3.0f);
    EXPECT_EQ(empty.levelScores(), std::vector<int32_t> { 50 });
    // Reading is as tolerant as writing: stage 2 gives -10 and stage 500 gives 488, both outside
    // the list, and both return 0.
    EXPECT_EQ(empty.levelScore(2), 0);
    EXPECT_EQ(empty.levelScore(500), 0);
}

TEST(PlayerProfileTest, DisplayLinesGroupDigits)
{
    PlayerProfile profile;
    profile.setUsername("Ann");
    profile.setClues(3);
    profile.setScore(1234567);
    EXPECT_EQ(profile.displayLines(),
        (std::vector<std::string> { "Player: Ann", "Clues Collected: 3/12", "Score: 1,234,567" }));
    // A replayed game ends the lines with the best score. 999 has only three digits and so gets no
    // comma.
    profile.setGameReplayed(true);
    profile.setBestScore(999);
    EXPECT_EQ(profile.displayLines().back(), "Best: 999");
}

TEST(ProfileFileTest, NewProfileHasTheLayoutAndSixtyFourRecords)
{
    PlayerProfile profile;
    // The name holds each character that the expected text shows escaped: ampersand, quote and
    // both angle brackets.
    profile.setUsername("A&B <\"x\">");
    profile.resetLevelRecords();
    const std::string text = ProfileFile::format(profile, 0.0f, { "cup & \"saucer\"", "<map>" });
    // The two spaces after bestscore belong to the layout, as the comparison is exact.
    std::string expected = "<xui>\n"
                           "<texture id=\"map_fnt_data_tex\" uri=\"map_fnt_data.png\"/>\n"
                           "<font id=\"map_fnt_data\" tex=\"map_fnt_data_tex\" spacing=\"0.72\"/>\n"
                           "<kx:playerprofile x=\"10\" y=\"46\" w=\"250\" h=\"90\" clues=\"0\" level=\"0\" "
                           "score=\"0\" username=\"A&amp;B &lt;&quot;x&quot;&gt;\" font=\"map_fnt_data\" "
                           "time=\"0.000000\" cardboardtime=\"0.000000\" cardset=\"0\" bestscore=\"0\"  "
                           "firsttimemap=\"true\" firsttimecardboard=\"true\" firsttimeeyespy=\"true\" "
                           "isgamereplayed=\"false\"/>\n"
                           "<kx:container>\n";
    for (int i = 0; i < 64; ++i)
        expected += "<kx:cardrestore pair1=\"0\" pair2=\"0.000000\"/>\n";
    expected += "</kx:container>\n"
                "<kx:container>\n"
                "<label caption=\"cup &amp; &quot;saucer&quot;\"/>\n"
                "<label caption=\"&lt;map&gt;\"/>\n"
                "</kx:container>\n"
                "</xui>\n";
    EXPECT_EQ(text, expected);

    // Read back: the same name, records and found list.
    auto document = parse(text);
    ASSERT_TRUE(document);
    ProfileFile::Contents contents = ProfileFile::read(*document);
    ASSERT_TRUE(contents.profile);
    EXPECT_EQ(contents.profile->username(), "A&B <\"x\">");
    EXPECT_EQ(contents.profile->levelScores().size(), 64u);
    EXPECT_EQ(contents.foundList, (std::vector<std::string> { "cup & \"saucer\"", "<map>" }));
}

TEST(ProfileFileTest, HandWrittenFileComesBackByteForByte)
{
    const std::string text = fixture("profile-whole.kxe");
    auto document = parse(text);
    ASSERT_TRUE(document);
    ProfileFile::Contents contents = ProfileFile::read(*document);
    ASSERT_TRUE(contents.profile);
    const PlayerProfile& profile = *contents.profile;
    EXPECT_EQ(profile.stage(), 17);
    EXPECT_EQ(profile.clues(), 3);
    EXPECT_EQ(profile.score(), 1234567);
    EXPECT_EQ(profile.cardSet(), 1);
    EXPECT_FALSE(profile.firstTimeMap());
    EXPECT_TRUE(profile.firstTimeEyeSpy());
    EXPECT_EQ(profile.levelScore(17), 900);
    EXPECT_FLOAT_EQ(profile.levelTime(17), 100.0f);
    ASSERT_TRUE(contents.foundList);
    EXPECT_EQ(*contents.foundList, (std::vector<std::string> { "lamp & \"shade\"", "<key>" }));
    // The board time is an argument of its own, so the value that was read has to be handed back
    // for the texts to match.
    EXPECT_EQ(ProfileFile::format(profile, profile.boardTime(), *contents.foundList), text);
}

TEST(ProfileFileTest, FloatsIgnoreTheLocale)
{
    // Any installed locale with a decimal comma will do; without one the check is moot.
    const char* comma = nullptr;
    // setlocale returns null and changes nothing when a locale is not installed, so the loop stops
    // at the first one that took effect.
    for (const char* name : { "de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "ru_RU.UTF-8" }) {
        if (std::setlocale(LC_ALL, name)) {
            comma = name;
            break;
        }
    }
    PlayerProfile profile;
    profile.setTime(95.25f);
    const std::string text = ProfileFile::format(profile, 12.5f, {});
    // The locale belongs to the whole process, so it is put back before the checks and does not
    // leak into later tests.
    std::setlocale(LC_ALL, "C");
    EXPECT_NE(text.find("time=\"95.250000\" cardboardtime=\"12.500000\""), std::string::npos)
        << (comma ? comma : "no comma locale installed");
    EXPECT_EQ(ProfileFile::formatFloat(-0.5f), "-0.500000");
}

TEST(ProfileFileTest, DamagedValuesAreBroughtIntoRange)
{
    struct Case {
        const char* file;
        int stage;
        int clues;
        float time;
        float boardTime;
        int cardSet;
        size_t records;
    };
    // 3.4028235e38 is the largest finite float and 2147483647 the largest signed 32-bit number, so
    // the first file must end at those limits and not overflow. A file without containers still
    // gets the 64 records of a new profile.
    const Case cases[] = {
        { "profile-huge-numbers.kxe", 0, 12, 3.4028235e38f, 0.0f, 2147483647, 1 },
        { "profile-out-of-range.kxe", 75, 12, 0.0f, 0.0f, 0, 64 },
        { "profile-no-containers.kxe", 0, 0, 0.0f, 0.0f, 0, 64 },
    };
    for (const Case& c : cases) {
        auto document = parse(fixture(c.file));
        ASSERT_TRUE(document) << c.file;
        ProfileFile::Contents contents = ProfileFile::read(*document);
        ASSERT_TRUE(contents.profile) << c.file;
        const PlayerProfile& profile = *contents.profile;
        EXPECT_EQ(profile.stage(), c.stage) << c.file;
        EXPECT_EQ(profile.clues(), c.clues) << c.file;
        EXPECT_FLOAT_EQ(profile.time(), c.time) << c.file;
        EXPECT_FLOAT_EQ(profile.boardTime(), c.boardTime) << c.file;
        EXPECT_EQ(profile.cardSet(), c.cardSet) << c.file;
        EXPECT_EQ(profile.levelScores().size(), c.records) << c.file;
        // This also catches a time that is not a number, since such a comparison is false.
        for (float seconds : profile.levelTimes())
            EXPECT_GE(seconds, 0.0f) << c.file;
        EXPECT_FALSE(contents.foundList) << c.file;
        // Whatever was read is written in the layout and read back the same.
        const std::string written = ProfileFile::format(profile, profile.boardTime(), {});
        auto again = parse(written);
        ASSERT_TRUE(again);
        ProfileFile::Contents reread = ProfileFile::read(*again);
        ASSERT_TRUE(reread.profile);
        // Comparing the second text with the first covers every written value at once, including
        // those the table does not list.
        EXPECT_EQ(ProfileFile::format(*reread.profile, reread.profile->boardTime(), {}), written) << c.file;
    }

    // More records than a new profile has are dropped.
    std::string many = "<xui><kx:playerprofile username=\"M\"/><kx:container>";
    for (int i = 0; i < 500; ++i)
        many += "<kx:cardrestore pair1=\"" + std::to_string(i) + "\" pair2=\"1.0\"/>";
    many += "</kx:container></xui>";
    auto document = parse(many);
    ASSERT_TRUE(document);
    EXPECT_EQ(ProfileFile::read(*document).profile->levelScores().size(), 64u);
}
