/*
 * Carries option values between a GameOptions and the controls of a dialog. The constructor finds
 * the controls once and keeps plain pointers, so the dialog's content must outlive this object;
 * fill() then writes the options into them and apply() reads them back.
 */
#include "player/OptionsDialog.h"

#include "xui/CheckBox.h"
#include "xui/Container.h"
#include "xui/Dialog.h"
#include "xui/VolumeSlider.h"

namespace quillory {

OptionsDialog::OptionsDialog(Dialog* dialog)
{
    auto* content = kindCast<Container>(dialog ? dialog->content() : nullptr);
    if (!content)
        return;
    int boxes = 0;
    int sliders = 0;
    for (Widget* child : content->children()) {
        auto* box = kindCast<CheckBox>(child);
        auto* slider = kindCast<VolumeSlider>(child);
        // Position among the controls of the same type decides the meaning, so other children in
        // between do no harm, but swapping two check boxes in the document swaps their options.
        if (boxes < 3 && box)
            m_boxes[boxes++] = box;
        else if (sliders < 2 && slider)
            m_sliders[sliders++] = slider;
    }
}

void OptionsDialog::fill(const GameOptions& options, ApplicationLink* owner)
{
    // Same order as m_sliders, as `states` below follows m_boxes.
    const int volumes[2] = { options.musicVolume, options.soundVolume };
    for (int i = 0; i < 2; ++i) {
        if (!m_sliders[i])
            continue;
        m_sliders[i]->setApplication(owner);
        m_sliders[i]->setValue(volumes[i]);
    }
    const bool states[3] = { options.fullScreen, options.autoHints, options.hardwareAcceleration };
    for (int i = 0; i < 3; ++i) {
        if (m_boxes[i])
            m_boxes[i]->setState(states[i] ? CheckBox::On : CheckBox::Off);
    }
}

OptionsDialog::Applied OptionsDialog::apply(GameOptions& options) const
{
    // A missing control leaves both its option and its changed flag as they were.
    Applied applied;
    if (m_sliders[0])
        options.musicVolume = m_sliders[0]->value();
    if (m_sliders[1])
        options.soundVolume = m_sliders[1]->value();
    if (m_boxes[0]) {
        const bool on = m_boxes[0]->state() == CheckBox::On;
        // Compared before the option is overwritten: a box that is on while the option is false
        // reports a change, and a second apply() with the same options does not.
        applied.fullScreenChanged = on != options.fullScreen;
        options.fullScreen = on;
    }
    if (m_boxes[1])
        options.autoHints = m_boxes[1]->state() == CheckBox::On;
    if (m_boxes[2]) {
        const bool on = m_boxes[2]->state() == CheckBox::On;
        applied.hardwareAccelerationChanged = on != options.hardwareAcceleration;
        options.hardwareAcceleration = on;
    }
    return applied;
}

}
