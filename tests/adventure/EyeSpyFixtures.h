#pragma once

// A small eye spy screen built in code: an area with its panel, the scene's objects
// element, the scene container with a 400 x 300 picture, the hidden objects and the found
// effect, and in the panel the hint animation, the miss effect, the clock, the hint button
// and the play list. Every object is 20 x 20 and opaque except its top-left 5 x 5 corner.

#include "adventure/EyeSpyAnimation.h"
#include "adventure/EyeSpyArea.h"
#include "adventure/EyeSpyClock.h"
#include "adventure/EyeSpyHint.h"
#include "adventure/EyeSpyHost.h"
#include "adventure/EyeSpyImage.h"
#include "adventure/EyeSpyObjects.h"
#include "adventure/EyeSpyPlaylist.h"
#include "adventure/EyeSpySet.h"
#include "xui/UpdateTraversal.h"
#include "xui/WidgetFixtures.h"

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

namespace quillory::testing {

// Counts what the area asks of its host.
struct EyeSpyRecordingHost : EyeSpyHost {
    int idleNotices = 0;
    std::vector<int> commands;
    void onEyeSpyIdle() override { ++idleNotices; }
    void executeFaderCommand(int command) override { commands.push_back(command); }
};

// The opaque pixel of the object's picture nearest to its middle, in the pixels of the scene
// that holds it: where a player's press finds the object.
inline bool visibleCentre(const EyeSpyImage& object, int& x, int& y)
{
    const Surface* picture = object.texture();
    if (!picture)
        return false;
    const int cx = picture->width() / 2;
    const int cy = picture->height() / 2;
    int best = -1;
    for (int py = 0; py < picture->height(); ++py) {
        for (int px = 0; px < picture->width(); ++px) {
            if (picture->channelAt(px, py, 3) == 0)
                continue;
            const int distance = (px - cx) * (px - cx) + (py - cy) * (py - cy);
            if (best < 0 || distance < best) {
                best = distance;
                x = object.x() + px;
                y = object.y() + py;
            }
        }
    }
    return best >= 0;
}

inline std::unique_ptr<Surface> objectPicture()
{
    auto surface = solidSurface(20, 20, 200, 120, 40, 255);
    SDL_Rect corner { 0, 0, 5, 5 };
    SDL_FillRect(surface->surface(), &corner, SDL_MapRGBA(surface->surface()->format, 0, 0, 0, 0));
    return surface;
}

// Three frames of 10 x 10.
inline std::unique_ptr<Surface> effectSheet()
{
    return solidSurface(30, 10, 255, 255, 255, 255);
}

struct EyeSpyScene {
    // The pictures outlive the elements that draw them.
    std::unique_ptr<Surface> pictureTexture = solidSurface(400, 300, 30, 60, 90, 255);
    std::unique_ptr<Surface> objectTexture = objectPicture();
    std::unique_ptr<Surface> effectTexture = effectSheet();
    EyeSpyRecordingHost host;
    std::unique_ptr<EyeSpyArea> area = std::make_unique<EyeSpyArea>();
    Container* panel = new Container();
    EyeSpyObjects* objectsElement = new EyeSpyObjects();
    Container* scene = new Container();
    Image* picture = new Image();
    EyeSpyAnimation* foundEffect = new EyeSpyAnimation();
    EyeSpyAnimation* hintAnimation = new EyeSpyAnimation();
    EyeSpyAnimation* missEffect = new EyeSpyAnimation();
    EyeSpyClock* clock = new EyeSpyClock();
    EyeSpyHint* hintButton = new EyeSpyHint();
    EyeSpyPlaylist* playlist = new EyeSpyPlaylist();

    EyeSpyScene()
    {
        for (Container* c : { static_cast<Container*>(area.get()), panel, static_cast<Container*>(objectsElement),
                 scene, static_cast<Container*>(playlist) }) {
            c->setAutoBounds(false, false, false, false);
            c->setRect(0, 0, 800, 600, Notify::No);
        }
        area->add(panel);
        panel->add(objectsElement);
        objectsElement->add(scene);
        picture->setTexture(pictureTexture.get());
        picture->setRect(0, 0, 400, 300, Notify::No);
        scene->add(picture);
        for (EyeSpyAnimation* effect : { foundEffect, hintAnimation, missEffect }) {
            effect->setTexture(effectTexture.get());
            effect->setFrameSize(10, 10);
            effect->setRect(0, 0, 10, 10, Notify::No);
            effect->clearFlags(FlagsVisible);
        }
        scene->add(foundEffect);
        panel->add(hintAnimation);
        panel->add(missEffect);
        panel->add(clock);
        panel->add(hintButton);
        panel->add(playlist);
        area->setApplication(&host);
    }

    // An object at (x, y), hidden as the scene documents write them.
    EyeSpyImage* addObject(int x, int y)
    {
        auto* object = new EyeSpyImage();
        object->setTexture(objectTexture.get());
        object->setRect(x, y, 20, 20, Notify::No);
        object->clearFlags(FlagsVisible);
        scene->add(object);
        return object;
    }

    // A set of `objects` with the names given, 100 pixels wide.
    EyeSpySet* addSet(const std::vector<EyeSpyImage*>& objects, const std::vector<std::string>& names)
    {
        auto* set = new EyeSpySet();
        set->setRect(0, 540, 100, 40, Notify::No);
        set->setNames(names);
        for (EyeSpyImage* object : objects)
            set->addObject(object);
        set->clearFlags(FlagsVisible);
        playlist->add(set);
        return set;
    }

    // The visit as the Application starts it.
    void start()
    {
        area->setPlaylist(playlist);
        area->removePlayedSets();
        area->showNextPage();
        area->resetScene();
    }

    void frames(int count, float dt = 0.033f)
    {
        for (int i = 0; i < count; ++i)
            UpdateTraversal(dt).run(area.get());
    }

    bool click(int x, int y, uint8_t button = 1) { return area->handleEvent(press(x, y, button)); }
};

}
