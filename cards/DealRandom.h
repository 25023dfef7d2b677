#pragma once

#include <cstdint>

namespace quillory {

// The one random generator of the process, shared by the dealer, the playability pass and
// the value shuffle. Each of them seeds it before drawing, so that a seed always gives the
// same sequence: state = state * 214013 + 2531011 (mod 2^32), a draw is bits 16..30.
class DealRandom {
public:
    static void seed(uint32_t seed);
    // The next draw, 0..32767.
    static int draw();
    // The next draw modulo `n`, 0..n - 1; 0 without drawing when n is below 1.
    static int below(int n);
    static uint32_t state();

private:
    static uint32_t s_state;
};

}
