#pragma once

#include "xui/ElementClass.h"
#include "xui/ValueDisplay.h"

#include <string>

namespace quillory {

// The eye spy screen's countdown, "Time:00:30" down to "Time:00:00", drawn centred at the
// top of its rectangle.
class EyeSpyClock : public ValueDisplay {
public:
    static constexpr ElementKind Kind = 117;
    static const ElementClass elementClass;
    static constexpr float StartSeconds = 30.0f;

    EyeSpyClock();
    bool isKindOf(ElementKind kind) const override;
    // Counts down; redraws when the shown second changes.
    void update(float dt) override;
    float stillFor() const override;
    std::string text() const override;

    void setSeconds(float seconds);
    float seconds() const { return m_seconds; }

    // The text for a remaining time; whole seconds towards zero, never below 00:00.
    static std::string format(float seconds);

private:
    static int wholeSeconds(float seconds);

    float m_seconds { StartSeconds };
};

}
