#include "app/RouteHooks.h"

#include "adventure/CollectedClueDialog.h"
#include "adventure/EyeSpyArea.h"
#include "adventure/Map.h"
#include "adventure/SailAnim.h"
#include "app/Application.h"
#include "app/ShowElement.h"
#include "xui/Sfx.h"
#include "xui/Button.h"
#include "xui/Label.h"

#include <vector>

namespace quillory {

namespace {

    constexpr int32_t FirstIntroLine = 81;
    constexpr int32_t LastIntroLine = 86;

}

void RouteHooks::armMapIntro(float seconds)
{
    m_mapIntroArmed = true;
    m_mapIntroSeconds = seconds;
}

void RouteHooks::armClueFound(int32_t frames)
{
    m_clueFoundArmed = true;
    m_clueFrames = frames;
}

void RouteHooks::runSailButtons()
{
    SailAnim* sail = m_application.elements().sailAnimation;
    if (!sail || !sail->isFinished())
        return;
    // A fade takes its element out of the list for a while: the list is copied first.
    const std::vector<Widget*> children = sail->children();
    for (Widget* child : children) {
        if (!child->isKindOf(Button::Kind))
            continue;
        showElement(child);
        // Only one fade runs at a time: the first button's request wins, the others
        // simply appear.
        m_application.fadeElementIn(child, 0, nullptr, nullptr, SailButtonFadeSpeed);
    }
    sail->setFinished(false);
}

void RouteHooks::runPictureEffects(float seconds)
{
    runMapIntro(seconds);
    runClueFound(seconds);
}

void RouteHooks::runMapIntro(float seconds)
{
    auto* map = m_application.elements().map;
    if (!map || !m_mapIntroArmed || !m_application.firstVisitFlags().map)
        return;
    m_mapIntroSeconds -= seconds;
    if (m_mapIntroSeconds > 0.0f)
        return;
    for (int32_t i = FirstIntroLine; i <= LastIntroLine; ++i) {
        Widget* child = map->childAt(i);
        auto* line = kindCast<Label>(child);
        if (!line)
            continue;
        line->setAlpha(0.0f);
        showElement(line);
        line->fadeTo(1.0f, MapIntroLineSeconds);
    }
    m_application.pictureFader().arm(0);
    m_mapIntroSeconds = 0.0f;
    map->playScrollSound();
    m_mapIntroArmed = false;
}

void RouteHooks::runClueFound(float seconds)
{
    if (!m_clueFoundArmed)
        return;
    // A whole frame is counted off each time, whatever the frame's length.
    m_clueFrames = static_cast<int32_t>(static_cast<float>(m_clueFrames) - seconds);
    if (m_clueFrames > 0)
        return;
    PictureFader& fader = m_application.pictureFader();
    fader.arm(fader.command());
    m_clueFoundArmed = false;
    m_clueFrames = LaterClueFrames;
    // The clue comes up with the eye spy area's reveal sound.
    if (EyeSpyArea* area = m_application.elements().eyeSpyArea)
        area->playClueRevealSound();
    CollectedClueDialog* dialog = m_application.elements().collectedClueDialog;
    Widget* content = dialog ? dialog->content() : nullptr;
    auto* items = kindCast<Container>(content);
    if (!items)
        return;
    for (Widget* child : items->children()) {
        if (auto* line = kindCast<Label>(child))
            line->fadeTo(1.0f, ClueLineSeconds);
    }
}

}
