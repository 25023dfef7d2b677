#pragma once

#include "platform/Surface.h"
#include "xui/AttributeList.h"
#include "xui/Element.h"
#include "xui/IdRegistry.h"
#include "xui/ValueParsers.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quillory {

class Widget;

// What one factory remembers for the length of one load.
struct LoadState {
    // The core set's current cursor, font and music player: a "cursorshape", "kern" or
    // "musictrack" attaches to the closest one before it in the document.
    Element* cursor { nullptr };
    Element* font { nullptr };
    Element* musicPlayer { nullptr };
    // Free slots for game sets that wire an element to one read before it (the last menu
    // button for the panel that follows it, say), keyed by a kind.
    std::unordered_map<ElementKind, Element*> remembered;

    void rememberLast(ElementKind key, Element* element) { remembered[key] = element; }
    Element* lastRemembered(ElementKind key) const
    {
        auto found = remembered.find(key);
        return found == remembered.end() ? nullptr : found->second;
    }
};

// Everything an attribute set needs while one start tag is applied.
class AttributeContext {
public:
    AttributeContext(Element* parentElement, Element& appliedElement, const AttributeList& tagAttributes,
        IdRegistry& idRegistry, LoadState& loadState)
        : parent(parentElement)
        , element(appliedElement)
        , attributes(tagAttributes)
        , registry(idRegistry)
        , state(loadState)
    {
    }

    bool has(std::string_view name) const { return attributes.has(name); }
    std::string_view value(std::string_view name, std::string_view fallback = {}) const
    {
        return attributes.get(name, fallback);
    }
    std::string text(std::string_view name, std::string_view fallback = {}) const
    {
        return std::string(attributes.get(name, fallback));
    }
    int32_t integer(std::string_view name) const { return parseInteger(attributes.get(name)); }
    // A position, size, offset or spacing: an integer within plus or minus CoordinateLimit.
    int32_t coordinate(std::string_view name) const { return parseCoordinate(attributes.get(name)); }
    // A missing attribute gives `fallback`; one that cannot be read gives 0.
    float number(std::string_view name, float fallback = 0.0f) const
    {
        return has(name) ? parseFloat(attributes.get(name)) : fallback;
    }
    bool boolean(std::string_view name) const { return parseBoolean(attributes.get(name)); }
    Rgba colour(std::string_view name) const { return parseColour(attributes.get(name)); }
    int32_t keyword(std::string_view name, std::initializer_list<const char*> words) const
    {
        return parseKeyword(attributes.get(name), words);
    }

    // References by id to elements read earlier; null when missing or of another kind.
    Element* referenceOfKind(std::string_view name, ElementKind kind) const
    {
        return registry.find(attributes.get(name), kind);
    }
    template <class T>
    T* reference(std::string_view name) const
    {
        return registry.findAs<T>(attributes.get(name));
    }
    Surface* texture(std::string_view name) const
    {
        return static_cast<Surface*>(referenceOfKind(name, ReferenceKind::Texture));
    }

    Element* const parent;
    Element& element;
    const AttributeList& attributes;
    IdRegistry& registry;
    LoadState& state;
};

// The automatic size of textured widgets (buttons, check boxes, images, sliders): when "w"
// or "h" is missing, that component becomes the largest width or height among `textures`
// (unset ones are skipped; none gives 0). Called at the end of the class's attribute set.
void applyAutomaticSize(AttributeContext& attributes, Widget& widget, std::initializer_list<const Surface*> textures);

}
