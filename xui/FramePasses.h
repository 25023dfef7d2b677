#pragma once

namespace quillory {

class Element;
class Surface;

// The passes of one frame over the document below `root`. A frame is the update pass, then
// the invalidation pass, then the render pass; callers that do work between them (the
// application's frame hooks, a benchmark timing each pass) call them one by one.

// Moves every updated element on by `seconds`.
void runUpdatePass(Element& root, float seconds);
// How long, in seconds, the update pass may leave everything below `root` as it is: 0 while
// anything moves, Widget::StillForever when only input can change it.
float runStillPass(Element& root);
// Collects the pending areas of the drawn widgets into the document's invalid areas.
void runInvalidationPass(Element& root);
// Redraws the document's invalid areas onto `canvas`, clipped to the whole canvas, and
// validates the document.
void runRenderPass(Element& root, Surface& canvas);
// The invalidation pass, then the render pass.
void runDrawPasses(Element& root, Surface& canvas);
// A whole frame as the game runs it: update by `seconds`, then redraw what became invalid.
void runFramePasses(Element& root, Surface& canvas, float seconds);

}
