#pragma once

#include "xui/Element.h"

#include <cstdint>

namespace quillory {

class Container;
class Document;
class Group;
class Widget;

// The shape shared by the per-frame passes: dispatch an element by kind to one visitor,
// after checking its flags against the pass's mask. Containers visit themselves as widgets
// and then their children first to last; groups their items first to last; a document is
// remembered (the first one met in a run) and then visited as a group.
class Traversal {
public:
    explicit Traversal(uint32_t mask);
    virtual ~Traversal();

    virtual void run(Element* root);
    virtual void visit(Element* element);
    virtual void visitContainer(Container& container);
    virtual void visitWidget(Widget& widget);
    virtual void visitDocument(Document& document);
    virtual void visitGroup(Group& group);
    virtual void dispatch(Element* element);

    // The first document met in the current run, or null.
    Document* document() const { return m_document; }

protected:
    // Calls the one visitor the element's kind selects; resources, kerns and cursor shapes
    // are skipped.
    void visitByKind(Element& element);

    uint32_t m_mask;
    Document* m_document { nullptr };
};

}
