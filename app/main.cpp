#include "app/CommandLine.h"
#include "app/ScreenshotFile.h"
#include "app/Shell.h"
#include "platform/ProgramFolder.h"
#include "platform/ResourceLibrary.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The shell of this run, for the exit handler; null before it exists and after it ended.
quillory::Shell* g_runningShell = nullptr;

void shutDownAtExit()
{
    if (g_runningShell)
        g_runningShell->shutDown();
}

}

int main(int argc, char** argv)
{
    // The shutdown runs whatever happens next, also when something ends the process early.
    std::atexit(shutDownAtExit);

    quillory::CommandLine commandLine = quillory::parseCommandLine(argc, argv);
    if (commandLine.showHelp) {
        std::fputs(quillory::commandLineHelp().c_str(), stdout);
        return 0;
    }
    if (commandLine.showVersion) {
        std::printf("Quillory %s\n", QUILLORY_VERSION);
        return 0;
    }

    // Whether the data pack opens is not examined: every data file then reads as missing.
    quillory::ResourceLibrary::instance().open(
        commandLine.dataPath.empty() ? quillory::defaultDataPackPath() : commandLine.dataPath);

    // A screenshot path that must not be replaced is refused before the run, not after it.
    if (!commandLine.screenshotPath.empty()) {
        const std::string problem = quillory::ScreenshotFile::problemWith(commandLine.screenshotPath);
        if (!problem.empty()) {
            std::fprintf(stderr, "quillory: will not write the screenshot %s: %s\n",
                commandLine.screenshotPath.c_str(), problem.c_str());
            return 1;
        }
    }

    quillory::Shell shell;
    g_runningShell = &shell;
    bool finished = true;
    if (shell.startUp(commandLine)) {
        shell.runEventLoop();
        finished = shell.finishRun();
    }
    // Released here, while everything the game uses still exists, rather than by the exit
    // handler after static objects may already be gone.
    shell.shutDown();
    g_runningShell = nullptr;
    return finished ? 0 : 1;
}
