#pragma once

#include "adventure/SailWaypoints.h"
#include "xui/Container.h"
#include "xui/ElementClass.h"

#include <array>
#include <cstdint>

namespace quillory {

class Image;
class Label;
class Sfx;

// The homecoming ("kx:sailanim"): the title labels fade in, the ship appears and sails
// home through eighteen waypoints, and the closing labels follow. Child 1 is the ship,
// child 2 is hidden at the start and children 3, 4, 6 and 7 are the labels. All movement
// is counted in frames.
class SailAnim : public Container {
public:
    static constexpr ElementKind Kind = 154;
    static const ElementClass elementClass;
    static constexpr int32_t WaypointCount = 18;
    static constexpr int32_t FramesPerLeg = 25;
    static constexpr int32_t StartX = 146;
    static constexpr int32_t StartY = 127;
    // The ship's top-left corner aims this far up and left of each waypoint.
    static constexpr int32_t AimOffsetX = 60;
    static constexpr int32_t AimOffsetY = 70;
    static constexpr int32_t HomeX = 534;
    static constexpr int32_t HomeY = 280;
    static constexpr float ShipFadeStep = 0.02f;
    static constexpr float TitleFadeSeconds = 1.75f;
    static constexpr float ClosingFadeSeconds = 2.0f;

    using Waypoint = SailWaypoint;
    static constexpr const std::array<Waypoint, WaypointCount>& waypoints = SailWaypoints;

    SailAnim();

    bool isKindOf(ElementKind kind) const override;
    void update(float dt) override;
    float stillFor() const override;

    // Hides the ship and child 2 and makes the four labels transparent.
    void prepare();
    // Starts the sequence from the beginning: the title labels fade in first.
    void start();
    // Shows the ship in the home harbour, without the voyage.
    void showAtHome();
    // True once the voyage is over and the first closing label has fully faded in.
    bool isFinished() const;
    void setFinished(bool finished) { m_finished = finished; }

    void setSuccessSound(Sfx* sound) { m_successSound = sound; }
    void setEndSound(Sfx* sound) { m_endSound = sound; }

    Image* ship();
    bool waitingForTitle() const { return m_waitingForTitle; }
    bool shipFading() const { return m_shipFading; }
    bool sailing() const { return m_sailing; }
    int32_t leg() const { return m_leg; }

private:
    void sail();
    Label* labelChild(int32_t index) const;

    Image* m_ship { nullptr };
    // Labels 3, 4 (the title) and 6, 7 (the closing words).
    std::array<Label*, 4> m_labels {};
    Sfx* m_successSound { nullptr };
    Sfx* m_endSound { nullptr };
    bool m_waitingForTitle { false };
    bool m_shipFading { false };
    bool m_sailing { false };
    int32_t m_leg { 0 };
    int32_t m_stepsLeft { 0 };
    float m_shipX { 0.0f };
    float m_shipY { 0.0f };
    Waypoint m_target { 0, 0 };
    bool m_finished { false };
};

}
