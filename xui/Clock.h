#pragma once

#include "xui/ElementClass.h"
#include "xui/ValueDisplay.h"

namespace quillory {

// A running time shown as hours, minutes and seconds ("01:02:05").
class Clock : public ValueDisplay {
public:
    static constexpr ElementKind Kind = 106;
    static const ElementClass elementClass;

    Clock();
    bool isKindOf(ElementKind kind) const override;
    // Counts the time; redraws only when the shown second changes.
    void update(float dt) override;
    float stillFor() const override;
    std::string text() const override;

    // Adds whole seconds without redrawing (the next second's redraw shows them).
    void addSeconds(int seconds) { m_seconds += static_cast<float>(seconds); }
    // Starts the count again from `seconds`.
    void setSeconds(float seconds);
    float seconds() const { return m_seconds; }

    static std::string format(float seconds);

private:
    float m_seconds { 0.0f };
};

}
