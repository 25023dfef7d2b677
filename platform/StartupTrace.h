#pragma once

struct SDL_Surface;

namespace quillory {

// When QUILLORY_TRACE_STARTUP=1 is set, prints lines on the standard error stream with the
// wall-clock times at which the first picture and the first picture that is not all black
// reached the display, so that start-up can be measured from outside:
//   quillory: first picture at SECONDS.NANOSECONDS
//   quillory: first non-black picture at SECONDS.NANOSECONDS
// Each line is printed once. Without the setting nothing is looked at.
void traceFlip(SDL_Surface* screen);

// True when some pixel of `surface` has a colour other than black (its alpha aside).
bool hasNonBlackPixel(SDL_Surface* surface);

}
