#include "EnvironmentCheck.h"

namespace quillory {

namespace {
    constexpr ElementKind EyeSpyAnimationKind = 115;
    constexpr ElementKind EyeSpyAreaKind = 116;
    constexpr ElementKind EyeSpyClockKind = 117;
    constexpr ElementKind EyeSpyHintKind = 118;
    constexpr ElementKind EyeSpyObjectsKind = 121;
    constexpr ElementKind EyeSpyPlaylistKind = 123;
    constexpr ElementKind ContainerKind = 5;
    constexpr ElementKind LabelKind = 9;
}

// The eye spy screen: the area's child 0 is the panel, whose child 0 is the placeholder of
// the scene's objects (the picture is found through child 0 at each level); the panel holds
// the two animations (hint, then miss), the clock, the hint button, the play list's
// placeholder and the "Find these objects" label as direct children.
void EnvironmentCheck::checkEyeSpyScreen()
{
    Node* area = required(EyeSpyAreaKind, "kx:eyespyarea (the eye spy screen)");
    if (!area)
        return;
    Node* panel = area->at(0);
    if (!panel || !panel->isKindOf(ContainerKind)) {
        problem(area, "the eye spy area's child 0 must be its panel, a container");
        return;
    }
    Node* placeholder = panel->at(0);
    if (!placeholder || !placeholder->isKindOf(EyeSpyObjectsKind))
        problem(panel, "the eye spy panel's child 0 must be the kx:eyespyobjects placeholder");
    int animations = 0, clocks = 0, hints = 0, playlists = 0, labels = 0;
    for (Node* child : panel->list) {
        animations += child->isKindOf(EyeSpyAnimationKind) ? 1 : 0;
        clocks += child->isKindOf(EyeSpyClockKind) ? 1 : 0;
        hints += child->isKindOf(EyeSpyHintKind) ? 1 : 0;
        playlists += child->isKindOf(EyeSpyPlaylistKind) ? 1 : 0;
        labels += child->isKindOf(LabelKind) ? 1 : 0;
        if (child->isKindOf(EyeSpyAnimationKind) && (!child->has("framew") || !child->has("w")))
            problem(child, "an eye spy animation needs its frame size and its own w and h");
    }
    if (animations != 2)
        problem(panel, "the eye spy panel needs two kx:eyespyanimation children (hint, then miss)");
    if (clocks != 1 || hints != 1 || playlists != 1)
        problem(panel, "the eye spy panel needs one kx:eyespyclock, one kx:eyespyhint and one kx:eyespyplaylist");
    if (labels < 1)
        problem(panel, "the eye spy panel has no label for \"Find these objects to collect your\"");
}

}
