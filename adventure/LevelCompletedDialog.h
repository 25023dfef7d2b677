#pragma once

#include "adventure/GameDialog.h"
#include "xui/ElementClass.h"

namespace quillory {

// The dialog shown over the card screen when a board is cleared: its content's labels
// carry the time, the score and the level's best results (see StageCompleteTexts).
// Hiding it changes nothing: the screen behind is left by a fade to the map.
class LevelCompletedDialog : public GameDialog {
public:
    static constexpr ElementKind Kind = 134;
    static const ElementClass elementClass;

    LevelCompletedDialog();

    bool isKindOf(ElementKind kind) const override;
    void onShow(int code) override;
    void onHide(int code) override;
};

}
