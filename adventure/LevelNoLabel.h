#pragma once

#include "xui/ElementClass.h"
#include "xui/ValueDisplay.h"

#include <cstdint>

namespace quillory {

class ApplicationLink;

// The card screen's level number: the card board level of the Application's current stage
// (the stage less the eye spy scenes before it, counted from 1), drawn in its rectangle
// from the top left.
class LevelNoLabel : public ValueDisplay {
public:
    static constexpr ElementKind Kind = 135;
    static const ElementClass elementClass;

    LevelNoLabel();
    bool isKindOf(ElementKind kind) const override;
    std::string text() const override;
    // Redraws the number when the stage has changed since the last update.
    void update(float dt) override;
    float stillFor() const override;

    void setApplication(const ApplicationLink* application);
    // The level number of a stage, as the label shows it.
    static int32_t levelNumber(int32_t stage);

private:
    int32_t currentStage() const;

    const ApplicationLink* m_application { nullptr };
    int32_t m_shownStage { -1 };
};

}
