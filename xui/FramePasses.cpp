/*
 * Wraps each pass over an element tree in one call that builds its own traversal, so nothing
 * carries over between calls except what the elements themselves keep.
 */
#include "xui/FramePasses.h"

#include "platform/Painter.h"
#include "xui/InvalidationTraversal.h"
#include "xui/RectList.h"
#include "xui/RenderTraversal.h"
#include "xui/StillTraversal.h"
#include "xui/UpdateTraversal.h"

namespace quillory {

void runUpdatePass(Element& root, float seconds)
{
    UpdateTraversal(seconds).run(&root);
}

float runStillPass(Element& root)
{
    // Named rather than temporary, because the answer is read from it after the run.
    StillTraversal still;
    still.run(&root);
    return still.stillFor();
}

void runInvalidationPass(Element& root)
{
    InvalidationTraversal().run(&root);
}

void runRenderPass(Element& root, Surface& canvas)
{
    Painter painter(canvas);
    // The clip is set before the traversal, which draws through this painter.
    painter.setClip(RectList::Canvas);
    RenderTraversal(painter).run(&root);
}

void runDrawPasses(Element& root, Surface& canvas)
{
    runInvalidationPass(root);
    runRenderPass(root, canvas);
}

void runFramePasses(Element& root, Surface& canvas, float seconds)
{
    runUpdatePass(root, seconds);
    runDrawPasses(root, canvas);
}

}
