#include "xui/RectList.h"

#include <algorithm>

namespace quillory {

namespace {

    // The inclusive ranges of `start`..`start + length - 1` that lie before, inside and
    // after the cut `cutStart`..`cutStart + cutLength - 1`, as consecutive bound pairs.
    int collectBounds(int32_t start, int32_t length, int32_t cutStart, int32_t cutLength, int32_t* bounds)
    {
        int count = 0;
        bounds[count++] = start;
        if (start < cutStart && cutStart < start + length) {
            bounds[count++] = cutStart - 1;
            bounds[count++] = cutStart;
        }
        int32_t cutEnd = cutStart + cutLength;
        if (cutEnd - 1 >= start && cutEnd < start + length) {
            bounds[count++] = cutEnd - 1;
            bounds[count++] = cutEnd;
        }
        bounds[count++] = start + length - 1;
        return count;
    }

}

void RectList::append(const Rect& rect)
{
    // Grow like the game's small arrays: two entries first, then doubling.
    if (m_rects.size() == m_rects.capacity())
        m_rects.reserve(m_rects.empty() ? 2 : m_rects.capacity() * 2);
    m_rects.push_back(rect);
}

void RectList::add(const Rect& rect)
{
    if (merge(rect, Overlap::Possible))
        return;
    carve(rect);
    append(rect);
}

void RectList::addDisjoint(const Rect& rect)
{
    // Nothing to carve: the rectangle overlaps no entry. A merge with an entry of the
    // same columns or rows is then their exact union, which overlaps nothing either.
    if (!merge(rect, Overlap::None))
        append(rect);
}

void RectList::addAll(const RectList& list)
{
    // A copy, so that adding a list to itself reads a stable source.
    std::vector<Rect> source = list.m_rects;
    for (const Rect& rect : source)
        add(rect);
}

bool RectList::merge(const Rect& n, Overlap overlap)
{
    if (n.isEmpty())
        return true;
    for (size_t i = 0; i < m_rects.size(); ++i) {
        const Rect e = m_rects[i];
        if (!e.isEmpty() && n.x >= e.x && n.right() <= e.right() && n.y >= e.y && n.bottom() <= e.bottom())
            return true;
        if (e.x == n.x && e.w == n.w) {
            int32_t first = n.y;
            int32_t last = n.y + n.h - 1;
            bool touches = (first >= e.y - 1 && first <= e.y + e.h) || (last >= e.y - 1 && last <= e.y + e.h);
            if (touches) {
                int32_t top = std::min(e.y, n.y);
                int32_t bottom = std::max(e.bottom(), n.bottom());
                m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(i));
                addMerged({ n.x, top, n.w, bottom - top }, overlap);
                return true;
            }
        } else if (e.y == n.y && e.h == n.h) {
            int32_t first = n.x;
            int32_t last = n.x + n.w - 1;
            bool touches = (first >= e.x - 1 && first <= e.x + e.w) || (last >= e.x - 1 && last <= e.x + e.w);
            if (touches) {
                int32_t left = std::min(e.x, n.x);
                int32_t right = std::max(e.right(), n.right());
                m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(i));
                addMerged({ left, n.y, right - left, n.h }, overlap);
                return true;
            }
        }
    }
    return false;
}

void RectList::carve(const Rect& n)
{
    std::vector<Rect> pieces;
    for (size_t i = 0; i < m_rects.size();) {
        const Rect e = m_rects[i];
        if (!e.intersects(n)) {
            ++i;
            continue;
        }
        m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(i));
        int32_t columns[4 + 2];
        int32_t rows[4 + 2];
        int columnCount = collectBounds(e.x, e.w, n.x, n.w, columns);
        int rowCount = collectBounds(e.y, e.h, n.y, n.h, rows);
        for (int c = 0; c + 1 < columnCount; c += 2) {
            for (int r = 0; r + 1 < rowCount; r += 2) {
                Rect piece { columns[c], rows[r], columns[c + 1] - columns[c] + 1, rows[r + 1] - rows[r] + 1 };
                if (!n.contains(piece))
                    pieces.push_back(piece);
            }
        }
    }
    // The pieces lie inside entries that were disjoint from each other and from N.
    for (const Rect& piece : pieces)
        addDisjoint(piece);
}

void RectList::addMerged(const Rect& rect, Overlap overlap)
{
    if (overlap == Overlap::None)
        addDisjoint(rect);
    else
        add(rect);
}

void RectList::clipToCanvas()
{
    for (size_t i = 0; i < m_rects.size();) {
        Rect& r = m_rects[i];
        if (r.x < 0) {
            r.w += r.x;
            r.x = 0;
        }
        if (r.y < 0) {
            r.h += r.y;
            r.y = 0;
        }
        if (r.x + r.w > Canvas.w)
            r.w = Canvas.w - r.x;
        if (r.y + r.h > Canvas.h)
            r.h = Canvas.h - r.y;
        r.w = std::max(r.w, 0);
        r.h = std::max(r.h, 0);
        if (r.isEmpty())
            m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void RectList::intersectWith(const Rect& rect)
{
    std::vector<Rect> kept;
    for (const Rect& e : m_rects) {
        Rect part = e.intersection(rect);
        if (!part.isEmpty())
            kept.push_back(part);
    }
    m_rects.swap(kept);
}

void RectList::intersectWith(const RectList& list)
{
    std::vector<Rect> kept;
    for (const Rect& e : m_rects) {
        for (const Rect& other : list.m_rects) {
            Rect part = e.intersection(other);
            if (!part.isEmpty())
                kept.push_back(part);
        }
    }
    m_rects.swap(kept);
}

void RectList::offset(int32_t dx, int32_t dy)
{
    for (Rect& r : m_rects) {
        r.x += dx;
        r.y += dy;
    }
}

}
