#include "app/EyeSpyScreen.h"

#include "adventure/EyeSpyArea.h"
#include "adventure/EyeSpyPlaylist.h"
#include "adventure/EyeSpySet.h"
#include "adventure/StageCompleteTexts.h"
#include "app/Application.h"
#include "app/ShowElement.h"
#include "xui/Button.h"
#include "xui/Label.h"

#include <algorithm>
#include <cstdio>

namespace quillory {

namespace {

    constexpr const char* FindObjectsWords = "Find these objects to collect your";

    Container* panelOf(const EyeSpyArea* area)
    {
        Widget* panel = area ? area->childAt(0) : nullptr;
        return kindCast<Container>(panel);
    }

}

std::string findObjectsCaption(int32_t stage)
{
    // The clue's ordinal as the clue dialog words it, ending in a full stop here.
    std::string ordinal = clueOrdinal(clueNumberOfStage(stage));
    if (!ordinal.empty() && ordinal.back() == '!')
        ordinal.back() = '.';
    char text[80];
    std::snprintf(text, sizeof text, "%s%s", FindObjectsWords, ordinal.c_str());
    return text;
}

void setEyeSpyButtonsState(const EnvironmentElements& elements, int state)
{
    Container* panel = panelOf(elements.eyeSpyArea);
    if (!panel)
        return;
    for (Widget* child : panel->children()) {
        if (auto* button = kindCast<Button>(child))
            button->setState(state);
    }
}

bool hasUnplayedSet(const EyeSpyArea& area)
{
    const EyeSpyPlaylist* playlist = area.playlist();
    if (!playlist)
        return false;
    const std::vector<std::string> found = area.foundList();
    for (Widget* child : playlist->children()) {
        const auto* set = kindCast<EyeSpySet>(child);
        if (!set)
            continue;
        const std::string entry = area.foundEntry(*set);
        if (std::find(found.begin(), found.end(), entry) == found.end())
            return true;
    }
    return false;
}

void startEyeSpyVisit(Application& application)
{
    const EnvironmentElements& e = application.elements();
    EyeSpyArea* area = e.eyeSpyArea;
    if (!area)
        return;
    Container* panel = panelOf(area);
    showElement(panel);
    if (panel) {
        const std::string caption = findObjectsCaption(application.stage());
        for (Widget* child : panel->children()) {
            if (auto* button = kindCast<Button>(child))
                button->setState(EyeSpyButtonsNormal);
            else if (auto* label = kindCast<Label>(child))
                label->setCaption(caption);
        }
    }
    // The pause cover and the menu lie over the panel as the area's later children; a
    // visit left from the menu must not open with them still up.
    for (int32_t i = 1; i < area->count(); ++i) {
        if (Widget* cover = area->childAt(i); cover->isKindOf(Container::Kind))
            hideElement(cover);
    }
    area->setFoundList(application.foundList());
    if (hasUnplayedSet(*area))
        area->removePlayedSets();
    area->showNextPage();
    area->resetScene();
    // A player who turned the automatic hints off gets no idle notice in any scene.
    if (!application.options().autoHints)
        area->setIdleNoticeDone(true);
    area->invalidateSelf();
}

}
