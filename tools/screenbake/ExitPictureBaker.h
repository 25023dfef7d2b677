#pragma once

#include <string>

namespace quillory {

// Draws the small badge that the game shows at the right end of the button bar, clear of
// the board, while it runs full screen: a walnut tile with a brass rim and four corner brackets pointing inwards, the
// usual sign for "back to a window". Written as a PNG with alpha, replaced atomically.
class ExitPictureBaker {
public:
    static constexpr int Size = 30;

    static bool bake(const std::string& path, std::string& error);
};

}
