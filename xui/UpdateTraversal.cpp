/*
 * Carries one inherited switch, m_updating, down the tree. Clearing it stops updates but not the
 * walk, which only a cleared traverse flag cuts short.
 */
#include "xui/UpdateTraversal.h"

#include "xui/Widget.h"

namespace quillory {

UpdateTraversal::UpdateTraversal(float dt)
    : Traversal(FlagTraverse)
    , m_dt(dt)
{
}

void UpdateTraversal::run(Element* root)
{
    m_updating = true;
    Traversal::run(root);
}

void UpdateTraversal::dispatch(Element* element)
{
    if (!element)
        return;
    // A cleared "update" flag stops the whole subtree, whatever the descendants say.
    bool saved = m_updating;
    if (!element->hasFlags(FlagUpdate))
        m_updating = false;
    if (element->hasFlags(FlagTraverse))
        visitByKind(*element);
    // Restored so that a stopped subtree does not stop the siblings that follow it.
    m_updating = saved;
}

void UpdateTraversal::visitWidget(Widget& widget)
{
    if (m_updating)
        widget.update(m_dt);
}

}
