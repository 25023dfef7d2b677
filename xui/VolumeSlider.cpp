/*
 * Passes slider movement straight to the linked application as a volume preview, choosing music or
 * sound by the stored kind. Without an application a change is ignored.
 */
#include "xui/VolumeSlider.h"

#include "xui/ApplicationLink.h"
#include "xui/AttributeContext.h"

namespace quillory {

VolumeSlider::VolumeSlider()
    : Slider(Kind)
{
}

bool VolumeSlider::isKindOf(ElementKind kind) const
{
    return kind == Kind || Slider::isKindOf(kind);
}

void VolumeSlider::onValueChanged()
{
    if (!m_application)
        return;
    if (m_volumeKind == static_cast<int>(VolumeKind::Music)) {
        m_application->previewMusicVolume(value());
        return;
    }
    // Each kind except 1 ends here and is stored as 2, so the initial 0 becomes 2.
    m_volumeKind = static_cast<int>(VolumeKind::Sound);
    m_application->previewSoundVolume(value());
}

namespace {

// The slider set of the core tag has been applied already.
void applyVolumeSliderAttributes(AttributeContext& a)
{
    static_cast<VolumeSlider&>(a.element).setVolumeKind(a.integer("typevalue"));
}

}

const ElementClass VolumeSlider::elementClass { "kx", "slider", VolumeSlider::Kind, createElement<VolumeSlider>,
    applyVolumeSliderAttributes };

}
