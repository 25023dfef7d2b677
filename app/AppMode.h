#pragma once

#include <cstdint>

namespace quillory {

// The screen the game shows.
enum AppMode : int32_t {
    Startup = 0,
    MainMenu = 1,
    Map = 2,
    CardGame = 3,
    EyeSpy = 4,
};

}
