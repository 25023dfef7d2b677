#pragma once

#include "Description.h"

#include <cairo.h>

#include <random>
#include <string>

namespace quillory::eyespy {

// A thing of the scene that lies over part of an object, drawn inside (x, y, w, h) and
// opaque all over that box but for its rounded corners, since what it hides of an object is
// read from its alpha: in the harbour a paper parcel tied with string, in the cabin a book,
// a row or a stack of books, a plank offcut or a small crate, in the lighthouse a stone. A
// scene that asks for books to be found (`booksToFind`) gets no books among its covers, so
// that no cover looks like a thing to click. It is shaded from the top left in the scene's
// `light` and lit with the room's light, so the target of `cr` is a picture of the whole
// scene. Takes as many numbers from `rng` for each kind as ever, so the covers of a scene
// keep their places.
void paintCover(cairo_t* cr, const std::string& kind, double x, double y, double w, double h, const Colour& light,
    bool booksToFind, std::mt19937& rng);

}
