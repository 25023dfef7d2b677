/*
 * Finds a drawing by name in one table and runs it inside a cairo state of its own. The same table
 * feeds the list of names, so a drawing added there can be both drawn and looked up. The list is
 * filled on the first request and reused after that.
 */
#include "EyeSpyShapes.h"

#include "EyeSpyDrawings.h"

#include <cmath>
#include <cstring>

namespace quillory::eyespy {

namespace {

struct Drawing {
    const char* name;
    void (*draw)(cairo_t*);
};

constexpr Drawing Drawings[] = {
    { "key", key }, { "anchor", anchor }, { "teapot", teapot }, { "bell", bell }, { "cup", cup },
    { "star", starShape }, { "heart", heart }, { "fish", fish }, { "shell", shell }, { "coin", coin },
    { "candle", candle }, { "bottle", bottle }, { "hat", hat }, { "umbrella", umbrella }, { "moon", moon },
    { "leaf", leaf }, { "feather", feather }, { "lantern", lantern }, { "book", book }, { "spoon", spoon },
    { "mushroom", mushroom }, { "flower", flower }, { "apple", apple }, { "crown", crown },
    { "horseshoe", horseshoe }, { "ring", ring }, { "dice", dice }, { "envelope", envelope }, { "boot", boot },
    { "acorn", acorn }, { "hourglass", hourglass }, { "compass", compass }, { "bird", bird },
    { "butterfly", butterfly }, { "scroll", scroll }, { "pear", pear }, { "glasses", glasses },
};

// One slot more than there are drawings: it stays null and marks the end of the list.
const char* DrawingNames[std::size(Drawings) + 1] = {};

}

bool drawShape(cairo_t* cr, const std::string& shape)
{
    for (const Drawing& drawing : Drawings) {
        if (shape == drawing.name) {
            // The colour, line width and fill rule a drawing sets end with it, so the caller's own
            // settings come back.
            cairo_save(cr);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            drawing.draw(cr);
            cairo_restore(cr);
            return true;
        }
    }
    return false;
}

const char* const* shapeNames()
{
    if (!DrawingNames[0]) {
        for (size_t i = 0; i < std::size(Drawings); ++i)
            DrawingNames[i] = Drawings[i].name;
    }
    return DrawingNames;
}

}
