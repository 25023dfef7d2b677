/*
 * Walks the tree with two inherited flags: an element without FlagUpdate or FlagRender switches
 * the matching one off for itself and whatever is visited beneath it. dispatch restores both
 * afterwards, so siblings are unaffected.
 */
#include "xui/InvalidationTraversal.h"

#include "xui/Document.h"
#include "xui/Widget.h"

namespace quillory {

InvalidationTraversal::InvalidationTraversal()
    : Traversal(FlagTraverse)
{
}

void InvalidationTraversal::run(Element* root)
{
    m_updating = true;
    m_drawing = true;
    Traversal::run(root);
}

void InvalidationTraversal::dispatch(Element* element)
{
    if (!element)
        return;
    bool savedUpdating = m_updating;
    bool savedDrawing = m_drawing;
    if (!element->hasFlags(FlagUpdate))
        m_updating = false;
    if (!element->hasFlags(FlagRender))
        m_drawing = false;
    // Without FlagTraverse the element is not visited at all, whatever its other flags say.
    if (element->hasFlags(FlagTraverse))
        visitByKind(*element);
    m_updating = savedUpdating;
    m_drawing = savedDrawing;
}

void InvalidationTraversal::visitWidget(Widget& widget)
{
    if (!m_document || !m_drawing)
        return;
    if (widget.pendingAreas().isEmpty())
        return;
    // Pending areas are kept in the widget's own coordinates, so they are converted before joining
    // the document's list.
    m_document->addInvalidList(widget.localToWorld(widget.pendingAreas()));
}

}
