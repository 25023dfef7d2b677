#pragma once

#include "xui/Container.h"
#include "xui/ElementClass.h"

#include <memory>
#include <vector>

namespace quillory {

// What one eye spy scene brings along: its widgets (the scene container with the picture,
// the hidden objects and the found effect) as children, and the textures, fonts and sounds
// declared inside it as resources of its own, deleted with it when the scene is left.
class EyeSpyObjects : public Container {
public:
    static constexpr ElementKind Kind = 121;
    static const ElementClass elementClass;

    EyeSpyObjects();
    ~EyeSpyObjects() override;
    bool isKindOf(ElementKind kind) const override;

    // Takes ownership of an element that is not a widget.
    void adopt(std::unique_ptr<Element> element);
    const std::vector<std::unique_ptr<Element>>& resources() const { return m_resources; }

private:
    std::vector<std::unique_ptr<Element>> m_resources;
};

}
