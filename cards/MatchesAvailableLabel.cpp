/*
 * Holds the last match count and turns it into text. text() never asks the board, so the number
 * shown is as old as the last recount().
 */
#include "cards/MatchesAvailableLabel.h"

#include "cards/CardBoard.h"
#include "platform/Font.h"
#include "xui/AttributeContext.h"

#include <string>

namespace quillory {

namespace {

    void applyMatchesAvailableLabelAttributes(AttributeContext& a)
    {
        static_cast<MatchesAvailableLabel&>(a.element).setFont(a.reference<Font>("font"));
    }

}

const ElementClass MatchesAvailableLabel::elementClass { "kx", "matchesavailablelabel", MatchesAvailableLabel::Kind,
    createElement<MatchesAvailableLabel>, applyMatchesAvailableLabelAttributes };

MatchesAvailableLabel::MatchesAvailableLabel()
    : ValueDisplay(Kind)
{
}

bool MatchesAvailableLabel::isKindOf(ElementKind kind) const
{
    return kind == Kind || ValueDisplay::isKindOf(kind);
}

std::string MatchesAvailableLabel::text() const
{
    return std::to_string(m_count);
}

void MatchesAvailableLabel::recount()
{
    // Without a board the count falls to 0. An unchanged count returns early and so causes no
    // redraw.
    const int count = m_board ? m_board->availableMatches() : 0;
    if (count == m_count)
        return;
    m_count = count;
    invalidateSelf();
}

}
