#include "xui/Traversal.h"

#include "xui/Container.h"
#include "xui/Document.h"

namespace quillory {

Traversal::Traversal(uint32_t mask)
    : m_mask(mask)
{
}

Traversal::~Traversal() = default;

void Traversal::run(Element* root)
{
    m_document = nullptr;
    dispatch(root);
}

void Traversal::visit(Element* element)
{
    if (element)
        run(element);
}

void Traversal::visitContainer(Container& container)
{
    visitWidget(container);
    // Index-based: a visitor may append children while the pass runs. A visitor may also
    // move cards in or out ahead of the child being visited (the undo box returning a pair
    // to the board), so the pass carries on after wherever that child is now, and a child
    // that left the list is not counted.
    for (int32_t i = 0; i < container.count(); ++i) {
        Widget* child = container.childAt(i);
        dispatch(child);
        if (container.childAt(i) == child)
            continue;
        const int32_t now = container.indexOf(child);
        i = now >= 0 ? now : i - 1;
    }
}

void Traversal::visitWidget(Widget&)
{
}

void Traversal::visitDocument(Document& document)
{
    if (!m_document)
        m_document = &document;
    visitGroup(document);
}

void Traversal::visitGroup(Group& group)
{
    for (int32_t i = 0; i < group.count(); ++i)
        dispatch(group.itemAt(i));
}

void Traversal::dispatch(Element* element)
{
    if (!element || !element->hasFlags(m_mask))
        return;
    visitByKind(*element);
}

void Traversal::visitByKind(Element& element)
{
    if (auto* container = kindCast<Container>(&element))
        visitContainer(*container);
    else if (auto* widget = kindCast<Widget>(&element))
        visitWidget(*widget);
    else if (auto* document = kindCast<Document>(&element))
        visitDocument(*document);
    else if (auto* group = kindCast<Group>(&element))
        visitGroup(*group);
}

}
