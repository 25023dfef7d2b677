/*
 * Fades one child picture in, holds it, then crossfades to another picked at random, over and
 * over. The flags m_starting and m_crossfading tell update() whether to fade in, hold or
 * crossfade. Fades move by a fixed alpha step per call whatever dt is, while the hold counts down
 * in seconds.
 */
#include "adventure/CloudsAnimation.h"

#include "adventure/Visibility.h"
#include "platform/Ticks.h"
#include "xui/Image.h"

#include <algorithm>
#include <vector>

namespace quillory {

const ElementClass CloudsAnimation::elementClass { "kx", "cloudsanimation", CloudsAnimation::Kind,
    createElement<CloudsAnimation> };

CloudsAnimation::CloudsAnimation()
    : Container(Kind)
{
}

bool CloudsAnimation::isKindOf(ElementKind kind) const
{
    return kind == Kind || Container::isKindOf(kind);
}

void CloudsAnimation::update(float dt)
{
    Container::update(dt);
    if (m_starting) {
        start();
        return;
    }
    if (!m_crossfading) {
        m_wait -= dt;
        if (m_wait <= 0.0f)
            beginCrossfade();
        return;
    }
    crossfade();
}

float CloudsAnimation::stillFor() const
{
    // The fades step every frame; between them a picture stays alone until its time is up.
    if (m_starting || m_crossfading)
        return 0.0f;
    return std::max(m_wait, 0.0f);
}

// The first call only makes the pictures transparent and picks one; later calls raise its alpha.
// From 0 in steps of 0.008 that takes about 125 frames.
void CloudsAnimation::start()
{
    if (!m_started) {
        m_started = true;
        for (int32_t i = 0; i < count(); ++i) {
            if (auto* picture = kindCast<Image>(childAt(i)))
                picture->setAlpha(0.0f);
        }
        m_random.seed(millisecondTicks());
        m_current = pickOther(nullptr);
        return;
    }
    if (!m_current) {
        m_starting = false;
        m_wait = HoldSeconds;
        return;
    }
    showElement(m_current);
    if (m_current->alpha() + AlphaStep > 1.0f) {
        m_starting = false;
        m_wait = HoldSeconds;
        return;
    }
    m_current->setAlpha(m_current->alpha() + AlphaStep);
}

void CloudsAnimation::beginCrossfade()
{
    Image* next = pickOther(m_current);
    if (!next) {
        // One picture or none: it simply stays, and stays shown.
        m_wait = HoldSeconds;
        return;
    }
    // Must come before the new picture is shown, because the pick may be this same one: with two
    // pictures it is, from the second crossfade on.
    hideElement(m_previous);
    m_previous = m_current;
    m_current = next;
    showElement(m_current);
    m_crossfading = true;
}

void CloudsAnimation::crossfade()
{
    if (m_current)
        m_current->setAlpha(std::min(1.0f, m_current->alpha() + AlphaStep));
    if (m_previous)
        m_previous->setAlpha(m_previous->alpha() - AlphaStep);
    // The outgoing picture keeps an alpha just under one step and is hidden only when the next
    // crossfade begins.
    if (!m_previous || m_previous->alpha() < AlphaStep) {
        m_crossfading = false;
        m_wait = HoldSeconds;
    }
}

Image* CloudsAnimation::pickOther(const Image* other)
{
    std::vector<Image*> pictures;
    for (int32_t i = 0; i < count(); ++i) {
        auto* picture = kindCast<Image>(childAt(i));
        if (picture && picture != other)
            pictures.push_back(picture);
    }
    // Must precede the distribution, whose bound size() - 1 would wrap around for an empty list.
    if (pictures.empty())
        return nullptr;
    std::uniform_int_distribution<size_t> pick(0, pictures.size() - 1);
    return pictures[pick(m_random)];
}

}
