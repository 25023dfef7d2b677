#pragma once

#include "Canvas.h"

#include <random>
#include <string>

namespace quillory::eyespy {

// The picture behind the hidden objects of one scene: "harbour" (a market on the quay),
// "cabin" (a ship's cabin) or "lighthouse" (the keeper's room). Drawn from `rng`, so the
// same seed gives the same picture. False for an unknown kind.
bool paintScenery(Canvas& canvas, const std::string& kind, std::mt19937& rng);

// The room's light laid over everything painted so far on a `w` x `h` picture of the scene:
// its lamps' glow and the dark of its corners. The scenery ends with it, and the covers are
// lit with it so that they sit in the same light.
void paintRoomLight(cairo_t* cr, const std::string& kind, double w, double h);

}
