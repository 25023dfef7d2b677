#pragma once

#include "xui/Container.h"
#include "xui/ElementClass.h"

#include <cstdint>
#include <vector>

namespace quillory {

class EyeSpySet;

// Every set of one eye spy scene (its children). Each visit shuffles them and lays six out
// in the row at the bottom of the screen (the page); a set leaves the page when its
// objects are gone, and the emptied page completes the scene.
class EyeSpyPlaylist : public Container {
public:
    static constexpr ElementKind Kind = 123;
    static const ElementClass elementClass;

    // How many sets a page holds and the row they are laid out in.
    static constexpr int32_t PageSize = 6;
    static constexpr int32_t RowLeft = 17;
    static constexpr int32_t RowWidth = 766;

    EyeSpyPlaylist();
    bool isKindOf(ElementKind kind) const override;

    std::vector<EyeSpySet*> pageSets() const { return m_page; }
    // Null outside the page.
    EyeSpySet* pageSet(int32_t index) const;
    int32_t pageCount() const { return static_cast<int32_t>(m_page.size()); }
    int32_t nextIndex() const { return m_nextIndex; }

    // Puts the next six sets on the page (shuffling first at the start of the list). With
    // fewer than six sets the page holds each of them once.
    void nextPage();
    // A set of the page is complete: it leaves the page; the empty page completes the scene.
    void setDone(EyeSpySet* set);
    // A set that is about to be deleted leaves the page without completing anything.
    void forget(EyeSpySet* set);

    // The x positions of a row of sets of these widths: the first at 17, the gap between
    // them (766 - sum of widths) / 5, the fraction dropped.
    static std::vector<int32_t> layOut(const std::vector<int32_t>& widths);

private:
    void shuffle();

    int32_t m_nextIndex { 0 };
    std::vector<EyeSpySet*> m_page;
};

}
