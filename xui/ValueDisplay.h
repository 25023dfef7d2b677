#pragma once

#include "xui/Label.h"
#include "xui/Widget.h"

#include <string>

namespace quillory {

class Font;

// A widget that shows a text of its own through a label it owns as a member (not as a
// child): the clock, the score and the game's other counters. Each drawing gives the label
// the widget's rectangle and the current text and draws it inside the area being redrawn.
class ValueDisplay : public Widget {
public:
    void render(Painter& painter) override;

    // The text to show now.
    virtual std::string text() const = 0;

    // The "font" attribute of the display sets its label's font.
    void setFont(Font* font) { m_label.setFont(font); }
    Font* font() const { return m_label.font(); }
    const Label& label() const { return m_label; }
    Label& label() { return m_label; }

protected:
    explicit ValueDisplay(ElementKind kind);

private:
    Label m_label;
};

}
