#pragma once

#include <cstdint>

namespace quillory {

class Container;
struct EnvironmentElements;

// Readies the card screen of `elements` for a level: the board and the button bar shown
// with every button in its normal state, the clock running, the level area's panels 1 to
// 4 (the menu and pause panels and the like) hidden with their buttons normal, and the
// level area's opening started.
void prepareCardScreen(const EnvironmentElements& elements);

// Marks each enabled button among the container's children that lies under the pointer at
// (x, y) as hovered, edges included, so a screen that fades in under a resting pointer
// shows it at once.
void refreshHoverAt(Container* container, int32_t x, int32_t y);

}
