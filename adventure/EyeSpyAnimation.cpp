/*
 * Marks itself finished and hides when its frames end, and can duplicate itself so that one
 * template serves several effects at once.
 */
#include "adventure/EyeSpyAnimation.h"

namespace quillory {

EyeSpyAnimation::EyeSpyAnimation()
    : Image(Kind)
{
}

bool EyeSpyAnimation::isKindOf(ElementKind kind) const
{
    return kind == Kind || Image::isKindOf(kind);
}

void EyeSpyAnimation::onAnimationEnd()
{
    clearFlags(FlagsVisible);
    m_finished = true;
}

std::unique_ptr<EyeSpyAnimation> EyeSpyAnimation::copy() const
{
    auto copied = std::make_unique<EyeSpyAnimation>();
    copied->setTexture(texture());
    copied->setSheetOrigin(sheetX(), sheetY());
    copied->setFrameSize(frameSize().width, frameSize().height);
    copied->setFrame(currentFrame());
    copied->setFrameInterval(frameInterval());
    copied->setLoopMode(loopMode());
    if (rotation() != 0.0f)
        copied->setRotation(rotation());
    copied->setRect(rect(), Notify::No);
    copied->assignFlags(flags());
    // A finished template yields a finished copy, which EyeSpyArea would delete at its next
    // update; playEffect therefore clears the flag before copying.
    copied->m_finished = m_finished;
    return copied;
}

const ElementClass EyeSpyAnimation::elementClass { "kx", "eyespyanimation", EyeSpyAnimation::Kind,
    createElement<EyeSpyAnimation> };

}
