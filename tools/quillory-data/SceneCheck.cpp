#include "SceneCheck.h"

#include "adventure/EyeSpyAnimation.h"
#include "adventure/EyeSpyImage.h"
#include "adventure/EyeSpyObjects.h"
#include "adventure/EyeSpyPlaylist.h"
#include "adventure/EyeSpySet.h"
#include "platform/Surface.h"
#include "xui/Document.h"
#include "xui/Finder.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace quillory {

namespace {

    Container* containerAt(Container* container, int32_t index)
    {
        Widget* child = container ? container->childAt(index) : nullptr;
        return kindCast<Container>(child);
    }

    // Any alpha above 0 counts as one full pixel, so faint edge pixels weigh as much as solid
    // ones.
    int opaquePixels(const Surface& picture)
    {
        int opaque = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                opaque += picture.channelAt(x, y, 3) > 0 ? 1 : 0;
        return opaque;
    }

}

SceneCheck::SceneCheck(CheckReport& report, std::string document, const DocumentModel& model, Document& loaded)
    : m_report(report)
    , m_document(std::move(document))
    , m_model(model)
    , m_loaded(loaded)
{
}

void SceneCheck::problem(int line, const std::string& text)
{
    m_report.add(m_document, line, text);
}

// Gives the line of the first element with this id, or 0 when there is none, which still lets the
// problem be reported.
int SceneCheck::lineOf(const std::string& id) const
{
    for (const auto& node : m_model.nodes())
        if (node->attribute("id") == id)
            return node->line;
    return 0;
}

void SceneCheck::run()
{
    auto* objects = Finder::findFirst<EyeSpyObjects>(&m_loaded);
    auto* playlist = Finder::findFirst<EyeSpyPlaylist>(&m_loaded);
    if (!objects || !playlist) {
        problem(0, "a scene needs one kx:eyespyobjects and one kx:eyespyplaylist");
        return;
    }
    Container* scene = containerAt(objects, 0);
    auto* picture = scene ? kindCast<Image>(scene->childAt(0)) : nullptr;
    if (!picture) {
        problem(0, "child 0 of the objects element must be the scene container, and its child 0 the picture");
        return;
    }
    if (objects->x() != 0 || objects->y() != 0 || scene->x() != 0 || scene->y() != 0)
        problem(0, "the objects element and the scene container must sit at (0, 0): presses are compared as they are");
    if (!picture->texture() || picture->texture()->width() <= 0)
        problem(0, "the scene picture has no texture");
    const Rect pictureRect = picture->rect();

    // The found effect: an animation in the scene container with more than one frame, or
    // the scene-finished notice could wait for it for good.
    EyeSpyAnimation* foundEffect = nullptr;
    // The first animation among the direct children is taken; once it is set, later ones are
    // passed over.
    for (Widget* child : scene->children())
        if (!foundEffect)
            foundEffect = kindCast<EyeSpyAnimation>(child);
    if (!foundEffect)
        problem(0, "the scene container has no kx:eyespyanimation for the found effect");
    else if (foundEffect->frameCount() < 2)
        problem(0, "the found effect has fewer than two frames and would never end");

    std::vector<EyeSpySet*> sets;
    for (Widget* child : playlist->children())
        if (auto* set = kindCast<EyeSpySet>(child))
            sets.push_back(set);
    if (static_cast<int>(sets.size()) < LeastSets)
        problem(0, "the play list has " + std::to_string(sets.size()) + " sets; four visits of six need "
                + std::to_string(LeastSets));

    // Pairs the images by position: the size of the map is the index of the next one. With two
    // images entered it asks the loaded document for index 2 and stores the id of the third image
    // node under that pointer. This relies on both views listing the images in the same order.
    std::map<const EyeSpyImage*, std::string> idOf;
    for (const auto& node : m_model.nodes())
        if (node->isKindOf(EyeSpyImage::Kind))
            idOf[Finder::findNth<EyeSpyImage>(&m_loaded, static_cast<int32_t>(idOf.size()))] = node->attribute("id");

    // Both collect across all sets: names finds a repeated set name, and all holds the objects for
    // the tests that compare them with each other.
    std::set<std::string> names;
    std::vector<const EyeSpyImage*> all;
    for (EyeSpySet* set : sets) {
        const std::string shown = set->shownName();
        if (set->objects().empty())
            problem(0, "the set \"" + shown + "\" lists no eye spy object and could never be completed");
        if (set->nameCount() != static_cast<int32_t>(set->objects().size()))
            problem(0, "the set \"" + shown + "\" has " + std::to_string(set->nameCount()) + " names for "
                    + std::to_string(set->objects().size()) + " objects");
        if (!names.insert(shown).second)
            problem(0, "two sets are called \"" + shown + "\": finding one would drop both from later visits");
        for (const EyeSpyImage* object : set->objects()) {
            // An object without an entry in the map appears as "?" in the messages.
            const std::string id = idOf.count(object) ? idOf[object] : std::string("?");
            const int line = lineOf(id);
            const Surface* texture = object->texture();
            if (!texture || texture->width() <= 0) {
                problem(line, "the object " + id + " has no picture");
                // Without a picture there are no pixels to count. The object is also left out of
                // all, so it takes no part in the overlap test.
                continue;
            }
            // A count equal to the area means no pixel is fully transparent: a 20 by 10 picture
            // with 200 counted pixels is reported.
            const int opaque = opaquePixels(*texture);
            if (opaque == texture->width() * texture->height())
                problem(line, "the object " + id + " has no transparent pixels: its picture needs alpha");
            if (!pictureRect.contains(object->rect()))
                problem(line, "the object " + id + " lies outside the scene picture");
            // Read from the model through the id. An object whose id matches no element gives an
            // empty string and is reported as lacking the number.
            const std::string drawn = [&] {
                for (const auto& node : m_model.nodes())
                    if (node->attribute("id") == id)
                        return node->attribute("drawnpixels");
                return std::string();
            }();
            // The share is measured against the object as first drawn, not against its picture's
            // area. With drawnpixels 400 the bound is 0.5 * 400 = 200, so 199 opaque pixels are
            // reported and 200 pass.
            if (drawn.empty())
                problem(line, "the object " + id + " does not say how many pixels it was drawn with (drawnpixels)");
            else if (opaque < LeastVisibleShare * std::stoi(drawn))
                problem(line, "less than half of the object " + id + " is visible");
            // Compared by pointer and before the object is added, or each object would find
            // itself.
            if (std::find(all.begin(), all.end(), object) != all.end())
                problem(line, "the object " + id + " belongs to two sets");
            all.push_back(object);
        }
    }

    // Any two sets can share a page: no two objects may overlap beyond the margin.
    for (size_t i = 0; i < all.size(); ++i) {
        // Starting at i + 1 visits each pair once and never compares an object with itself.
        for (size_t j = i + 1; j < all.size(); ++j) {
            const Rect& a = all[i]->rect();
            const Rect& b = all[j]->rect();
            // The nearer right edge minus the farther left edge; zero or less means the two are
            // apart. An object from 10 to 30 and one that starts at 27 and ends beyond 30 give 30
            // - 27 = 3, which is over the margin of 2.
            const int overlapW = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
            const int overlapH = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            // Both directions must exceed the margin, so a long shared strip only 2 pixels deep is
            // accepted.
            if (overlapW > OverlapMargin && overlapH > OverlapMargin)
                problem(lineOf(idOf[all[j]]), "the objects " + idOf[all[i]] + " and " + idOf[all[j]] + " overlap");
        }
    }

    // The widest page: the six widest sets side by side.
    std::vector<int32_t> widths;
    for (EyeSpySet* set : sets)
        widths.push_back(set->width());
    // Sorting through reverse iterators puts the largest width first.
    std::sort(widths.rbegin(), widths.rend());
    int32_t widest = 0;
    // With fewer sets than a page holds, the sum takes those there are. If this sum fits the row,
    // the widths of any other choice of sets fit too.
    for (size_t i = 0; i < widths.size() && i < static_cast<size_t>(EyeSpyPlaylist::PageSize); ++i)
        widest += widths[i];
    if (widest > EyeSpyPlaylist::RowWidth)
        problem(0, "six sets can be " + std::to_string(widest) + " pixels wide, more than the "
                + std::to_string(EyeSpyPlaylist::RowWidth) + "-pixel row");
}

}
