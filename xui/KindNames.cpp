/*
 * Turns an element kind into readable text by searching a fixed table. The names are string
 * literals, so a returned pointer stays valid for the whole run and must not be freed.
 */
#include "xui/KindNames.h"

namespace quillory {

namespace {

    // The kinds are written as plain numbers and not taken from the classes, so an entry must be
    // changed by hand together with its class's Kind constant: 9 matches Label, 126 ImageFader and
    // 136 ListBox.
    struct KindName {
        ElementKind kind;
        const char* name;
    };

    // Kinds missing here (including the abstract widget) show as "unknown".
    constexpr KindName KindNames[] = {
        { 3, "button" }, { 4, "checkbox" }, { 5, "container" }, { 7, "frame" }, { 8, "image" },
        { 9, "label" }, { 10, "slider" }, { 11, "cursor" }, { 12, "cursor shape" }, { 13, "group" },
        { 14, "document" }, { 16, "resource" }, { 18, "font" }, { 21, "sfx" }, { 22, "texture" },
        { 101, "cardset" }, { 102, "card" }, { 103, "all button" }, { 104, "card board" },
        { 105, "card pile" }, { 106, "clock" }, { 109, "collected clue dialog" },
        { 110, "done button" }, { 111, "edit box" }, { 112, "enter button" },
        { 113, "environment" }, { 114, "environments" }, { 115, "eye spy animation" },
        { 116, "eye spy area" }, { 117, "eye spy clock" }, { 118, "eye spy hint" },
        { 119, "eye spy image" }, { 120, "eye spy main menu button" }, { 122, "eye spy ok" },
        { 123, "eye spy playlist" }, { 124, "eye spy set" }, { 125, "hint button" },
        { 126, "image fader" }, { 127, "instructions done button" },
        { 128, "instructions button" }, { 131, "leave dialog" }, { 132, "leave eye spy" },
        { 133, "level area" }, { 134, "level completed dialog" }, { 135, "level number label" },
        { 136, "list box" }, { 137, "main menu" }, { 138, "main menu button" }, { 139, "map" },
        { 140, "map main menu button" }, { 141, "map play button" },
        { 142, "matches available label" }, { 143, "menu button" }, { 144, "ok button" },
        { 145, "options button" }, { 146, "pause button" }, { 149, "player on list" },
        { 150, "player profile" }, { 151, "quit button" }, { 153, "resume game button" },
        { 155, "score" }, { 159, "shuffle button" }, { 160, "undo box" }, { 161, "undo button" },
        { 162, "unpause hot spot" },
    };

}

// Never returns null, so the result can be printed without a check. Kind 15, used by Kern, has no
// entry and therefore gives "unknown".
const char* kindDisplayName(ElementKind kind)
{
    // The scan stops at the first match, so the order of the entries does not matter as long as no
    // kind is listed twice.
    for (const KindName& entry : KindNames) {
        if (entry.kind == kind)
            return entry.name;
    }
    return "unknown";
}

}
