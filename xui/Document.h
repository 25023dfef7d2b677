#pragma once

#include "xui/Group.h"
#include "xui/RectList.h"

#include <memory>
#include <vector>

namespace quillory {

// The root of a loaded document, and of everything on screen: every invalidation of the
// running game collects in the root document's invalid areas, which the render pass redraws.
class Document : public Group {
public:
    static constexpr ElementKind Kind = 14;

    Document();
    ~Document() override;

    bool isKindOf(ElementKind kind) const override;

    // Adds a canvas area; the list stays disjoint and inside the canvas.
    void addInvalidRect(const Rect& rect);
    void addInvalidList(const RectList& list);
    void invalidateAll();
    void validate();
    bool hasInvalidAreas() const { return !m_invalidAreas.isEmpty(); }
    RectList invalidAreas() const { return m_invalidAreas; }
    // The invalid areas without a copy, for reading in place.
    const RectList& invalidAreaList() const { return m_invalidAreas; }
    // The parts of the invalid areas that lie within `rect`.
    RectList invalidAreasWithin(const Rect& rect) const;

    // Keeps an element that the tree holds no list for (a texture written directly inside a
    // container) alive as long as the document, since the document's widgets refer to it.
    void keepElement(std::unique_ptr<Element> element);
    size_t keptElementCount() const { return m_kept.size(); }

private:
    RectList m_invalidAreas;
    std::vector<std::unique_ptr<Element>> m_kept;
};

}
