#pragma once

#include "adventure/CommandButton.h"

namespace quillory {

// Closes the level completed panel and shows what follows it. With "center" set to "true"
// it is placed in the middle of its parent when the document is read.
class DoneButton : public CommandButton {
public:
    static constexpr ElementKind Kind = 110;
    static const ElementClass elementClass;

    DoneButton();
    bool isKindOf(ElementKind kind) const override;
    void onClick() override;
};

}
