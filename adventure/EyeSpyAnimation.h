#pragma once

#include "xui/ElementClass.h"
#include "xui/Image.h"

#include <memory>

namespace quillory {

// A short effect over the eye spy scene (the found effect, the miss effect, the hint):
// a sprite sheet that plays its frames once and then hides itself.
class EyeSpyAnimation : public Image {
public:
    static constexpr ElementKind Kind = 115;
    static const ElementClass elementClass;

    EyeSpyAnimation();
    bool isKindOf(ElementKind kind) const override;
    // The last frame was reached: the animation hides itself and is finished.
    void onAnimationEnd() override;

    bool finished() const { return m_finished; }
    void setFinished(bool finished) { m_finished = finished; }

    // A new animation with the same texture, frames, timing, place, flags and finished
    // flag, not yet attached anywhere: many copies of one template can run at once.
    std::unique_ptr<EyeSpyAnimation> copy() const;

private:
    bool m_finished { false };
};

}
