// quillory-routebot --data PACK --save FOLDER [--last-stage N] [--second-player N]
//
// Plays the game's whole route through input events on an empty save folder: FOLDER
// becomes the XDG data folder of the game, so the players' files are written below it.
// --last-stage ends the route early (the homecoming and the new game come only after stage
// 74); --second-player moves the visit of the second player to the map at another stage.
// Prints each stage with the frames it took and the score after it, then the totals.
// Exits with 0 when the route was played to its end, 1 with the place it stopped otherwise.

#include "Route.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {

int usage()
{
    std::fputs("usage: quillory-routebot --data PACK --save FOLDER [--last-stage N] [--second-player N]\n", stderr);
    return 2;
}

}

int main(int argc, char** argv)
{
    std::string pack;
    std::string save;
    quillory::routebot::RoutePlan plan;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (i + 1 >= argc)
            return usage();
        const std::string value = argv[++i];
        if (word == "--data")
            pack = value;
        else if (word == "--save")
            save = value;
        else if (word == "--last-stage" || word == "--second-player") {
            char* end = nullptr;
            const long stage = std::strtol(value.c_str(), &end, 10);
            // Stage 0 is the first player's own first board.
            if (*end || stage < 1 || stage > 74)
                return usage();
            (word == "--last-stage" ? plan.lastStage : plan.secondPlayer) = static_cast<int>(stage);
        } else
            return usage();
    }
    if (pack.empty() || save.empty() || save.front() != '/')
        return usage();
    // The game finds its save folder below the XDG data folder.
    setenv("XDG_DATA_HOME", save.c_str(), 1);

    const auto wallStart = std::chrono::steady_clock::now();
    const std::clock_t cpuStart = std::clock();
    quillory::routebot::Route route(pack, save, plan, stdout);
    int status = 0;
    try {
        route.run();
    } catch (const quillory::routebot::RouteFailure& failure) {
        std::fprintf(stdout, "FAIL: %s\n", failure.message().c_str());
        status = 1;
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::fprintf(stdout, "total: %ld frames (%.1f s of game time) in %.1f s, %.1f s of processor time\n",
        route.totalFrames(), route.totalFrames() * 0.033, wall, cpu);
    return status;
}
