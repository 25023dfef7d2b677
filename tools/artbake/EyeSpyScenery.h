#pragma once

#include "Canvas.h"

#include <random>
#include <string>

namespace quillory::eyespy {

// The picture behind the hidden objects of one scene: "harbour" (a market on the quay),
// "cabin" (a ship's cabin) or "lighthouse" (the keeper's room). Drawn from `rng`, so the
// same seed gives the same picture. False for an unknown kind.
bool paintScenery(Canvas& canvas, const std::string& kind, std::mt19937& rng);

// A piece of the scene that lies over part of an object (a fold of cloth, a plank edge,
// a leaf), drawn as the scene draws its own things, inside (x, y, w, h).
void paintCover(cairo_t* cr, const std::string& kind, double x, double y, double w, double h, std::mt19937& rng);

}
