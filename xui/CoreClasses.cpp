#include "xui/AudioStream.h"
#include "xui/Button.h"
#include "xui/CheckBox.h"
#include "xui/Container.h"
#include "xui/Cursor.h"
#include "xui/Document.h"
#include "xui/ElementClass.h"
#include "xui/Frame.h"
#include "xui/Group.h"
#include "xui/Image.h"
#include "xui/Kern.h"
#include "xui/Label.h"
#include "xui/MusicPlayer.h"
#include "xui/MusicTrack.h"
#include "xui/ResourceClasses.h"
#include "xui/Sfx.h"
#include "xui/Slider.h"

// The element classes of unprefixed tags. Each entry is defined next to its class (see
// xui/ElementClass.h); add one line in your section. The order of the lines does not
// matter: the attribute sets run in their fixed kind order.

namespace quillory {

namespace {

    const ElementClass DocumentClass { "", "xui", Document::Kind, createElement<Document> };
    const ElementClass ContainerClass { "", "container", Container::Kind, createElement<Container> };
    const ElementClass GroupClass { "", "group", Group::Kind, createElement<Group> };
    // "kx:clock" is the game's clock; the plain tag is known but creates nothing.
    const ElementClass ClockTag { "", "clock", 0 };

}

const std::vector<const ElementClass*>& coreElementClasses()
{
    static const std::vector<const ElementClass*> classes {
        // The framework's tree classes.
        &DocumentClass,
        &ContainerClass,
        &GroupClass,
        &ClockTag,

        // Textures, fonts, kerning and cursors.
        &TextureClass,
        &FontClass,
        &Kern::elementClass,
        &Cursor::elementClass,
        &CursorShape::elementClass,

        // End of textures, fonts, kerning and cursors.

        // Widgets: button, checkbox, frame, image, label, slider.
        &Button::elementClass,
        &CheckBox::elementClass,
        &Frame::elementClass,
        &Image::elementClass,
        &Label::elementClass,
        &Slider::elementClass,

        // End of widgets.

        // Sound and music: audiostream, sfx, musicplayer, musictrack.
        &AudioStream::elementClass,
        &Sfx::elementClass,
        &MusicPlayer::elementClass,
        &MusicTrack::elementClass,

        // End of sound and music.
    };
    return classes;
}

}
