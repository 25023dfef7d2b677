/*
 * Deals the child sets out in pages. nextPage retires the old page, shuffles when at the start of
 * the list, picks the next sets and lays them out in a row. Sets then report through setDone, and
 * the one that empties the page marks the area's scene complete.
 */
#include "adventure/EyeSpyPlaylist.h"

#include "adventure/EyeSpyArea.h"
#include "adventure/EyeSpySet.h"
#include "cards/DealRandom.h"
#include "platform/Ticks.h"

#include <algorithm>

namespace quillory {

EyeSpyPlaylist::EyeSpyPlaylist()
    : Container(Kind)
{
}

bool EyeSpyPlaylist::isKindOf(ElementKind kind) const
{
    return kind == Kind || Container::isKindOf(kind);
}

EyeSpySet* EyeSpyPlaylist::pageSet(int32_t index) const
{
    if (index < 0 || index >= pageCount())
        return nullptr;
    return m_page[static_cast<size_t>(index)];
}

std::vector<int32_t> EyeSpyPlaylist::layOut(const std::vector<int32_t>& widths)
{
    int32_t sum = 0;
    for (int32_t w : widths)
        sum += w;
    // Six widths of 100 leave 166, so the gap is 33 and the row starts at 17, 150, 283 and so on.
    // The divisor stays 5 for a shorter page, which therefore ends before the right edge.
    const int32_t gap = (RowWidth - sum) / (PageSize - 1);
    std::vector<int32_t> xs;
    int32_t x = RowLeft;
    for (int32_t w : widths) {
        xs.push_back(x);
        x += w + gap;
    }
    return xs;
}

void EyeSpyPlaylist::shuffle()
{
    DealRandom::seed(millisecondTicks());
    const int32_t n = count();
    for (int32_t i = 0; i + 1 < n; ++i) {
        // Position i takes a random child from those not yet placed, i to n - 1, so a child
        // already dealt is not moved again. With fewer than two children the loop does not run.
        const int32_t r = DealRandom::draw() % (n - i);
        if (r != 0)
            swap(i, i + r);
    }
}

void EyeSpyPlaylist::nextPage()
{
    for (EyeSpySet* set : m_page) {
        set->setPosition(RowLeft, set->y());
        set->clearFlags(FlagsVisible);
        set->deactivateObjects();
    }
    m_page.clear();

    // Shuffling in the middle of the list could bring back sets already shown and skip others.
    if (m_nextIndex == 0)
        shuffle();

    // Only sets are put on the page; any other child of the playlist is passed over.
    std::vector<EyeSpySet*> sets;
    for (Widget* child : children()) {
        if (auto* set = kindCast<EyeSpySet>(child))
            sets.push_back(set);
    }
    const int32_t total = static_cast<int32_t>(sets.size());
    if (total == 0) {
        m_nextIndex = 0;
        return;
    }
    // The cap keeps a set from appearing twice on one page. With 8 sets and a next index of 6, the
    // page takes 6, 7, 0, 1, 2, 3, and the index then returns to 0.
    const int32_t onPage = std::min(PageSize, total);
    for (int32_t k = 0; k < onPage; ++k) {
        int32_t index = m_nextIndex + k;
        while (index >= total)
            index -= total;
        m_page.push_back(sets[static_cast<size_t>(index)]);
    }

    std::vector<int32_t> widths;
    for (EyeSpySet* set : m_page)
        widths.push_back(set->width());
    const std::vector<int32_t> xs = layOut(widths);
    for (size_t k = 0; k < m_page.size(); ++k) {
        m_page[k]->setPosition(xs[k], m_page[k]->y());
        m_page[k]->setFlags(FlagsVisible, true);
        m_page[k]->showObjects();
    }

    m_nextIndex += PageSize;
    if (m_nextIndex > total)
        m_nextIndex = 0;
}

void EyeSpyPlaylist::setDone(EyeSpySet* set)
{
    auto found = std::find(m_page.begin(), m_page.end(), set);
    // A set that is not on the page is ignored, so a repeated report cannot complete the scene
    // again.
    if (found == m_page.end())
        return;
    m_page.erase(found);
    if (!m_page.empty())
        return;
    // The area is expected two levels up, with the panel between; anywhere else, an empty page
    // marks nothing.
    Element* up = parent() ? parent()->parent() : nullptr;
    if (auto* area = kindCast<EyeSpyArea>(up))
        area->markSceneComplete();
}

void EyeSpyPlaylist::forget(EyeSpySet* set)
{
    m_page.erase(std::remove(m_page.begin(), m_page.end(), set), m_page.end());
}

const ElementClass EyeSpyPlaylist::elementClass { "kx", "eyespyplaylist", EyeSpyPlaylist::Kind,
    createElement<EyeSpyPlaylist> };

}
