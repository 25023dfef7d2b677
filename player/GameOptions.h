#pragma once

namespace quillory {

// The player's options as the Application keeps them; the options file stores them.
struct GameOptions {
    // 0 to 100.
    int musicVolume { 50 };
    int soundVolume { 75 };
    bool fullScreen { false };
    bool autoHints { true };
    bool hardwareAcceleration { true };
};

}
