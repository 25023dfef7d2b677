#pragma once

#include <cairo.h>

namespace quillory::eyespy {

// The drawings of the hidden objects, each in a unit box centred on (0, 0), about one unit
// across, in the object's own colours.

// Things people make and carry.
void key(cairo_t* cr);
void anchor(cairo_t* cr);
void teapot(cairo_t* cr);
void bell(cairo_t* cr);
void cup(cairo_t* cr);
void coin(cairo_t* cr);
void candle(cairo_t* cr);
void bottle(cairo_t* cr);
void hat(cairo_t* cr);
void umbrella(cairo_t* cr);
void lantern(cairo_t* cr);
void book(cairo_t* cr);
void spoon(cairo_t* cr);
void crown(cairo_t* cr);
void horseshoe(cairo_t* cr);
void ring(cairo_t* cr);
void dice(cairo_t* cr);
void envelope(cairo_t* cr);
void boot(cairo_t* cr);
void hourglass(cairo_t* cr);
void compass(cairo_t* cr);
void scroll(cairo_t* cr);
void glasses(cairo_t* cr);

// Things of nature: plants, animals, the sky.
void starShape(cairo_t* cr);
void heart(cairo_t* cr);
void fish(cairo_t* cr);
void shell(cairo_t* cr);
void moon(cairo_t* cr);
void leaf(cairo_t* cr);
void feather(cairo_t* cr);
void mushroom(cairo_t* cr);
void flower(cairo_t* cr);
void apple(cairo_t* cr);
void acorn(cairo_t* cr);
void bird(cairo_t* cr);
void butterfly(cairo_t* cr);
void pear(cairo_t* cr);

}
