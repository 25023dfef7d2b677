/*
 * Exercises the sound bake against throwaway folders, mostly on its failure paths. The list of
 * names is checked as plain data, the clean-up by planting files and seeing which survive, and
 * bakeAll with input that breaks at one stage after another. The bakeAll calls share one output
 * folder and one options object, so the later checks for an empty folder rely on the earlier calls
 * having left nothing there.
 */
#include "SoundBake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace quillory;
namespace fs = std::filesystem;

namespace {

class TemporaryFolder {
public:
    TemporaryFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "soundbake-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the X characters in the string itself, so
        // pattern has to be a mutable local. On failure the path is left empty.
        m_path = mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TemporaryFolder()
    {
        // The error_code overload reports filesystem trouble without an exception, which must not
        // escape a destructor.
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

void writeText(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    // The stream is a temporary, closed by the end of this statement, so the text can be read at
    // once.
    std::ofstream(path, std::ios::binary) << text;
}

}

TEST(SoundBake, ListsEveryTrackAndEffectOnce)
{
    std::vector<std::string> names = bakedFileNames();
    // Both adjacent_find and binary_search below need sorted names.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    for (const char* track : { "mainmenu.ogg", "ispy.ogg", "solitaire1.ogg", "solitaire2.ogg" })
        EXPECT_TRUE(std::binary_search(names.begin(), names.end(), track)) << track;
}

TEST(SoundBake, ClearsOnlyItsOwnLeftoverTemporaries)
{
    TemporaryFolder out;
    writeText(fs::path(out.path()) / "match.wav.tmp.4242.0", "half a sound");
    writeText(fs::path(out.path()) / "ispy.ogg.tmp.4242.1", "half a track");
    writeText(fs::path(out.path()) / "cards.png.tmp.4243.0", "another baker's");
    writeText(fs::path(out.path()) / "match.wav", "a finished sound");
    // The name before .tmp decides: match.wav and ispy.ogg leftovers go, while cards.png keeps its
    // file although it has the same pattern.
    removeStaleTemporaries(out.path());
    EXPECT_FALSE(fs::exists(fs::path(out.path()) / "match.wav.tmp.4242.0"));
    EXPECT_FALSE(fs::exists(fs::path(out.path()) / "ispy.ogg.tmp.4242.1"));
    EXPECT_TRUE(fs::exists(fs::path(out.path()) / "cards.png.tmp.4243.0"));
    EXPECT_TRUE(fs::exists(fs::path(out.path()) / "match.wav"));
}

TEST(SoundBake, StopsWithAReasonAtABrokenNoteFile)
{
    // A data folder whose first track has a typing slip: the bake names the file and the
    // line and writes nothing it could not finish.
    TemporaryFolder data;
    TemporaryFolder out;
    writeText(fs::path(data.path()) / "music" / "mainmenu.score",
        "instrument piano program 0\nsection A 1\n  piano C4 D4 E4 F4 G4\nend\nplay A\n");
    BakeOptions options { out.path(), data.path(), QUILLORY_SOUNDFONT };
    std::vector<BakedFile> baked;
    std::string error;
    EXPECT_FALSE(bakeAll(options, baked, error));
    EXPECT_NE(error.find("mainmenu.score"), std::string::npos) << error;
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_empty(out.path()));

    // A missing note file is reported too.
    fs::remove(fs::path(data.path()) / "music" / "mainmenu.score");
    EXPECT_FALSE(bakeAll(options, baked, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;

    // Good note files but no SoundFont: nothing at all is written, not even the effects
    // made in code.
    options.dataDir = QUILLORY_SOURCE_DIR "/data";
    // The note files are real this time, so the bake gets past them and fails on this path, where
    // nothing was written.
    options.soundfontPath = data.path() + "/none.sf2";
    EXPECT_FALSE(bakeAll(options, baked, error));
    EXPECT_NE(error.find("SoundFont"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_empty(out.path()));
    EXPECT_TRUE(baked.empty());
}
