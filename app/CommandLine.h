#pragma once

#include <optional>
#include <string>

namespace quillory {

// How the command line asks for the screen mode of this run.
enum class ScreenChoice {
    Undecided, // configuration and options decide
    Windowed,
    FullScreen,
};

// The options given on the command line. Words the game does not know are ignored, and so is
// an option whose value is missing or does not read as a number of the right range.
struct CommandLine {
    // "-hwoff", matched exactly: the plain video path whatever the options file says.
    bool hardwareOff { false };
    // Where the data pack is; empty means the default place.
    std::string dataPath;
    ScreenChoice screen { ScreenChoice::Undecided };
    // How many times larger the window is shown; nothing leaves the desktop's own choice.
    std::optional<double> scale;
    bool showHelp { false };
    bool showVersion { false };
    // Card level to open straight on the card board; the levels are 1 to 63, and the
    // shell says so for any other number. Set only for a whole number in the int range.
    std::optional<int> level;
    // Stage of the route to start with a throw-away profile, 0 to 75; like the level, any
    // whole number is kept so that the shell can refuse one off the route in words.
    std::optional<int> stage;
    // The word given after --level, exactly as typed, so that a refusal quotes it whatever
    // it was (a number beyond any range, or no number at all).
    std::optional<std::string> levelWord;
    // Quit after this many frames.
    std::optional<long> frameLimit;
    // Every frame advances exactly 33 ms, so that runs repeat exactly.
    bool fixedStep { false };
    std::string inputScriptPath;
    std::string screenshotPath;
};

// Reads the command-line words; the first is the program path and takes part in the
// "-hwoff" comparison like every other word.
CommandLine parseCommandLine(int argc, const char* const* argv);

// The window scale to use on a screen of `screenWidth` by `screenHeight` pixels: the asked
// factor, or the largest one at which the scaled canvas and the window's frame still fit
// the screen when the asked one would push the window off it. Never below 1; an unknown
// screen size (0 or less) keeps the asked factor.
double fitWindowScale(double asked, int screenWidth, int screenHeight);

// The text that --help prints.
std::string commandLineHelp();

}
