/*
 * Checks the settings that live outside a profile: rules for player names, the choice of the save
 * folder, the configuration words, the options file and the options dialog. Several of these work
 * by position and not by name, so the tests shuffle ids, keys and controls to show that order
 * alone decides. Bad input is expected to keep a default or to end in a limit, and a missing
 * folder is expressed by an empty path that stops reading and writing. The file tests work in
 * temporary folders, and the one for a failing write changes limits of the whole process for a
 * short time.
 */
#include "TempFolder.h"

#include "player/Configuration.h"
#include "player/OptionsDialog.h"
#include "player/OptionsFile.h"
#include "player/PlayerName.h"
#include "player/SaveFolder.h"
#include "xui/CheckBox.h"
#include "xui/Container.h"
#include "xui/Dialog.h"
#include "xui/Document.h"
#include "xui/VolumeSlider.h"
#include "xui/XuiLoader.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

using namespace quillory;

namespace {

std::unique_ptr<Document> parse(const std::string& text)
{
    return loadDocumentFromMemory(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

}

TEST(PlayerNameTest, TypedAndReadNamesFollowOneRule)
{
    struct Case {
        std::string text;
        bool usable;
        bool empty;
    };
    // Names become file names, so path parts, wildcards and control characters are refused. With
    // the ending ".kxe" a name of 251 bytes makes 255, the usual limit for a file name on Linux,
    // and 252 goes over it. The explicit length 5 keeps the zero byte inside its string; without
    // it the text would end at "nul".
    const Case cases[] = {
        { "  Ann  ", true, false },
        { "Ann Lee", true, false },
        { "", false, true },
        { "    ", false, true },
        { ".", false, false },
        { "..", false, false },
        { "../x", false, false },
        { "/etc/x", false, false },
        { "a\\b", false, false },
        { "a:b", false, false },
        { "a*b", false, false },
        { "a?b", false, false },
        { "a\"b", false, false },
        { "a<b", false, false },
        { "a>b", false, false },
        { "a|b", false, false },
        { "tab\there", false, false },
        { std::string("nul\0x", 5), false, false },
        { std::string(251, 'n'), true, false },
        { std::string(252, 'n'), false, false },
        { "Zoë & <Co>", false, false },
        { "Zoë & Co", true, false },
    };
    for (const Case& c : cases) {
        // The two answers are independent: "." is unusable but not empty, while a name of spaces
        // is both.
        EXPECT_EQ(PlayerName::isUsable(c.text), c.usable) << c.text;
        EXPECT_EQ(PlayerName::isEmpty(c.text), c.empty) << c.text;
    }
    EXPECT_EQ(PlayerName::trim("  Ann  "), "Ann");
    // Only spaces are trimmed. A tab stays, which makes the name unusable instead of quietly
    // changing it.
    EXPECT_EQ(PlayerName::trim("\tAnn "), "\tAnn");
    // The player list is itself stored as players.kxe, so a player of that name would share its
    // file. Case and outer spaces are ignored here, although "Ann" and "ann" may be two players.
    for (const char* reserved : { "players", "PLAYERS", "  Players ", "pLaYeRs" })
        EXPECT_TRUE(PlayerName::isReserved(reserved)) << reserved;
    for (const char* other : { "player", "players2", "xplayers" })
        EXPECT_FALSE(PlayerName::isReserved(other)) << other;
}

TEST(SaveFolderTest, TakesAnAbsoluteDataFolderAndMakesEachLevel)
{
    TempFolder temp;
    // Neither "data" nor "data/home" exists yet, so the folder has to be made level by level.
    const std::string data = temp.path() + "data/home";
    EXPECT_EQ(SaveFolder::compute(data.c_str(), "/nonexistent"), data + "/Brambleway/Quillory/");
    EXPECT_TRUE(temp.exists("data/home/Brambleway/Quillory"));
    // Running twice finds the folders already there.
    EXPECT_EQ(SaveFolder::compute((data + "/").c_str(), nullptr), data + "/Brambleway/Quillory/");

    // A relative XDG_DATA_HOME does not count: the home folder's default is used.
    const std::string home = temp.path() + "home";
    EXPECT_EQ(SaveFolder::compute("relative/data", home.c_str()), home + "/.local/share/Brambleway/Quillory/");
    EXPECT_EQ(SaveFolder::compute("", home.c_str()), home + "/.local/share/Brambleway/Quillory/");
    // An empty result means that there is no save folder. A relative home counts as little as a
    // missing one, since the files would otherwise depend on the current folder.
    EXPECT_EQ(SaveFolder::compute(nullptr, "relative"), "");
    EXPECT_EQ(SaveFolder::compute(nullptr, nullptr), "");
    // A data folder that cannot be made gives no save folder at all.
    temp.write("file", "x");
    // The parent here is a plain file, so creating a folder below it fails whatever the user's
    // rights are.
    EXPECT_EQ(SaveFolder::compute((temp.path() + "file/data").c_str(), nullptr), "");
}

TEST(SaveFolderTest, DistributorFolderOnlyForPlainNames)
{
    TempFolder temp;
    const std::string base = temp.path();
    struct Case {
        const char* name;
        bool taken;
    };
    const Case cases[] = { { "Acme", true }, { "bid", true }, { "..", false }, { "../up", false },
        { "a/b", false }, { "", false }, { ".", false }, { "C:evil", false } };
    for (const Case& c : cases) {
        // The folder is changed in place: an accepted name is appended with a closing slash, and a
        // refused one leaves the path as it was.
        std::string folder = base;
        SaveFolder::addDistributorFolder(folder, c.name);
        EXPECT_EQ(folder, c.taken ? base + c.name + "/" : base) << c.name;
    }
    EXPECT_TRUE(temp.exists("Acme"));
    // Without a save folder the distributor's name is not made into a relative one.
    std::string none;
    SaveFolder::addDistributorFolder(none, "Acme");
    EXPECT_EQ(none, "");
}

TEST(ConfigurationTest, ReadsThreeWordsByPosition)
{
    struct Case {
        const char* text;
        // The optionals separate a value that is absent from one that is present: an empty link is
        // kept as an empty string, while an empty distributor name counts as absent.
        std::optional<std::string> link;
        std::optional<std::string> name;
        std::optional<bool> fullScreen;
    };
    const std::string longWord = "distributorlink=" + std::string(300, 'x');
    // Each word must carry the key of its place. With the first two swapped both are lost, but
    // fullscreen is still in third place and is read. Its value is taken as a number: 12 and the
    // overlong one give true, "abc" gives false, and nothing after the sign leaves it unset.
    const Case cases[] = {
        { "distributorlink=something distributorname=Acme fullscreen=1", "something", "Acme", true },
        { "distributorlink=x\n\tdistributorname=bid\r\nfullscreen=0\n", "x", "bid", false },
        // A value that begins with letters of its own key stays whole.
        { "distributorlink=distributorlink distributorname=distributorname fullscreen=12", "distributorlink",
            "distributorname", true },
        { "distributorlink= distributorname=idle fullscreen=", "", "idle", std::nullopt },
        { "distributorlink=a distributorname=b", "a", "b", std::nullopt },
        { "distributorname=Acme distributorlink=a fullscreen=1", std::nullopt, std::nullopt, true },
        { "distributorlink=a distributorname= fullscreen=abc", "a", std::nullopt, false },
        { "", std::nullopt, std::nullopt, std::nullopt },
        { "FULLSCREEN=1 x y", std::nullopt, std::nullopt, std::nullopt },
        { "distributorlink=a distributorname=b fullscreen=99999999999999999999", "a", "b", true },
    };
    for (const Case& c : cases) {
        const Configuration configuration = Configuration::parse(c.text);
        EXPECT_EQ(configuration.distributorLink, c.link) << c.text;
        EXPECT_EQ(configuration.distributorName, c.name) << c.text;
        EXPECT_EQ(configuration.fullScreen, c.fullScreen) << c.text;
    }
    // A word longer than the reading buffer is dropped, not cut, and still takes its place.
    const Configuration configuration = Configuration::parse(longWord + " distributorname=Acme");
    // The long word has 16 + 300 = 316 characters. If it did not use up the first place, the name
    // after it would be tried as the link and lost.
    EXPECT_FALSE(configuration.distributorLink);
    EXPECT_EQ(configuration.distributorName, "Acme");
    EXPECT_FALSE(Configuration::load("/nonexistent/config.txt").distributorLink);
}

TEST(OptionsFileTest, WritesTheFiveLabels)
{
    GameOptions options;
    options.musicVolume = 7;
    options.fullScreen = true;
    options.hardwareAcceleration = false;
    // Only three settings were changed; the sound volume of 75 and the automatic hints come from
    // the defaults of GameOptions.
    EXPECT_EQ(OptionsFile::format(options),
        "<xui>\n"
        "<label id=\"soundmusic\" caption=\"7\"/>\n"
        "<label id=\"soundvolume\" caption=\"75\"/>\n"
        "<label id=\"fullscreen\" caption=\"true\"/>\n"
        "<label id=\"autohints\" caption=\"true\"/>\n"
        "<label id=\"hardwareacceleration\" caption=\"false\"/>\n"
        "</xui>\n");
}

TEST(OptionsFileTest, ReadsLabelsByPosition)
{
    struct Case {
        // Captions not given in a row are null, so the loop below may only go up to the label
        // count.
        const char* captions[5];
        int labels;
        int music;
        int sound;
        bool fullScreen;
        bool autoHints;
        bool hardware;
    };
    // Numbers are read from the front: " 42x" gives 42, and a number too large for an int ends at
    // 100. Text without digits gives no number at all, so the defaults 50 and 75 stay.
    const Case cases[] = {
        { { "10", "20", "true", "false", "false" }, 5, 10, 20, true, false, false },
        // Only the exact text "true" counts.
        { { "10", "20", "TRUE", "True", "yes" }, 5, 10, 20, false, false, false },
        // An empty or non-numeric volume must not mute the game; out of range is clamped.
        { { "", "abc", "false", "true", "true" }, 5, 50, 75, false, true, true },
        { { "150", "-3", "false", "true", "true" }, 5, 100, 0, false, true, true },
        { { "99999999999999999999", " 42x", "false", "true", "true" }, 5, 100, 42, false, true, true },
        // Missing labels leave their settings unchanged.
        { { "5", "6", "true" }, 3, 5, 6, true, true, true },
        { {}, 0, 50, 75, false, true, true },
    };
    for (const Case& c : cases) {
        std::string text = "<xui>";
        for (int i = 0; i < c.labels; ++i)
            text += std::string("<label id=\"x\" caption=\"") + c.captions[i] + "\"/>";
        text += "</xui>";
        GameOptions options;
        std::unique_ptr<Document> document = parse(text);
        ASSERT_TRUE(document) << text;
        const OptionsFile::Loaded loaded = OptionsFile::apply(document.get(), options);
        EXPECT_TRUE(loaded.read);
        // The flag tells that a third label was there, not what it said: "TRUE" turns full screen
        // off but still counts as set.
        EXPECT_EQ(loaded.fullScreenSet, c.labels >= 3) << text;
        EXPECT_EQ(options.musicVolume, c.music) << text;
        EXPECT_EQ(options.soundVolume, c.sound) << text;
        EXPECT_EQ(options.fullScreen, c.fullScreen) << text;
        EXPECT_EQ(options.autoHints, c.autoHints) << text;
        EXPECT_EQ(options.hardwareAcceleration, c.hardware) << text;
    }
    // The ids do not matter: another order still assigns by position, nested labels too.
    GameOptions options;
    // In document order the captions are 33, 44 and "true", so they become music, sound and full
    // screen, though the ids name other settings.
    auto document = parse("<xui><label id=\"hardwareacceleration\" caption=\"33\"/><container>"
                          "<label id=\"fullscreen\" caption=\"44\"/></container>"
                          "<label id=\"soundmusic\" caption=\"true\"/></xui>");
    OptionsFile::apply(document.get(), options);
    EXPECT_EQ(options.musicVolume, 33);
    EXPECT_EQ(options.soundVolume, 44);
    EXPECT_TRUE(options.fullScreen);
}

TEST(OptionsFileTest, SavesAndLoadsInTheSaveFolderOnly)
{
    TempFolder temp;
    GameOptions saved;
    // These values differ from the defaults, so a load that changed nothing could not pass.
    saved.musicVolume = 0;
    saved.soundVolume = 100;
    saved.autoHints = false;
    ASSERT_TRUE(OptionsFile::save(temp.path(), saved));
    GameOptions loaded;
    EXPECT_TRUE(OptionsFile::load(temp.path(), loaded).read);
    EXPECT_EQ(OptionsFile::format(loaded), OptionsFile::format(saved));

    // Without a save folder nothing is written or read (not even beside the program).
    EXPECT_FALSE(OptionsFile::save("", saved));
    GameOptions untouched;
    EXPECT_FALSE(OptionsFile::load("", untouched).read);
    EXPECT_FALSE(OptionsFile::load(temp.path() + "missing/", untouched).read);
    EXPECT_EQ(untouched.musicVolume, 50);
}

namespace {

// Limits the size of files this process may write, so a write fails part-way as on a full
// disk; restored afterwards.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, because by default SIGXFSZ ends the process.
    // Ignored, the write that goes too far returns an error that the saving code can handle.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        // Only the soft limit is lowered. The hard one stays, so the destructor can raise the
        // limit again without special rights.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the steps in reverse order, so the default signal action is never active together
    // with the low limit.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved {};
    // The handler that was set before, as returned by signal.
    void (*m_handler)(int) { nullptr };
};

}

TEST(OptionsFileTest, WriteFailingPartWayKeepsTheOldFile)
{
    TempFolder temp;
    GameOptions first;
    ASSERT_TRUE(OptionsFile::save(temp.path(), first));
    const std::string old = temp.read(OptionsFile::FileName);
    GameOptions second;
    second.musicVolume = 1;
    {
        // The first line takes 6 bytes and the music label 37, so 40 bytes run out inside the
        // second line. The block ends the limit before anything else is written.
        FileSizeLimit limit(40);
        EXPECT_FALSE(OptionsFile::save(temp.path(), second));
    }
    // The old text must be complete, which rules out writing straight over the existing file.
    EXPECT_EQ(temp.read(OptionsFile::FileName), old);
    // No temporary file is left behind.
    EXPECT_EQ(temp.list(), std::set<std::string> { OptionsFile::FileName });
}

namespace {

// An options dialog as the dialogs lay them out: a content container with the controls.
class TestOptionsDialog : public Dialog {
public:
    TestOptionsDialog()
        : Dialog(Dialog::ReservedKind)
    {
    }
    Widget* content() override { return &m_content; }
    // Public, so that the test can add controls directly.
    Container m_content;
};

}

TEST(OptionsDialogTest, FillsAndAppliesTheControlsInOrder)
{
    TestOptionsDialog dialog;
    // A slider first and a fourth check box: the order among each kind is what counts.
    auto* music = new VolumeSlider;
    dialog.m_content.add(music);
    CheckBox* boxes[4];
    // The loop takes references to the pointers, so each new box is stored in the array for the
    // checks below.
    for (CheckBox*& box : boxes) {
        box = new CheckBox;
        dialog.m_content.add(box);
    }
    auto* sound = new VolumeSlider;
    dialog.m_content.add(sound);
    for (VolumeSlider* slider : { music, sound })
        slider->setRange(0, 100);

    GameOptions options;
    options.musicVolume = 30;
    options.soundVolume = 60;
    options.fullScreen = true;
    options.autoHints = false;
    OptionsDialog controls(&dialog);
    EXPECT_EQ(controls.musicSlider(), music);
    EXPECT_EQ(controls.soundSlider(), sound);
    controls.fill(options, nullptr);
    EXPECT_EQ(music->value(), 30);
    EXPECT_EQ(sound->value(), 60);
    // The boxes stand for full screen, automatic hints and hardware acceleration in this order.
    // The third is on because that option is true by default.
    EXPECT_EQ(boxes[0]->state(), CheckBox::On);
    EXPECT_EQ(boxes[1]->state(), CheckBox::Off);
    EXPECT_EQ(boxes[2]->state(), CheckBox::On);

    boxes[0]->setState(CheckBox::Off);
    // The fourth box belongs to no option. Switching it off must not reach hardware acceleration,
    // which is checked to be still true.
    boxes[3]->setState(CheckBox::Off);
    music->setValue(80);
    const OptionsDialog::Applied applied = controls.apply(options);
    // The flags report a difference between the old option and its box: full screen went from true
    // to false, while the third box was not touched.
    EXPECT_TRUE(applied.fullScreenChanged);
    EXPECT_FALSE(applied.hardwareAccelerationChanged);
    EXPECT_EQ(options.musicVolume, 80);
    EXPECT_FALSE(options.fullScreen);
    EXPECT_TRUE(options.hardwareAcceleration);

    // A dialog without content finds nothing and changes nothing.
    OptionsDialog none(nullptr);
    GameOptions unchanged;
    none.fill(unchanged, nullptr);
    none.apply(unchanged);
    EXPECT_EQ(unchanged.musicVolume, 50);
}
