#pragma once

#include "xui/ElementClass.h"
#include "xui/ValueDisplay.h"

namespace quillory {

// A score shown with a comma between every group of three digits ("1,234,567").
class Score : public ValueDisplay {
public:
    static constexpr ElementKind Kind = 155;
    static const ElementClass elementClass;

    Score();
    bool isKindOf(ElementKind kind) const override;
    std::string text() const override;

    void setScore(int score);
    void addToScore(int points) { setScore(m_score + points); }
    int score() const { return m_score; }

    static std::string format(int score);

private:
    int m_score { 0 };
};

}
