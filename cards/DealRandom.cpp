#include "cards/DealRandom.h"

namespace quillory {

uint32_t DealRandom::s_state = 0;

void DealRandom::seed(uint32_t seed)
{
    s_state = seed;
}

int DealRandom::draw()
{
    s_state = s_state * 214013u + 2531011u;
    return static_cast<int>((s_state >> 16) & 0x7FFFu);
}

int DealRandom::below(int n)
{
    // A range of no entries has nothing to choose; the callers never ask for one, but a
    // modulo by zero must not be reachable from a broken layout.
    if (n < 1)
        return 0;
    return draw() % n;
}

uint32_t DealRandom::state()
{
    return s_state;
}

}
