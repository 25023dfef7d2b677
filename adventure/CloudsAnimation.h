#pragma once

#include "xui/Container.h"
#include "xui/ElementClass.h"

#include <random>

namespace quillory {

class Image;

// The main menu's sky: its children are pictures of clouds, of which one shows at a time.
// The first fades in slowly; after a while another, chosen at random, crossfades over it.
class CloudsAnimation : public Container {
public:
    static constexpr ElementKind Kind = 107;
    static const ElementClass elementClass;
    // The alpha change per frame and the time each picture stays alone.
    static constexpr float AlphaStep = 0.008f;
    static constexpr float HoldSeconds = 8.0f;

    CloudsAnimation();
    bool isKindOf(ElementKind kind) const override;
    void update(float dt) override;
    float stillFor() const override;

    bool starting() const { return m_starting; }
    bool crossfading() const { return m_crossfading; }
    float waitSeconds() const { return m_wait; }
    Image* current() const { return m_current; }
    Image* previous() const { return m_previous; }

private:
    void start();
    void beginCrossfade();
    void crossfade();
    // A child picture at random, other than `other`; null without pictures.
    Image* pickOther(const Image* other);

    bool m_starting { true };
    bool m_started { false };
    Image* m_current { nullptr };
    Image* m_previous { nullptr };
    float m_wait { 0.0f };
    bool m_crossfading { false };
    std::mt19937 m_random;
};

}
