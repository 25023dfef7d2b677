#pragma once

#include "xui/ElementClass.h"
#include "xui/Image.h"

#include <cstdint>

namespace quillory {

class Container;
class EyeSpySet;

// One hidden object of an eye spy scene. Once found it is lifted above the scene (into the
// eye spy area), waits a moment, flies up out of the picture and then goes back, hidden,
// to its place in the scene, where the next visit restores it.
class EyeSpyImage : public Image {
public:
    static constexpr ElementKind Kind = 119;
    static const ElementClass elementClass;

    // The pause between being found and flying off.
    static constexpr float WaitBeforeFlying = 0.85f;
    // The upward acceleration per frame and the fastest upward speed, in pixels per frame.
    static constexpr float Acceleration = 0.5f;
    static constexpr float FastestSpeed = -10.0f;

    EyeSpyImage();
    bool isKindOf(ElementKind kind) const override;
    // After the image's own update: the wait, then the flight.
    void update(float dt) override;
    float stillFor() const override;

    // Moves the object out of its container to the end of the enclosing eye spy area, so
    // that it is drawn above the scene, and marks it found.
    void markFound();
    // A found object goes back to its place: its home position and its index in its
    // container, drawn and updated again.
    void restore();

    void setOwnerSet(EyeSpySet* set) { m_ownerSet = set; }
    EyeSpySet* ownerSet() const { return m_ownerSet; }
    bool isFound() const { return m_found; }
    bool isGone() const { return m_gone; }
    float speed() const { return m_speed; }
    int32_t homeY() const { return m_homeY; }
    int32_t homeIndex() const { return m_homeIndex; }
    float alphaWhenFound() const { return m_alphaWhenFound; }

private:
    // The nearest ancestor that is an eye spy area, or null.
    Container* enclosingArea() const;
    void flyOff();

    bool m_found { false };
    float m_speed { 0.0f };
    EyeSpySet* m_ownerSet { nullptr };
    float m_waitBeforeFlying { WaitBeforeFlying };
    int32_t m_homeY { 0 };
    float m_alphaWhenFound { 1.0f };
    int32_t m_homeIndex { -1 };
    bool m_gone { false };
    Container* m_homeContainer { nullptr };
};

}
