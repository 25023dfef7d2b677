#include "app/EyeSpyScene.h"

#include "adventure/EyeSpyAnimation.h"
#include "adventure/EyeSpyArea.h"
#include "adventure/EyeSpyImage.h"
#include "adventure/EyeSpyObjects.h"
#include "adventure/EyeSpyPlaylist.h"
#include "xui/Container.h"
#include "xui/DetachFromParent.h"
#include "xui/Finder.h"
#include "xui/XuiLoader.h"

#include <vector>

namespace quillory {

namespace {

    Container* panelOf(EyeSpyArea& area)
    {
        Widget* panel = area.childAt(0);
        return kindCast<Container>(panel);
    }

    // The panel's first direct child of `kind`, the placeholder a scene's element replaces.
    Widget* panelChildOfKind(Container* panel, ElementKind kind)
    {
        if (!panel)
            return nullptr;
        for (Widget* child : panel->children()) {
            if (child->isKindOf(kind))
                return child;
        }
        return nullptr;
    }

}

bool EyeSpyScene::load(EyeSpyArea& area, const std::string& name, int32_t sceneNumber)
{
    unload();
    std::unique_ptr<Document> document = loadDocument(name);
    if (!document)
        return false;
    Container* panel = panelOf(area);
    Widget* objects = Finder::findFirst<EyeSpyObjects>(document.get());
    Widget* playlist = Finder::findFirst<EyeSpyPlaylist>(document.get());
    m_objects = swapIn(panelChildOfKind(panel, EyeSpyObjects::Kind), objects);
    m_playlist = swapIn(panelChildOfKind(panel, EyeSpyPlaylist::Kind), playlist);
    m_document = std::move(document);
    m_area = &area;
    m_name = name;
    // The play list in the panel now, the scene's or the placeholder: the area looks for
    // the new scene's found effect with it.
    Widget* shownPlaylist = panelChildOfKind(panel, EyeSpyPlaylist::Kind);
    area.setPlaylist(shownPlaylist ? static_cast<EyeSpyPlaylist*>(shownPlaylist) : nullptr);
    area.setSceneNumber(sceneNumber);
    return true;
}

void EyeSpyScene::unload()
{
    if (m_area) {
        recallFromArea();
        swapOut(m_objects);
        swapOut(m_playlist);
        Widget* placeholder = panelChildOfKind(panelOf(*m_area), EyeSpyPlaylist::Kind);
        m_area->setPlaylist(placeholder ? static_cast<EyeSpyPlaylist*>(placeholder) : nullptr);
        m_area->invalidateSelf();
    }
    m_objects = {};
    m_playlist = {};
    m_area = nullptr;
    m_document.reset();
    m_name.clear();
}

EyeSpyScene::Swap EyeSpyScene::swapIn(Widget* placeholder, Widget* loaded)
{
    Swap swap;
    if (!placeholder || !loaded)
        return swap;
    auto* panel = static_cast<Container*>(placeholder->parent());
    if (!detachFromParent(loaded))
        return swap;
    panel->replace(placeholder, loaded);
    swap.loaded = loaded;
    swap.placeholder.reset(placeholder);
    return swap;
}

void EyeSpyScene::swapOut(Swap& swap)
{
    if (!swap.loaded || !swap.placeholder)
        return;
    Element* parent = swap.loaded->parent();
    if (auto* container = kindCast<Container>(parent)) {
        container->replace(swap.loaded, swap.placeholder.release());
    } else {
        // Something took the scene's element out of the panel; the placeholder is lost to
        // the panel either way, so it goes with the scene.
        detachFromParent(swap.loaded);
    }
    delete swap.loaded;
    swap.loaded = nullptr;
}

void EyeSpyScene::recallFromArea()
{
    // A found object flies off as a child of the area itself; left there it would outlive
    // its scene.
    const std::vector<Widget*> children = m_area->children();
    for (Widget* child : children) {
        if (auto* image = kindCast<EyeSpyImage>(child))
            image->restore();
    }
    // A running copy of the found effect draws the scene's texture: it stops and is no
    // longer drawn, and the area drops it with its next frame.
    for (EyeSpyAnimation* effect : m_area->effects()) {
        effect->invalidateSelf();
        effect->setFinished(true);
        effect->clearFlags(FlagsVisible);
    }
}

}
