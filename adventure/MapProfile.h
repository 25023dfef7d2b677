#pragma once

#include <cstdint>

namespace quillory {

class Font;

// What the map reads from the current player's profile. The profile class itself belongs
// to the player layer above this one, which adapts it to this interface.
class MapProfile {
public:
    virtual ~MapProfile() = default;

    // The stage the player is on: 0 to 74, 75 once the route is finished.
    virtual int32_t stage() const = 0;
    // Gives the map's player font to the profile's text drawn on the map.
    virtual void setTextFont(Font* font) = 0;
};

}
