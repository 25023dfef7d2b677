#pragma once

#include "player/GameOptions.h"

namespace quillory {

class ApplicationLink;
class CheckBox;
class Dialog;
class VolumeSlider;

// The controls of an options dialog: among its content's children, in order, the first three
// check boxes (full screen, automatic hints, hardware acceleration) and the first two
// sliders (music, sound). Any of them may be missing in a document; they stay null then.
class OptionsDialog {
public:
    // What applying the dialog changed that the shell carries out at its next frame.
    struct Applied {
        bool fullScreenChanged { false };
        bool hardwareAccelerationChanged { false };
    };

    explicit OptionsDialog(Dialog* dialog);

    // Sets the controls from `options`; the sliders get `owner` so that dragging one plays
    // the new volume at once.
    void fill(const GameOptions& options, ApplicationLink* owner);
    // Takes the controls' values into `options`.
    Applied apply(GameOptions& options) const;

    CheckBox* fullScreenBox() const { return m_boxes[0]; }
    CheckBox* autoHintsBox() const { return m_boxes[1]; }
    CheckBox* hardwareBox() const { return m_boxes[2]; }
    VolumeSlider* musicSlider() const { return m_sliders[0]; }
    VolumeSlider* soundSlider() const { return m_sliders[1]; }

private:
    CheckBox* m_boxes[3] {};
    VolumeSlider* m_sliders[2] {};
};

}
