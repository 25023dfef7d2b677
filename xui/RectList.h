#pragma once

#include "platform/Rect.h"

#include <cstddef>
#include <vector>

namespace quillory {

// An ordered list of rectangles. `add` keeps the entries free of overlaps: rectangles that
// line up exactly are merged, any other overlap is carved out of the entries already held.
// The invalid areas of a document and the pending areas of a widget are kept this way, so
// that redrawing them paints every pixel once.
class RectList {
public:
    RectList() = default;
    explicit RectList(const Rect& rect) { add(rect); }

    // Adds `rect`, merging it with an entry of the same columns or rows that it touches or
    // overlaps, otherwise carving it out of the entries it overlaps. Empty rectangles are
    // ignored.
    void add(const Rect& rect);
    void addAll(const RectList& list);
    // Adds `rect` as `add` does, for a rectangle known to overlap no entry (the parts of
    // disjoint areas, say): nothing needs carving then, and the entries come out the same.
    void addDisjoint(const Rect& rect);

    // Cuts every entry to the canvas 0,0,800,600 and drops the entries left empty.
    void clipToCanvas();
    // Keeps, in order, the non-empty intersections of each entry with `rect`.
    void intersectWith(const Rect& rect);
    // Replaces the entries by every non-empty intersection of one of them with one entry
    // of `list` (this list in the outer loop).
    void intersectWith(const RectList& list);
    void offset(int32_t dx, int32_t dy);

    size_t count() const { return m_rects.size(); }
    const Rect& at(size_t index) const { return m_rects[index]; }
    bool isEmpty() const { return m_rects.empty(); }
    void clear() { m_rects.clear(); }
    size_t capacity() const { return m_rects.capacity(); }

    std::vector<Rect>::const_iterator begin() const { return m_rects.begin(); }
    std::vector<Rect>::const_iterator end() const { return m_rects.end(); }

    static constexpr Rect Canvas { 0, 0, 800, 600 };

private:
    // Whether a rectangle being added may overlap entries (then they must be carved).
    enum class Overlap { Possible, None };

    bool merge(const Rect& rect, Overlap overlap);
    void addMerged(const Rect& rect, Overlap overlap);
    void carve(const Rect& rect);
    void append(const Rect& rect);

    std::vector<Rect> m_rects;
    // The pieces of one carve, kept between carves so that carving allocates rarely.
    std::vector<Rect> m_pieces;
};

}
