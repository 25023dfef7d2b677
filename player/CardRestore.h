#pragma once

#include "xui/ElementClass.h"
#include "xui/Widget.h"

#include <cstdint>

namespace quillory {

// One level record of a profile file: the level's best score and its best time.
class CardRestore : public Widget {
public:
    static constexpr ElementKind Kind = 147;
    static const ElementClass elementClass;

    CardRestore();
    bool isKindOf(ElementKind kind) const override;

    int32_t first { 0 };
    float second { 0.0f };
};

}
