#pragma once

#include "xui/ElementClass.h"
#include "xui/Widget.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

class EyeSpyImage;
class Font;
class Label;

// One thing to find in an eye spy scene: one or more hidden objects and a name for each
// count still to be found ("Key", "2 Keys", "3 Keys"), of which it draws the one that fits
// the objects not yet gone.
class EyeSpySet : public Widget {
public:
    static constexpr ElementKind Kind = 124;
    static const ElementClass elementClass;

    EyeSpySet();
    ~EyeSpySet() override;
    bool isKindOf(ElementKind kind) const override;
    void render(Painter& painter) override;

    // Splits `list` at every comma, skipping empty parts and trimming nothing; each part
    // becomes the next name. The parts of an "objects" list are split the same way.
    static std::vector<std::string> splitList(std::string_view list);

    void setNames(const std::vector<std::string>& names);
    void setFont(Font* font);
    // Objects are kept in the order they are added; each is told that it belongs here.
    void addObject(EyeSpyImage* object);
    // Forgets the objects and tells each it belongs to no set, before the set is deleted
    // while its objects live on in the scene.
    void releaseObjects();

    int32_t nameCount() const { return static_cast<int32_t>(m_names.size()); }
    std::string name(int32_t index) const;
    const std::vector<EyeSpyImage*>& objects() const { return m_objects; }

    // The name drawn now: the one for the number of objects not yet gone; empty when the
    // list has no name for that number.
    std::string shownName() const;
    bool allFound() const;
    bool allGone() const;
    // Shows every object (update, render, events).
    void showObjects();
    // Objects stop updating and taking input but stay drawn.
    void deactivateObjects();
    // An object has flown out of the picture; once all have, the set leaves the page.
    void objectGone();

private:
    int32_t objectsLeft() const;

    std::vector<std::unique_ptr<Label>> m_names;
    std::vector<EyeSpyImage*> m_objects;
    Font* m_font { nullptr };
};

}
