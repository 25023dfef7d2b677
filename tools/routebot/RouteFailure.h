#pragma once

#include <string>

namespace quillory::routebot {

// Where the route could not go on: the stage, the screen as the bot saw it and the step it
// was taking. Thrown by the bot's own code only, never through the game's, and caught by
// the program's main.
struct RouteFailure {
    int stage { -1 };
    std::string screen;
    std::string step;

    std::string message() const
    {
        return "stage " + std::to_string(stage) + ", screen " + screen + ": " + step;
    }
};

}
