#include "xui/Document.h"

#include "platform/DiagnosticLog.h"

namespace quillory {

Document::Document()
    : Group(Kind)
{
}

Document::~Document()
{
    // The items go first: their widgets may refer to kept elements until they are gone.
    // Taken from the back, each in constant time, so closing a large document stays linear.
    while (Element* last = takeLast())
        delete last;
    m_kept.clear();
}

bool Document::isKindOf(ElementKind kind) const
{
    return kind == Kind || Group::isKindOf(kind);
}

// Every area is cut to the canvas before it is added, and merging or carving areas inside
// the canvas yields areas inside it, so the list never needs clipping afterwards (that pass
// over the whole list dominated loading large screens).
void Document::addInvalidRect(const Rect& rect)
{
    m_invalidAreas.add(rect.intersection(RectList::Canvas));
}

void Document::addInvalidList(const RectList& list)
{
    for (const Rect& r : list) {
        Rect part = r.intersection(RectList::Canvas);
        if (!part.isEmpty())
            m_invalidAreas.add(part);
    }
}

void Document::invalidateAll()
{
    DiagnosticLog::write("FULL SCENE INVALIDATE");
    m_invalidAreas.add(RectList::Canvas);
}

void Document::validate()
{
    DiagnosticLog::write("DOCUMENT VALIDATE");
    m_invalidAreas.clear();
}

// The invalid areas are disjoint, so their parts within `rect` are too: they are added
// without carving, which gives the same list as adding them one by one.
RectList Document::invalidAreasWithin(const Rect& rect) const
{
    RectList within;
    if (rect.isEmpty())
        return within;
    for (const Rect& r : m_invalidAreas) {
        if (r.intersects(rect))
            within.addDisjoint(r.intersection(rect));
    }
    return within;
}

void Document::keepElement(std::unique_ptr<Element> element)
{
    if (element)
        m_kept.push_back(std::move(element));
}

}
