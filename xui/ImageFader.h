#pragma once

#include "xui/ElementClass.h"
#include "xui/Widget.h"

namespace quillory {

class Image;
class Label;

// The shape of an image fader's hot spot.
enum class HotSpotShape : int {
    Radial = 0,
    Rect = 1,
};

// Lights a picture up while the pointer is over a hot spot and shows a caption beside it;
// the main menu is built from these. It draws nothing itself and never consumes input, so
// the widgets behind it still get every event.
class ImageFader : public Widget {
public:
    static constexpr ElementKind Kind = 126;
    static const ElementClass elementClass;

    ImageFader();
    bool isKindOf(ElementKind kind) const override;

    // Pointer motion runs the hot-spot test; always false.
    bool handleEvent(const InputEvent& event) override;
    // Moves the alpha towards the target by the speed, once per frame whatever `dt` is.
    void update(float dt) override;
    float stillFor() const override;

    // The hot-spot test for a point in the image's parent coordinates.
    void testPoint(int32_t x, int32_t y);
    // Current and target alpha 0, the image transparent.
    void reset();

    void setImage(Image* image) { m_image = image; }
    Image* image() const { return m_image; }
    void setLabel(Label* label) { m_label = label; }
    Label* label() const { return m_label; }
    void setHotSpotShape(HotSpotShape shape) { m_shape = shape; }
    // The rectangle, or for a radial spot the centre, relative to the image's position.
    void setHotRect(int32_t x, int32_t y, int32_t w, int32_t h) { m_hot = { x, y, w, h }; }
    void setRadius(float radius) { m_radius = radius; }
    void setOuterAlpha(float alpha) { m_outerAlpha = alpha; }
    void setHotAlpha(float alpha) { m_hotAlpha = alpha; }
    void setSpeed(float speed) { m_speed = speed; }

    float currentAlpha() const { return m_currentAlpha; }
    float targetAlpha() const { return m_targetAlpha; }
    bool labelShown() const { return m_labelShown; }

private:
    bool isOnHotSpot(int32_t x, int32_t y) const;

    Image* m_image { nullptr };
    Label* m_label { nullptr };
    HotSpotShape m_shape { HotSpotShape::Radial };
    Rect m_hot;
    float m_radius { 0.0f };
    float m_outerAlpha { 0.0f };
    float m_hotAlpha { 0.0f };
    float m_speed { 0.0f };
    float m_currentAlpha { 0.0f };
    float m_targetAlpha { 0.0f };
    bool m_labelShown { false };
};

}
