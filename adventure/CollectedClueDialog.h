#pragma once

#include "adventure/GameDialog.h"
#include "xui/ElementClass.h"

#include <string>

namespace quillory {

class Font;
class Label;

// The dialog shown when an eye spy scene is finished: content items 1 to 12 are the clue
// pictures, and its last label says which clue was collected.
class CollectedClueDialog : public GameDialog {
public:
    static constexpr ElementKind Kind = 109;
    static const ElementClass elementClass;

    CollectedClueDialog();

    bool isKindOf(ElementKind kind) const override;
    void onShow(int code) override;
    void onHide(int code) override;
    // Also takes the content's last direct label as the dialog's label.
    void setContent(Widget* content) override;

    // The text of the dialog's label; nothing without one.
    void setLabelText(const std::string& text);
    void setFont(Font* font);
    Label* label() const { return m_label; }

private:
    Label* m_label { nullptr };
};

}
