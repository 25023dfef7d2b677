#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillory;

namespace {

CommandLine parse(std::vector<const char*> words)
{
    return parseCommandLine(static_cast<int>(words.size()), words.data());
}

}

TEST(CommandLine, HardwareOffMatchesOnlyTheExactWordAnywhere)
{
    struct Case {
        std::vector<const char*> words;
        bool hardwareOff;
    };
    const Case cases[] = {
        { { "quillory" }, false },
        { { "quillory", "-hwoff" }, true },
        { { "quillory", "--windowed", "-hwoff", "--frames", "3" }, true },
        { { "-hwoff" }, true }, // the program path takes part in the comparison
        { { "quillory", "--data", "-hwoff" }, true },
        { { "quillory", "-HWOFF" }, false },
        { { "quillory", "-hwoffx" }, false },
        { { "quillory", "hwoff" }, false },
        { { "quillory", "--hwoff" }, false },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse(c.words).hardwareOff, c.hardwareOff) << c.words.back();
    }
}

TEST(CommandLine, ReadsEveryOptionAndIgnoresUnknownWords)
{
    auto line = parse({ "quillory", "--bogus", "--data", "/tmp/pack.dll", "x", "--fullscreen",
        "--scale", "1.5", "--level", "12", "--frames", "40", "--fixed-step", "--input", "in.txt",
        "--screenshot", "out.png", "--help", "--version" });
    EXPECT_FALSE(line.hardwareOff);
    EXPECT_EQ(line.dataPath, "/tmp/pack.dll");
    EXPECT_EQ(line.screen, ScreenChoice::FullScreen);
    ASSERT_TRUE(line.scale);
    EXPECT_DOUBLE_EQ(*line.scale, 1.5);
    EXPECT_EQ(line.level, 12);
    EXPECT_EQ(line.frameLimit, 40);
    EXPECT_TRUE(line.fixedStep);
    EXPECT_EQ(line.inputScriptPath, "in.txt");
    EXPECT_EQ(line.screenshotPath, "out.png");
    EXPECT_TRUE(line.showHelp);
    EXPECT_TRUE(line.showVersion);

    auto plain = parse({ "quillory", "--windowed" });
    EXPECT_EQ(plain.screen, ScreenChoice::Windowed);
    EXPECT_TRUE(plain.dataPath.empty());
    EXPECT_FALSE(plain.frameLimit);
    EXPECT_FALSE(plain.fixedStep);
}

TEST(CommandLine, BadOrMissingValuesAreIgnored)
{
    const std::vector<std::vector<const char*>> cases = {
        { "quillory", "--frames" },
        { "quillory", "--frames", "0" },
        { "quillory", "--frames", "-5" },
        { "quillory", "--frames", "12x" },
        { "quillory", "--frames", "99999999999999999999999" },
        { "quillory", "--scale", "abc" },
        { "quillory", "--scale", "0.5" },
        { "quillory", "--scale", "nan" },
        { "quillory", "--scale", "inf" },
        { "quillory", "--level", "" },
        { "quillory", "--level", "two" },
    };
    for (const auto& words : cases) {
        auto line = parse(words);
        EXPECT_FALSE(line.frameLimit) << words.back();
        EXPECT_FALSE(line.scale) << words.back();
        EXPECT_FALSE(line.level) << words.back();
    }
    // A level number off the route is kept for the shell to refuse aloud.
    EXPECT_EQ(parse({ "quillory", "--level", "0" }).level, 0);
    EXPECT_EQ(parse({ "quillory", "--level", "-4" }).level, -4);
    EXPECT_EQ(parse({ "quillory", "--level", "64" }).level, 64);
    // Beyond the int range there is no number, but the word is kept as typed, so the shell
    // names what was asked for rather than a clamped or cut number.
    struct Typed {
        const char* word;
        std::optional<int> level;
    };
    for (const Typed& t : { Typed { "99999999999", std::nullopt }, Typed { "-99999999999", std::nullopt },
             Typed { "2147483647", 2147483647 }, Typed { "two", std::nullopt }, Typed { "", std::nullopt } }) {
        auto typed = parse({ "quillory", "--level", t.word });
        EXPECT_EQ(typed.level, t.level) << t.word;
        EXPECT_EQ(typed.levelWord, std::optional<std::string>(t.word)) << t.word;
    }
    EXPECT_FALSE(parse({ "quillory", "--level" }).levelWord);
    // A value is taken as a value, never as an option of its own.
    auto line = parse({ "quillory", "--input", "--fixed-step" });
    EXPECT_EQ(line.inputScriptPath, "--fixed-step");
    EXPECT_FALSE(line.fixedStep);
    // No words at all, or only null ones, give the defaults.
    EXPECT_FALSE(parseCommandLine(0, nullptr).hardwareOff);
    const char* nothing[] = { nullptr, nullptr };
    EXPECT_FALSE(parseCommandLine(2, nothing).hardwareOff);
}

TEST(CommandLine, WindowScaleIsLoweredToWhatFitsTheScreen)
{
    struct Case {
        double asked;
        int width, height;
        double expected;
    };
    const Case cases[] = {
        { 2.0, 1280, 1024, 1.6 }, // 1600x1200 would leave the screen: 1280x960 fits
        { 2.0, 3840, 2160, 2.0 }, // room to spare: the asked factor stands
        { 1.5, 1920, 1080, 1.5 },
        { 2.0, 1920, 1080, 1.69 }, // the height decides, with room left for the title bar
        { 1.25, 1024, 768, 1.17 },
        { 3.0, 800, 600, 1.0 }, // never smaller than the canvas itself
        { 2.0, 640, 480, 1.0 },
        { 2.0, 0, 0, 2.0 }, // a screen SDL does not tell about changes nothing
        { 2.0, -1, 900, 2.0 },
    };
    for (const Case& c : cases) {
        const double fitted = fitWindowScale(c.asked, c.width, c.height);
        EXPECT_DOUBLE_EQ(fitted, c.expected) << c.asked << " on " << c.width << "x" << c.height;
        EXPECT_LE(fitted, c.asked);
    }
}
