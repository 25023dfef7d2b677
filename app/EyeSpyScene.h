#pragma once

#include "xui/Document.h"

#include <cstdint>
#include <memory>
#include <string>

namespace quillory {

class EyeSpyArea;
class EyeSpyPlaylist;
class Widget;

// The eye spy scene being played. While it is loaded, its objects element and its play
// list stand in the eye spy panel in the places of the environment's two placeholders,
// which wait here; unloading puts the placeholders back and destroys the scene with
// everything it brought, so that each element is destroyed by the tree that made it and
// the area keeps no reference into a scene that is gone.
class EyeSpyScene {
public:
    EyeSpyScene() = default;
    ~EyeSpyScene() { unload(); }
    EyeSpyScene(const EyeSpyScene&) = delete;
    EyeSpyScene& operator=(const EyeSpyScene&) = delete;

    // Loads the scene document `name` from the data pack, swaps its objects and play list
    // into `area`'s panel in the places of the placeholders and tells the area its play
    // list and scene number. False, with nothing loaded, when the document is missing or
    // broken. A document without objects or without a play list leaves that placeholder.
    bool load(EyeSpyArea& area, const std::string& name, int32_t sceneNumber);
    // Puts the placeholders back and destroys the scene; nothing when none is loaded.
    void unload();

    bool loaded() const { return m_document != nullptr; }
    const std::string& name() const { return m_name; }

private:
    // One placeholder of the panel and what took its place.
    struct Swap {
        Widget* loaded { nullptr };
        std::unique_ptr<Widget> placeholder;
    };

    // Takes `loaded` out of the scene document and puts it where `placeholder` stands.
    static Swap swapIn(Widget* placeholder, Widget* loaded);
    static void swapOut(Swap& swap);
    // What of the scene lies outside its own elements goes back: objects still in flight
    // return to their container, and running copies of the scene's found effect stop.
    void recallFromArea();

    std::unique_ptr<Document> m_document;
    EyeSpyArea* m_area { nullptr };
    Swap m_objects;
    Swap m_playlist;
    std::string m_name;
};

}
