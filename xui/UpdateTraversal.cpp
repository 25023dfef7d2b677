#include "xui/UpdateTraversal.h"

#include "xui/Widget.h"

namespace quillory {

UpdateTraversal::UpdateTraversal(float dt)
    : Traversal(FlagTraverse)
    , m_dt(dt)
{
}

void UpdateTraversal::dispatch(Element* element)
{
    if (!element)
        return;
    // A cleared "update" flag stops the whole subtree, whatever the descendants say, so
    // the subtree is not walked at all.
    if (!element->hasFlags(FlagUpdate))
        return;
    if (element->hasFlags(FlagTraverse))
        visitByKind(*element);
}

void UpdateTraversal::visitWidget(Widget& widget)
{
    widget.update(m_dt);
}

}
