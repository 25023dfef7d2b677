#pragma once

#include "xui/ElementClass.h"
#include "xui/Slider.h"

namespace quillory {

class ApplicationLink;

// Which volume a volume slider previews.
enum class VolumeKind : int {
    Music = 1,
    Sound = 2,
};

// The options dialog's volume slider: while it is dragged the Application passes its value
// to the audio library at once, without storing it as the option.
class VolumeSlider : public Slider {
public:
    static constexpr ElementKind Kind = 156;
    static const ElementClass elementClass;

    VolumeSlider();
    bool isKindOf(ElementKind kind) const override;
    void onValueChanged() override;

    // Handed over when the Application prepares the options dialog; none until then.
    void setApplication(ApplicationLink* application) { m_application = application; }
    ApplicationLink* application() const { return m_application; }
    // The "typevalue" attribute: 1 music, any other value the sound effects.
    void setVolumeKind(int kind) { m_volumeKind = kind; }
    int volumeKind() const { return m_volumeKind; }

private:
    ApplicationLink* m_application { nullptr };
    int m_volumeKind { 0 };
};

}
