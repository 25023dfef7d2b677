/*
 * Shows a whole number as text with its digits grouped in threes; setting the score invalidates
 * the widget so that the new text gets drawn.
 */
#include "xui/Score.h"

#include <cstdio>
#include "platform/Font.h"
#include "xui/AttributeContext.h"

namespace quillory {

Score::Score()
    : ValueDisplay(Kind)
{
}

bool Score::isKindOf(ElementKind kind) const
{
    return kind == Kind || ValueDisplay::isKindOf(kind);
}

std::string Score::format(int score)
{
    // The longest int, -2147483648, takes 11 characters and a terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", score);
    std::string plain(digits);
    // A minus sign stays in front of the grouped digits.
    std::size_t first = plain[0] == '-' ? 1 : 0;
    std::string grouped = plain.substr(0, first);
    std::size_t count = plain.size() - first;
    // A comma goes in where the digits left are a multiple of three: 1234567 gets one at i = 1 and
    // i = 4. The i > 0 test keeps 123456 from starting with one.
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            grouped.push_back(',');
        grouped.push_back(plain[first + i]);
    }
    return grouped;
}

std::string Score::text() const
{
    return format(m_score);
}

void Score::setScore(int score)
{
    m_score = score;
    invalidateSelf();
}

namespace {

void applyScoreAttributes(AttributeContext& a)
{
    static_cast<Score&>(a.element).setFont(a.reference<Font>("font"));
}

}

const ElementClass Score::elementClass { "kx", "score", Score::Kind, createElement<Score>, applyScoreAttributes };

}
