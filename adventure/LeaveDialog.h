#pragma once

#include "adventure/GameDialog.h"
#include "xui/ElementClass.h"

namespace quillory {

// The game's numbered dialogs (the confirmations, the pages, the options, the tutorials
// and the messages). Shown, it freezes what it covers and shows its content; hidden, it
// wakes what it covered, gives the buttons there their hover and takes the content away.
class LeaveDialog : public GameDialog {
public:
    static constexpr ElementKind Kind = 131;
    static const ElementClass elementClass;

    LeaveDialog();

    bool isKindOf(ElementKind kind) const override;
    void onShow(int code) override;
    void onHide(int code) override;
};

}
