/*
 * Puts an eye spy scene into the environment document and, on request, plays a click on its first
 * listed object. The scene's objects and playlist are moved into the area's panel, after which the
 * area is set up on them. The click then travels through the ordinary event and update traversals,
 * so the effect comes from the game's own widgets. The caller's `scene` pointer receives the
 * loaded document and so decides how long it lives.
 */
#include "EyeSpyPreview.h"

#include "adventure/EyeSpyArea.h"
#include "adventure/EyeSpyImage.h"
#include "adventure/EyeSpyObjects.h"
#include "adventure/EyeSpyPlaylist.h"
#include "adventure/EyeSpySet.h"
#include "platform/Surface.h"
#include "xui/Document.h"
#include "xui/EventTraversal.h"
#include "xui/Finder.h"
#include "xui/Label.h"
#include "xui/UpdateTraversal.h"
#include "xui/XuiLoader.h"

#include <string>

namespace quillory {

namespace {

    // The opaque pixel of the object's picture nearest to its middle.
    bool visibleCentre(const EyeSpyImage& object, int& x, int& y)
    {
        // Without a picture, or with one that is transparent throughout, the result is false and
        // `x` and `y` keep their values.
        const Surface* picture = object.texture();
        if (!picture)
            return false;
        int best = -1;
        for (int py = 0; py < picture->height(); ++py)
            for (int px = 0; px < picture->width(); ++px) {
                // Any alpha above zero counts as visible, so half-transparent edge pixels qualify
                // too.
                if (picture->channelAt(px, py, 3) == 0)
                    continue;
                const int dx = px - picture->width() / 2;
                const int dy = py - picture->height() / 2;
                // Compares squared distances, which order the same as real ones. On a tie the
                // pixel scanned first wins. A 10 by 10 picture at (100, 50) with a visible middle
                // gives (105, 55).
                if (best < 0 || dx * dx + dy * dy < best) {
                    best = dx * dx + dy * dy;
                    x = object.x() + px;
                    y = object.y() + py;
                }
            }
        return best >= 0;
    }

}

bool dressEyeSpyScreen(Document& environment, int sceneNumber, bool found, std::unique_ptr<Document>& scene)
{
    auto* area = Finder::findFirst<EyeSpyArea>(&environment);
    auto* panel = area ? kindCast<Container>(area->childAt(0)) : nullptr;
    if (!panel)
        return false;
    scene = loadDocument("ispy" + std::to_string(sceneNumber) + ".kxl");
    if (!scene)
        return false;
    auto* objects = Finder::findFirst<EyeSpyObjects>(scene.get());
    auto* playlist = Finder::findFirst<EyeSpyPlaylist>(scene.get());
    auto* placeholder = Finder::findFirst<EyeSpyPlaylist>(panel);
    if (!objects || !playlist || !placeholder)
        return false;
    // What loading an eye spy stage does: the scene's elements take the placeholders'
    // places (the placeholders are dropped with the preview).
    scene->remove(objects);
    // Both widgets leave the scene document before the panel takes them. The old objects are then
    // found by position, as child 0, and the old playlist by its type.
    scene->remove(playlist);
    Widget* oldObjects = panel->childAt(0);
    panel->replace(oldObjects, objects);
    panel->replace(placeholder, playlist);
    delete oldObjects;
    delete placeholder;

    area->setFlags(FlagsVisible, true);
    area->resolveParts();
    area->setPlaylist(playlist);
    // Scenes count from 1 in the file names but from 0 here, so "ispy1.kxl" becomes number 0.
    area->setSceneNumber(sceneNumber - 1);
    area->removePlayedSets();
    area->showNextPage();
    area->resetScene();
    for (Widget* child : panel->children())
        if (auto* label = kindCast<Label>(child))
            label->setCaption("Find these objects to collect your 1st clue.");

    if (found) {
        EyeSpySet* set = playlist->pageSet(0);
        int x = 0, y = 0;
        // A failure here returns false with the environment already dressed, since the swap above
        // is not undone.
        if (!set || set->objects().empty() || !visibleCentre(*set->objects()[0], x, y))
            return false;
        InputEvent press;
        press.kind = InputPointerDown;
        press.code = 1;
        press.x = static_cast<uint16_t>(x);
        press.y = static_cast<uint16_t>(y);
        EventTraversal(press).run(&environment);
        // Three tenths of a second on: the burst at its fourth frame, the object still waiting.
        for (int i = 0; i < 9; ++i)
            UpdateTraversal(0.033f).run(&environment);
    }
    return true;
}

}
