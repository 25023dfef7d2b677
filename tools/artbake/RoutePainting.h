#pragma once

#include "Canvas.h"

#include <cairo.h>

#include <cstdint>
#include <string>

namespace quillory::routeart {

// What the route's pictures share: their palette, the trail's points, the texture lines of
// the fragment, a repeatable random sequence and the two figures drawn in more than one
// picture (the star and the ship).
constexpr double Pi = 3.14159265358979323846;
extern const Colour Parchment;
extern const Colour Ink;

struct Point {
    double x;
    double y;
};

// Where the trail passes a stage: the middle of a marker standing on its point.
Point trailPoint(int32_t stage);
Point eyeSpyPlace(int32_t stage);
void addTexture(std::string& fragment, const std::string& id, const std::string& file);
unsigned nextRandom(unsigned& seed);
double randomUnit(unsigned& seed);
// A five-pointed star centred on (x, y), as a path.
void starPath(cairo_t* cr, double x, double y, double outer, double inner);
// A small sailing ship facing right, its hull's middle at (x, y), `scale` 1 about 100
// pixels long.
void paintShip(cairo_t* cr, double x, double y, double scale);

}
