#include "app/CommandLine.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace quillory {

namespace {

std::optional<long> readWholeNumber(const char* text, long lowest)
{
    if (!text || !*text)
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (errno != 0 || *end != '\0' || value < lowest)
        return std::nullopt;
    return value;
}

std::optional<double> readScale(const char* text)
{
    if (!text || !*text)
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    double value = std::strtod(text, &end);
    // A window smaller than the canvas or absurdly large is no useful request.
    if (errno != 0 || *end != '\0' || !std::isfinite(value) || value < 1.0 || value > 16.0)
        return std::nullopt;
    return value;
}

}

CommandLine parseCommandLine(int argc, const char* const* argv)
{
    CommandLine line;
    if (!argv)
        return line;
    // Every word, the program path and option values included, is compared with "-hwoff".
    for (int i = 0; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], "-hwoff") == 0) {
            line.hardwareOff = true;
            break;
        }
    }
    // The program path is not an option.
    for (int i = 1; i < argc; ++i) {
        const char* word = argv[i];
        if (!word)
            continue;
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        // Options that take a value consume the next word only when it is present; the
        // value itself is never read as an option.
        auto takeValue = [&]() -> const char* {
            if (!next)
                return nullptr;
            ++i;
            return next;
        };

        if (std::strcmp(word, "--data") == 0) {
            if (const char* value = takeValue())
                line.dataPath = value;
        } else if (std::strcmp(word, "--windowed") == 0) {
            line.screen = ScreenChoice::Windowed;
        } else if (std::strcmp(word, "--fullscreen") == 0) {
            line.screen = ScreenChoice::FullScreen;
        } else if (std::strcmp(word, "--scale") == 0) {
            if (auto value = readScale(takeValue()))
                line.scale = value;
        } else if (std::strcmp(word, "--help") == 0) {
            line.showHelp = true;
        } else if (std::strcmp(word, "--version") == 0) {
            line.showVersion = true;
        } else if (std::strcmp(word, "--level") == 0) {
            // Any whole number in the int range is kept, and the word itself always, so that
            // the shell can say that a level outside the route does not exist instead of
            // ignoring it silently.
            if (const char* value = takeValue()) {
                line.levelWord = value;
                std::optional<long> number = readWholeNumber(value, std::numeric_limits<int>::min());
                if (number && *number <= std::numeric_limits<int>::max())
                    line.level = static_cast<int>(*number);
            }
        } else if (std::strcmp(word, "--stage") == 0) {
            if (auto value = readWholeNumber(takeValue(), std::numeric_limits<int>::min());
                value && *value <= std::numeric_limits<int>::max())
                line.stage = static_cast<int>(*value);
        } else if (std::strcmp(word, "--frames") == 0) {
            if (auto value = readWholeNumber(takeValue(), 1))
                line.frameLimit = value;
        } else if (std::strcmp(word, "--fixed-step") == 0) {
            line.fixedStep = true;
        } else if (std::strcmp(word, "--input") == 0) {
            if (const char* value = takeValue())
                line.inputScriptPath = value;
        } else if (std::strcmp(word, "--screenshot") == 0) {
            if (const char* value = takeValue())
                line.screenshotPath = value;
        }
    }
    return line;
}

double fitWindowScale(double asked, int screenWidth, int screenHeight)
{
    // Room the window manager's frame and a desktop panel take, so that the title bar stays
    // on the screen too.
    constexpr int FrameAllowance = 64;
    constexpr double CanvasWidth = 800.0;
    constexpr double CanvasHeight = 600.0;
    if (screenWidth <= 0 || screenHeight <= 0)
        return asked;
    const double widest = screenWidth / CanvasWidth;
    const double tallest = std::max(0, screenHeight - FrameAllowance) / CanvasHeight;
    // Two decimals are plenty for a window size, and they print as the user would write them.
    const double fitting = std::floor(std::min(widest, tallest) * 100.0) / 100.0;
    return std::max(1.0, std::min(asked, fitting));
}

std::string commandLineHelp()
{
    return "Usage: quillory [options]\n"
           "\n"
           "  --data PATH        read the game's data from PATH (a data pack or a folder)\n"
           "  --windowed         play in a window this time\n"
           "  --fullscreen       play in full screen this time\n"
           "  --scale F          show the window F times larger (the picture stays 800x600),\n"
           "                     at most as large as fits the screen\n"
           "  -hwoff             use the plain video path instead of the accelerated one\n"
           "  --level N          open card level N straight on the card board\n"
           "  --stage S          start stage S (0 to 75) of the route with a profile that is\n"
           "                     never written (75: the homecoming)\n"
           "  --frames N         quit after N frames\n"
           "  --fixed-step       advance every frame by exactly 33 ms\n"
           "  --input FILE       play the input events of FILE, by frame number\n"
           "  --screenshot PATH  write the last picture as a PNG file when the run ends\n"
           "  --help             show this text\n"
           "  --version          show the game's version\n";
}

}
