#pragma once

#include "xui/ElementClass.h"
#include "xui/ValueDisplay.h"

namespace quillory {

class Font;

// The main menu's "(click here to change player)": centred in its rectangle, drawn in the
// hover font while the pointer is over it and in the normal font otherwise.
class LabelRollover : public ValueDisplay {
public:
    static constexpr ElementKind Kind = 130;
    static const ElementClass elementClass;
    static constexpr const char* Text = "(click here to change player)";

    LabelRollover();
    bool isKindOf(ElementKind kind) const override;
    std::string text() const override;
    // Follows the pointer; motion is never consumed.
    bool handleEvent(const InputEvent& event) override;

    void setFonts(Font* normal, Font* hover);
    bool hovered() const { return m_hovered; }

private:
    Font* m_normalFont { nullptr };
    Font* m_hoverFont { nullptr };
    bool m_hovered { false };
};

}
