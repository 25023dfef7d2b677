#include "xui/RectList.h"

#include "platform/ArrayGrowth.h"

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QUILLORY_X86_VECTORS 1
#endif

namespace quillory {

namespace {

    // Whether entry `e` may take part in merging N: it holds N, or it has N's columns or
    // N's rows. `right` and `bottom` are N's. Entries held are never empty, so holding N
    // needs no emptiness test. The tests are combined without branches.
    bool mayMerge(const Rect& e, const Rect& n, int32_t right, int32_t bottom)
    {
        const bool contained = (n.x >= e.x) & (n.y >= e.y) & (right <= e.right()) & (bottom <= e.bottom());
        const bool sameColumns = (e.x == n.x) & (e.w == n.w);
        const bool sameRows = (e.y == n.y) & (e.h == n.h);
        return contained | sameColumns | sameRows;
    }

    size_t firstMayMergeScalar(const Rect* rects, size_t from, size_t count, const Rect& n)
    {
        const int32_t right = n.right();
        const int32_t bottom = n.bottom();
        for (size_t i = from; i < count; ++i) {
            if (__builtin_expect(mayMerge(rects[i], n, right, bottom), 0))
                return i;
        }
        return count;
    }

#if defined(QUILLORY_X86_VECTORS)

    // For two entries in one register: bit 0 (the first) or bit 4 (the second) set when
    // the entry may merge with N, given as `wanted` (N twice) and `wantedEnds` (N's right
    // and bottom in lanes 0 and 1 of each half).
    __attribute__((target("avx2"))) inline unsigned mayMergePair(__m256i e, __m256i wanted, __m256i wantedEnds)
    {
        const __m256i ends = _mm256_add_epi32(e, _mm256_shuffle_epi32(e, _MM_SHUFFLE(1, 0, 3, 2)));
        const unsigned same = static_cast<unsigned>(
            _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(e, wanted))));
        // Lanes 0 and 1: the entry starts after N, or N ends after the entry.
        const unsigned outside = static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(
            _mm256_or_si256(_mm256_cmpgt_epi32(e, wanted), _mm256_cmpgt_epi32(wantedEnds, ends)))));
        const unsigned columns = same & (same >> 2);
        const unsigned rows = (same >> 1) & (same >> 3);
        const unsigned contained = ~(outside | (outside >> 1));
        return (columns | rows | contained) & 0x11u;
    }

    // The same search as firstMayMergeScalar, four entries per step: a list of many small
    // areas (the cards of a spreading deal) is mostly passed over, and this is where adding
    // to it spends its time.
    __attribute__((target("avx2"))) size_t firstMayMergeAvx2(const Rect* rects, size_t from,
        size_t count, const Rect& n)
    {
        static_assert(sizeof(Rect) == 16, "a Rect is four 32-bit fields");
        const __m256i wanted = _mm256_setr_epi32(n.x, n.y, n.w, n.h, n.x, n.y, n.w, n.h);
        const __m256i wantedEnds
            = _mm256_setr_epi32(n.right(), n.bottom(), 0, 0, n.right(), n.bottom(), 0, 0);
        size_t i = from;
        for (; i + 4 <= count; i += 4) {
            const unsigned first = mayMergePair(
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rects + i)), wanted, wantedEnds);
            const unsigned second = mayMergePair(
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(rects + i + 2)), wanted, wantedEnds);
            if (__builtin_expect((first | second) == 0, 1))
                continue;
            if (first)
                return i + ((first & 1u) ? 0 : 1);
            return i + 2 + ((second & 1u) ? 0 : 1);
        }
        // The rest goes to plain code, which the compiler calls as a tail jump without
        // clearing the upper halves of the vector registers; left dirty, they slow every
        // SSE instruction that runs after it (the blits of the whole frame) several times
        // over, so they are cleared here.
        _mm256_zeroupper();
        return firstMayMergeScalar(rects, i, count, n);
    }

    bool hasAvx2()
    {
        static const bool has = [] {
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx2") != 0;
        }();
        return has;
    }

#endif

    // The first entry from `from` on that may merge with N, or `count` when there is none.
    size_t firstMayMerge(const Rect* rects, size_t from, size_t count, const Rect& n)
    {
#if defined(QUILLORY_X86_VECTORS)
        if (hasAvx2())
            return firstMayMergeAvx2(rects, from, count, n);
#endif
        return firstMayMergeScalar(rects, from, count, n);
    }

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

    // True when the first or the last place of `start`..`start + length - 1` lies inside
    // the existing span or right next to it, so that the two join into one span.
    bool spansTouch(int32_t start, int32_t length, int32_t existingStart, int32_t existingLength)
    {
        int32_t first = start;
        int32_t last = start + length - 1;
        int32_t low = existingStart - 1;
        int32_t high = existingStart + existingLength;
        return (first >= low && first <= high) || (last >= low && last <= high);
    }

}

void RectList::append(const Rect& rect)
{
    appendDoubling(m_rects, rect);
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
    const int32_t right = n.right();
    const int32_t bottom = n.bottom();
    const size_t count = m_rects.size();
    for (size_t i = firstMayMerge(m_rects.data(), 0, count, n); i < count;
         i = firstMayMerge(m_rects.data(), i + 1, count, n)) {
        const Rect e = m_rects[i];
        const bool contained = n.x >= e.x && n.y >= e.y && right <= e.right() && bottom <= e.bottom();
        if (contained)
            return true;
        const bool sameColumns = e.x == n.x && e.w == n.w;
        if (sameColumns) {
            if (spansTouch(n.y, n.h, e.y, e.h)) {
                int32_t top = std::min(e.y, n.y);
                int32_t low = std::max(e.bottom(), bottom);
                m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(i));
                addMerged({ n.x, top, n.w, low - top }, overlap);
                return true;
            }
        } else if (spansTouch(n.x, n.w, e.x, e.w)) {
            int32_t left = std::min(e.x, n.x);
            int32_t far = std::max(e.right(), right);
            m_rects.erase(m_rects.begin() + static_cast<std::ptrdiff_t>(i));
            addMerged({ left, n.y, far - left, n.h }, overlap);
            return true;
        }
    }
    return false;
}

void RectList::carve(const Rect& n)
{
    // The entries that N misses keep their places; the others are dropped in the same pass
    // and their parts outside N are collected, in order, to be added afterwards.
    m_pieces.clear();
    const int32_t right = n.right();
    const int32_t bottom = n.bottom();
    size_t kept = 0;
    const size_t count = m_rects.size();
    for (size_t i = 0; i < count; ++i) {
        const Rect e = m_rects[i];
        // Both are non-empty, so they overlap exactly when each starts before the other ends.
        const bool overlaps = (e.x < right) & (n.x < e.right()) & (e.y < bottom) & (n.y < e.bottom());
        if (__builtin_expect(!overlaps, 1)) {
            m_rects[kept++] = e;
            continue;
        }
        int32_t columns[4 + 2];
        int32_t rows[4 + 2];
        int columnCount = collectBounds(e.x, e.w, n.x, n.w, columns);
        int rowCount = collectBounds(e.y, e.h, n.y, n.h, rows);
        for (int c = 0; c + 1 < columnCount; c += 2) {
            for (int r = 0; r + 1 < rowCount; r += 2) {
                Rect piece { columns[c], rows[r], columns[c + 1] - columns[c] + 1, rows[r + 1] - rows[r] + 1 };
                if (!n.contains(piece))
                    m_pieces.push_back(piece);
            }
        }
    }
    if (kept == count)
        return;
    m_rects.resize(kept);
    // The pieces lie inside entries that were disjoint from each other and from N, and
    // adding a disjoint piece never carves, so the scratch list stays as it is meanwhile.
    for (const Rect& piece : m_pieces)
        addDisjoint(piece);
    m_pieces.clear();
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
        r = r.translated(dx, dy);
    }
}

}
