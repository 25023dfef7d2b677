#pragma once

#include "Canvas.h"

namespace quillory::eyespy {

// The effect sheets, frames side by side: the found effect (a golden burst), the miss
// effect (a puff that shrinks away) and the hint (a pulsing lens of light).
constexpr int FoundFrame = 96;
constexpr int FoundFrames = 8;
constexpr int MissFrame = 40;
constexpr int MissFrames = 6;
constexpr int HintFrame = 96;
constexpr int HintFrames = 10;

void paintFoundEffect(Canvas& sheet);
void paintMissEffect(Canvas& sheet);
void paintHintEffect(Canvas& sheet);

}
