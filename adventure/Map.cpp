/*
 * Keeps the map's markers and dots in step with the stage the profile reports. Each update
 * compares that stage with m_displayedStage: a difference starts a travel when the new stage is a
 * card board, while an eye spy or finished stage is taken over at once. During a travel
 * m_targetStage and the float position carry the state from frame to frame; at rest the marker on
 * show pulses. setStage leaves the profile alone, so displaying a stage behind the profile's lets
 * a later update set off. Movement and pulse count updates, not seconds.
 */
#include "adventure/Map.h"

#include "adventure/MapProfile.h"
#include "adventure/StageRoute.h"
#include "adventure/Visibility.h"
#include "platform/Font.h"
#include "xui/Sfx.h"
#include "xui/AttributeContext.h"
#include "xui/Image.h"

#include <cmath>

namespace quillory {

namespace {

    void applyMapAttributes(AttributeContext& a)
    {
        auto& map = static_cast<Map&>(a.element);
        map.setPlayerFont(a.reference<Font>("playerfont"));
        map.setMarkerSound(a.reference<Sfx>("markersound"));
        map.setScrollSound(a.reference<Sfx>("scrollsfx"));
    }

    // Moves `position` towards `target` by `delta`, never past the target.
    float approach(float position, float target, float delta)
    {
        // The sign of `delta` must match the direction, since only the target's side is clamped.
        // The clamp yields the target itself: from 9.4 towards 10 by 0.8 gives exactly 10, which
        // lets stepMarker test arrival with ==.
        if (target > position)
            return std::fmin(position + delta, target);
        if (target < position)
            return std::fmax(position + delta, target);
        return position;
    }

}

const ElementClass Map::elementClass { "kx", "map", Map::Kind, createElement<Map>, applyMapAttributes };

Map::Map()
    : Container(Kind)
{
}

bool Map::isKindOf(ElementKind kind) const
{
    return kind == Kind || Container::isKindOf(kind);
}

Image* Map::imageChild(int32_t index) const
{
    return kindCast<Image>(childAt(index));
}

Image* Map::marker()
{
    // Looked up on first use and then kept; a null result is not kept, so the search repeats until
    // child 76 exists and is an image.
    if (!m_marker)
        m_marker = imageChild(MarkerChild);
    return m_marker;
}

Image* Map::eyeSpyMarker()
{
    if (!m_eyeSpyMarker)
        m_eyeSpyMarker = imageChild(EyeSpyMarkerChild);
    return m_eyeSpyMarker;
}

void Map::setProfile(MapProfile* profile)
{
    m_profile = profile;
    // The font is handed over only here, so it has to be set before the profile; setPlayerFont
    // alone does not pass it on.
    if (m_profile && m_playerFont)
        m_profile->setTextFont(m_playerFont);
    invalidateSelf();
}

void Map::setStage(int32_t stage, bool placeNow)
{
    m_displayedStage = stage;
    if (stage == FinishedStageNumber)
        hideMarker();
    else if (placeNow)
        placeMarkers();
    revealDots();
    invalidateSelf();
}

void Map::placeAt(Image* image, MapPoint point)
{
    if (image)
        image->setPosition(point.x, point.y);
}

void Map::placeMarkers()
{
    Image* player = marker();
    Image* eyeSpy = eyeSpyMarker();
    switch (stageKind(m_displayedStage)) {
    case StageKind::BeforeStartStage:
        showElement(player);
        placeAt(player, stagePoint(-1));
        hideElement(eyeSpy);
        break;
    case StageKind::EyeSpyStage:
        // The player marker waits, hidden, where the scene was entered from.
        hideElement(player);
        placeAt(player, stagePoint(m_displayedStage - 1));
        showElement(eyeSpy);
        placeAt(eyeSpy, eyeSpyMarkerPoint(m_displayedStage));
        break;
    case StageKind::CardBoardStage:
        showElement(player);
        placeAt(player, stagePoint(m_displayedStage));
        hideElement(eyeSpy);
        break;
    case StageKind::FinishedStage:
        break;
    }
}

void Map::revealDots()
{
    // The profile's stage decides which dots show, even when the displayed stage lags behind it;
    // the displayed stage stands in when there is no profile.
    const int32_t reached = m_profile ? m_profile->stage() : m_displayedStage;
    // With eye spy stage 4 displayed and the profile already at 5, dot 5 fades in while dots 1 to
    // 4 show at once.
    const bool fadeNewest = stageKind(m_displayedStage) == StageKind::EyeSpyStage
        && reached != FinishedStageNumber && m_profile && m_profile->stage() != m_displayedStage;
    int32_t number = 0;
    // The first image child is the background and gets no number, so the next image is dot 1.
    bool background = true;
    for (Widget* child : children()) {
        if (!child->isKindOf(Image::Kind))
            continue;
        if (background) {
            background = false;
            continue;
        }
        ++number;
        // Stops before the marker images that follow the 75 dots, which would otherwise be shown
        // as dots.
        if (number > MapPathLength)
            break;
        // Dots beyond the reached stage are left as they are, not hidden.
        if (number > reached)
            continue;
        auto* dot = static_cast<Image*>(child);
        showElement(dot);
        if (number == reached && fadeNewest) {
            dot->setAlpha(0.0f);
            dot->fadeTo(1.0f, NewestDotFadeSeconds);
        }
    }
}

void Map::playScrollSound()
{
    if (m_scrollSound)
        m_scrollSound->play();
}

void Map::hideMarker()
{
    hideElement(marker());
}

void Map::update(float dt)
{
    Container::update(dt);
    Image* player = marker();
    Image* eyeSpy = eyeSpyMarker();
    if (!player || !eyeSpy || !m_profile)
        return;
    const int32_t reached = m_profile->stage();

    if (m_moving) {
        // While the target still holds, the frame belongs to the travel; the pulse resumes on the
        // update after arrival.
        if (reached == m_targetStage) {
            if (stepMarker()) {
                m_moving = false;
                m_displayedStage = reached;
            }
            return;
        }
        // The stage moved on again while the marker travelled: set off afresh from the
        // stage before the new one.
        m_displayedStage = reached - 1;
    }

    // Stage 75 has no point on the map, so it is adopted here, before the comparison below could
    // start a travel to (0, 0).
    if (reached == FinishedStageNumber) {
        m_displayedStage = FinishedStageNumber;
        hideElement(eyeSpy);
    }

    if (m_displayedStage != reached) {
        if (stageKind(reached) == StageKind::EyeSpyStage) {
            // An eye spy stage has no point to travel to: a travel still under way (the
            // player left the map before the marker arrived) ends here.
            m_moving = false;
            m_displayedStage = reached;
        } else {
            startTravelling(reached);
            return;
        }
    }

    switch (stageKind(m_displayedStage)) {
    case StageKind::BeforeStartStage:
        showElement(player);
        hideElement(eyeSpy);
        break;
    case StageKind::EyeSpyStage:
        hideElement(player);
        placeAt(player, stagePoint(m_displayedStage - 1));
        showElement(eyeSpy);
        placeAt(eyeSpy, eyeSpyMarkerPoint(m_displayedStage));
        break;
    case StageKind::CardBoardStage:
        showElement(player);
        placeAt(player, stagePoint(m_displayedStage));
        hideElement(eyeSpy);
        break;
    case StageKind::FinishedStage:
        hideElement(player);
        hideElement(eyeSpy);
        break;
    }
    pulse();
}

float Map::stillFor() const
{
    // A const method cannot fill the cache, so a marker not yet kept is looked up for this call
    // only.
    const Image* player = m_marker ? m_marker : imageChild(MarkerChild);
    const Image* eyeSpy = m_eyeSpyMarker ? m_eyeSpyMarker : imageChild(EyeSpyMarkerChild);
    // Without both markers or a profile the map does nothing by itself.
    if (!player || !eyeSpy || !m_profile)
        return StillForever;
    // At the end of the journey both markers are hidden for good; anywhere else a marker
    // travels or pulses every frame.
    const bool journeyOver = !m_moving && m_profile->stage() == FinishedStageNumber
        && m_displayedStage == FinishedStageNumber && (player->flags() & FlagsVisible) == 0
        && (eyeSpy->flags() & FlagsVisible) == 0;
    return journeyOver ? StillForever : 0.0f;
}

void Map::startTravelling(int32_t stage)
{
    // The caller must have checked that the player marker exists; it is used below without a test.
    Image* player = marker();
    m_moving = true;
    m_targetStage = stage;
    if (m_markerSound)
        m_markerSound->play();
    // The marker sets off from the last card board stage before the new one: an eye spy
    // stage has no point of its own.
    const int32_t from = stageKind(stage - 1) == StageKind::EyeSpyStage ? stage - 2 : stage - 1;
    placeAt(player, stagePoint(from));
    // The marker travels fully opaque, and the pulse later continues from the same value.
    m_blinkAlpha = 1.0f;
    player->setAlpha(1.0f);
    showElement(player);
    hideElement(eyeSpyMarker());
    // Read after placeAt, so the travel starts from the departure point and not from where the
    // marker last stood.
    m_markerX = static_cast<float>(player->x());
    m_markerY = static_cast<float>(player->y());
}

bool Map::stepMarker()
{
    const MapPoint point = stagePoint(m_targetStage);
    const float targetX = static_cast<float>(point.x);
    const float targetY = static_cast<float>(point.y);
    float dx = targetX - m_markerX;
    float dy = targetY - m_markerY;
    const float length = std::sqrt(dx * dx + dy * dy);
    // A zero length means the marker is already there; skipping the division avoids NaN, and the
    // call reports arrival.
    if (length != 0.0f) {
        dx /= length;
        dy /= length;
    }
    m_markerX = approach(m_markerX, targetX, dx);
    m_markerY = approach(m_markerY, targetY, dy);
    // Only the drawn position is cut to whole pixels. The fractions stay in m_markerX and
    // m_markerY; without them a step of 0.6 would be lost every frame.
    placeAt(marker(), { static_cast<int32_t>(m_markerX), static_cast<int32_t>(m_markerY) });
    return m_markerX == targetX && m_markerY == targetY;
}

void Map::pulse()
{
    Image* pulsing = stageKind(m_displayedStage) == StageKind::EyeSpyStage ? eyeSpyMarker() : marker();
    if (m_blinkRising) {
        m_blinkAlpha += PulseStep;
        // Clamping at both ends keeps the alpha between 0.1 and 1; at 0.09 an update, one way
        // takes about ten updates.
        if (m_blinkAlpha > 1.0f) {
            m_blinkAlpha = 1.0f;
            m_blinkRising = false;
        }
    } else {
        m_blinkAlpha -= PulseStep;
        if (m_blinkAlpha < PulseFloor) {
            m_blinkAlpha = PulseFloor;
            m_blinkRising = true;
        }
    }
    if (pulsing)
        pulsing->setAlpha(m_blinkAlpha);
}

}
