#include "adventure/SailAnim.h"

#include "adventure/Visibility.h"
#include "xui/Sfx.h"
#include "xui/AttributeContext.h"
#include "xui/Image.h"
#include "xui/Label.h"

#include <cmath>

namespace quillory {

namespace {

    void applySailAnimAttributes(AttributeContext& a)
    {
        auto& sail = static_cast<SailAnim&>(a.element);
        // The attribute keeps the spelling the documents have always used.
        sail.setSuccessSound(a.reference<Sfx>("sfxsucccess"));
        sail.setEndSound(a.reference<Sfx>("sfxtheend"));
    }

    enum LabelSlot { TitleFirst = 0, TitleSecond = 1, ClosingFirst = 2, ClosingSecond = 3 };
    // Indexed by LabelSlot, so TitleFirst is child 3 and ClosingFirst is child 6; child 5 is not a
    // label of this scene.
    constexpr int32_t LabelChildren[4] = { 3, 4, 6, 7 };

    // One axis of a leg: the whole pixels still to go, shared out over the frames left.
    float stepTowards(float position, float end, int32_t stepsLeft)
    {
        // stepsLeft must be at least 1. From 100 to 153 with 10 steps left the share is trunc(5.3)
        // = 5, and the next is trunc(48 / 9) = 5. Sharing out anew on each frame carries the
        // remainder along, and the last step takes all that is left.
        const float step = std::trunc(std::fabs(end - position) / static_cast<float>(stepsLeft));
        return end > position ? position + step : position - step;
    }

}

const ElementClass SailAnim::elementClass { "kx", "sailanim", SailAnim::Kind, createElement<SailAnim>,
    applySailAnimAttributes };

SailAnim::SailAnim()
    : Container(Kind)
{
}

bool SailAnim::isKindOf(ElementKind kind) const
{
    return kind == Kind || Container::isKindOf(kind);
}

Image* SailAnim::ship()
{
    // Looked up on first use and then kept; while child 1 is not an image, each call looks again
    // and gives null.
    if (!m_ship) {
        m_ship = kindCast<Image>(childAt(1));
    }
    return m_ship;
}

Label* SailAnim::labelChild(int32_t index) const
{
    return kindCast<Label>(childAt(index));
}

void SailAnim::prepare()
{
    hideElement(ship());
    hideElement(childAt(2));
    for (size_t i = 0; i < m_labels.size(); ++i) {
        m_labels[i] = labelChild(LabelChildren[i]);
        if (m_labels[i])
            m_labels[i]->setAlpha(0.0f);
    }
}

void SailAnim::start()
{
    // Every phase flag and counter is reset, so the scene can start over. The labels are not
    // dimmed here; that is left to prepare.
    m_shipFading = false;
    m_sailing = false;
    m_finished = false;
    m_waitingForTitle = true;
    m_leg = 0;
    m_stepsLeft = 0;
    if (Image* boat = ship()) {
        boat->setPosition(StartX, StartY);
        boat->setAlpha(0.0f);
        showElement(boat);
    }
    for (LabelSlot slot : { TitleFirst, TitleSecond }) {
        if (m_labels[slot])
            m_labels[slot]->fadeTo(1.0f, TitleFadeSeconds);
    }
    if (m_successSound)
        m_successSound->play();
}

void SailAnim::showAtHome()
{
    Image* boat = ship();
    if (!boat)
        return;
    showElement(boat);
    boat->setPosition(HomeX, HomeY);
    boat->setAlpha(1.0f);
}

bool SailAnim::isFinished() const
{
    // m_finished is set when the closing words only begin to fade in, so the first label's alpha
    // holds the answer back until the fade is complete.
    return m_finished && m_labels[ClosingFirst] && m_labels[ClosingFirst]->alpha() == 1.0f;
}

void SailAnim::update(float dt)
{
    Container::update(dt);
    if (m_waitingForTitle) {
        // Without a title label there is nothing to wait for.
        if (!m_labels[TitleFirst] || m_labels[TitleFirst]->alpha() == 1.0f) {
            m_waitingForTitle = false;
            m_shipFading = true;
        }
    } else if (m_shipFading) {
        Image* boat = ship();
        // A missing ship counts as fully visible, which ends this phase at once and keeps the else
        // branch below for a ship that exists.
        const float alpha = boat ? boat->alpha() : 1.0f;
        if (alpha + ShipFadeStep >= 1.0f) {
            if (boat)
                boat->setAlpha(1.0f);
            m_shipFading = false;
            m_sailing = true;
        } else {
            boat->setAlpha(alpha + ShipFadeStep);
        }
    } else if (m_sailing) {
        sail();
    }
}

float SailAnim::stillFor() const
{
    // The ship's fade and its voyage are counted in frames.
    if (m_shipFading || m_sailing)
        return 0.0f;
    // The ship sets off on the frame the title is fully in; the title's own fade answers
    // until then.
    if (m_waitingForTitle) {
        const Label* title = m_labels[TitleFirst];
        return !title || title->alpha() == 1.0f ? 0.0f : StillForever;
    }
    return StillForever;
}

void SailAnim::sail()
{
    Image* boat = ship();
    if (m_stepsLeft < 1) {
        // Setting up the last waypoint's leg raises m_leg to WaypointCount and the holding leg
        // raises it once more, so only a greater value means that the hold is over.
        if (m_leg > WaypointCount) {
            // The ship has held in the harbour for one leg: the closing words follow.
            m_sailing = false;
            for (LabelSlot slot : { ClosingFirst, ClosingSecond }) {
                if (m_labels[slot])
                    m_labels[slot]->fadeTo(1.0f, ClosingFadeSeconds);
            }
            if (m_endSound)
                m_endSound->play();
            m_finished = true;
            return;
        }
        // After the last waypoint the target stays, so the ship holds for one more leg.
        if (m_leg < WaypointCount)
            m_target = waypoints[static_cast<size_t>(m_leg)];
        ++m_leg;
        // This update only sets up the leg; the moves follow in the next FramesPerLeg updates.
        m_stepsLeft = FramesPerLeg;
        m_shipX = boat ? static_cast<float>(boat->x()) : 0.0f;
        m_shipY = boat ? static_cast<float>(boat->y()) : 0.0f;
        return;
    }
    const float endX = static_cast<float>(m_target.x - AimOffsetX);
    const float endY = static_cast<float>(m_target.y - AimOffsetY);
    const float dist = std::hypot(endX - m_shipX, endY - m_shipY);
    // While the ship holds, the distance is 0 and nothing moves, but the counter below still runs
    // and gives the hold its length.
    if (dist != 0.0f) {
        m_shipX = stepTowards(m_shipX, endX, m_stepsLeft);
        m_shipY = stepTowards(m_shipY, endY, m_stepsLeft);
    }
    if (boat)
        boat->setPosition(static_cast<int32_t>(m_shipX), static_cast<int32_t>(m_shipY));
    --m_stepsLeft;
}

}
