/*
 * Ties a group of hidden objects to the names shown for them. The number of objects not yet gone
 * picks the name, so the text changes as objects finish their flight. Each flight's end arrives
 * through objectGone, which redraws the set and, after the last one, hides it and reports to the
 * playlist. Objects are referred to but not owned; the name labels are owned.
 */
#include "adventure/EyeSpySet.h"

#include "adventure/EyeSpyImage.h"
#include "adventure/EyeSpyPlaylist.h"
#include "platform/Font.h"
#include "platform/Painter.h"
#include "xui/AttributeContext.h"
#include "xui/Label.h"

namespace quillory {

EyeSpySet::EyeSpySet()
    : Widget(Kind)
{
}

EyeSpySet::~EyeSpySet() = default;

bool EyeSpySet::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

std::vector<std::string> EyeSpySet::splitList(std::string_view list)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty parts are dropped but spaces are kept: "a,,b" gives "a" and "b", and an empty list
    // gives no parts. After the last part, start lies past the end and stops the loop.
    while (start <= list.size()) {
        size_t comma = list.find(',', start);
        if (comma == std::string_view::npos)
            comma = list.size();
        if (comma > start)
            parts.emplace_back(list.substr(start, comma - start));
        start = comma + 1;
    }
    return parts;
}

void EyeSpySet::setNames(const std::vector<std::string>& names)
{
    m_names.clear();
    for (const std::string& text : names) {
        auto label = std::make_unique<Label>();
        label->setCaption(text);
        // New labels take the current font, and setFont updates existing ones, so names and font
        // can be set in either order.
        label->setFont(m_font);
        label->setHorizontalAlignment(static_cast<int>(TextAlign::Centre));
        label->setVerticalAlignment(static_cast<int>(TextVAlign::Middle));
        m_names.push_back(std::move(label));
    }
    invalidateSelf();
}

void EyeSpySet::setFont(Font* font)
{
    m_font = font;
    for (auto& label : m_names)
        label->setFont(font);
    invalidateSelf();
}

void EyeSpySet::addObject(EyeSpyImage* object)
{
    if (!object)
        return;
    m_objects.push_back(object);
    // An object holds one owner, so when two sets list it, the later one gets its report.
    object->setOwnerSet(this);
}

void EyeSpySet::releaseObjects()
{
    for (EyeSpyImage* object : m_objects) {
        // An object since claimed by another set keeps that owner.
        if (object->ownerSet() == this)
            object->setOwnerSet(nullptr);
    }
    m_objects.clear();
}

std::string EyeSpySet::name(int32_t index) const
{
    if (index < 0 || index >= nameCount())
        return {};
    return m_names[static_cast<size_t>(index)]->caption();
}

int32_t EyeSpySet::objectsLeft() const
{
    int32_t left = 0;
    for (const EyeSpyImage* object : m_objects) {
        // Counts gone, not found: an object still waiting or flying is left, so the name does not
        // change at the press itself.
        if (!object->isGone())
            ++left;
    }
    return left;
}

std::string EyeSpySet::shownName() const
{
    // Names are used from the back: with three objects the first shown is names[2], and after one
    // has gone, names[1]. With none left the index is -1 and the result is empty.
    return name(objectsLeft() - 1);
}

bool EyeSpySet::allFound() const
{
    // A set without objects passes this test.
    for (const EyeSpyImage* object : m_objects) {
        if (!object->isFound())
            return false;
    }
    return true;
}

bool EyeSpySet::allGone() const
{
    return objectsLeft() == 0;
}

void EyeSpySet::showObjects()
{
    for (EyeSpyImage* object : m_objects)
        object->setFlags(FlagsVisible, true);
}

void EyeSpySet::deactivateObjects()
{
    // The render flag is not cleared here, so objects of a retired page can remain in the picture
    // without being updated or taking events.
    for (EyeSpyImage* object : m_objects)
        object->clearFlags(FlagUpdate | FlagEvents);
}

void EyeSpySet::objectGone()
{
    // A set without objects never completes: it is not "all gone" before it had any.
    auto* playlist = kindCast<EyeSpyPlaylist>(parent());
    if (playlist && !m_objects.empty() && allGone()) {
        // Hidden before setDone, which takes the set off the page; nextPage hides just the sets
        // still on it.
        clearFlags(FlagsVisible);
        playlist->setDone(this);
    }
    invalidateSelf();
}

void EyeSpySet::render(Painter& painter)
{
    const int32_t index = objectsLeft() - 1;
    if (index < 0 || index >= nameCount())
        return;
    Label& label = *m_names[static_cast<size_t>(index)];
    // The rectangle is copied at each draw because the playlist moves the set when laying out a
    // page.
    label.setRect(rect(), Notify::Yes);
    // The label belongs to no document; the painter's clip already limits it to the area
    // being redrawn for the set.
    label.render(painter);
}

namespace {

void applyEyeSpySetAttributes(AttributeContext& a)
{
    auto& set = static_cast<EyeSpySet&>(a.element);
    if (a.has("itemnamelist"))
        set.setNames(EyeSpySet::splitList(a.value("itemnamelist")));
    if (a.has("font"))
        set.setFont(a.reference<Font>("font"));
    // Looking up by kind is what makes the cast valid; addObject skips a null result.
    for (const std::string& id : EyeSpySet::splitList(a.value("objects")))
        set.addObject(static_cast<EyeSpyImage*>(a.registry.find(id, EyeSpyImage::Kind)));
}

}

const ElementClass EyeSpySet::elementClass { "kx", "eyespyset", EyeSpySet::Kind, createElement<EyeSpySet>,
    applyEyeSpySetAttributes };

}
