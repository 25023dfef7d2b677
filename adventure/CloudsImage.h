#pragma once

#include "xui/ElementClass.h"
#include "xui/Image.h"

namespace quillory {

// A cloud that drifts across the main menu's sky: every frame it moves by its speed and,
// past either end of its run, comes back in at the other end.
class CloudsImage : public Image {
public:
    static constexpr ElementKind Kind = 108;
    static const ElementClass elementClass;

    CloudsImage();
    bool isKindOf(ElementKind kind) const override;
    void update(float dt) override;
    float stillFor() const override;

    // Pixels per frame; negative speeds drift to the left.
    void setDrift(float x, float speed, int32_t minX, int32_t maxX);
    float driftX() const { return m_x; }

private:
    float m_x { 0.0f };
    float m_speed { 0.0f };
    int32_t m_minX { 0 };
    int32_t m_maxX { 0 };
};

}
