#include "xui/StillTraversal.h"

#include <algorithm>

namespace quillory {

StillTraversal::StillTraversal()
    : Traversal(FlagTraverse)
{
}

void StillTraversal::dispatch(Element* element)
{
    // Once something moves there is nothing shorter to find.
    if (!element || m_stillFor <= 0.0f)
        return;
    if (!element->hasFlags(FlagUpdate) || !element->hasFlags(FlagTraverse))
        return;
    visitByKind(*element);
}

void StillTraversal::visitWidget(Widget& widget)
{
    m_stillFor = std::min(m_stillFor, widget.stillFor());
}

}
