#pragma once

#include "adventure/MapPoints.h"
#include "xui/Container.h"
#include "xui/ElementClass.h"

#include <cstdint>

namespace quillory {

class Font;
class Image;
class MapProfile;
class Sfx;

// The adventure map ("kx:map"): the journey's picture with one dot per stage reached,
// the player marker resting on or travelling between the stages' points, and the eye spy
// marker at an eye spy stage. The children are laid out by number: 0 the background,
// the following images the dots, 76 the player marker and 78 the eye spy marker.
class Map : public Container {
public:
    static constexpr ElementKind Kind = 139;
    static const ElementClass elementClass;
    static constexpr int32_t MarkerChild = 76;
    static constexpr int32_t EyeSpyMarkerChild = 78;
    static constexpr float PulseStep = 0.09f;
    static constexpr float PulseFloor = 0.1f;
    static constexpr float NewestDotFadeSeconds = 3.0f;

    Map();

    bool isKindOf(ElementKind kind) const override;
    void update(float dt) override;
    float stillFor() const override;

    // Attaches the current player's profile; the player font goes to its text.
    void setProfile(MapProfile* profile);
    MapProfile* profile() const { return m_profile; }
    // Shows `stage` on the map: at 75 the marker hides, otherwise with `placeNow` the
    // markers are put at the stage at once. The dots are revealed either way.
    void setStage(int32_t stage, bool placeNow);
    // Puts the markers at the displayed stage without travelling.
    void placeMarkers();
    // Shows the dots of every stage reached; the newest fades in right after an eye spy
    // scene was finished, before the marker moves on.
    void revealDots();
    void playScrollSound();
    void hideMarker();

    void setPlayerFont(Font* font) { m_playerFont = font; }
    Font* playerFont() const { return m_playerFont; }
    void setMarkerSound(Sfx* sound) { m_markerSound = sound; }
    void setScrollSound(Sfx* sound) { m_scrollSound = sound; }

    int32_t displayedStage() const { return m_displayedStage; }
    bool moving() const { return m_moving; }
    int32_t targetStage() const { return m_targetStage; }
    float blinkAlpha() const { return m_blinkAlpha; }
    bool blinkRising() const { return m_blinkRising; }
    // The markers (children 76 and 78) when they are images; null otherwise.
    Image* marker();
    Image* eyeSpyMarker();

private:
    // One pixel along the straight line to the target stage's point; true on arrival.
    bool stepMarker();
    void pulse();
    void startTravelling(int32_t stage);
    void placeAt(Image* image, MapPoint point);
    Image* imageChild(int32_t index) const;

    MapProfile* m_profile { nullptr };
    Font* m_playerFont { nullptr };
    int32_t m_displayedStage { 0 };
    Image* m_marker { nullptr };
    Image* m_eyeSpyMarker { nullptr };
    bool m_blinkRising { false };
    bool m_moving { false };
    int32_t m_targetStage { 0 };
    float m_markerX { 0.0f };
    float m_markerY { 0.0f };
    Sfx* m_markerSound { nullptr };
    Sfx* m_scrollSound { nullptr };
    float m_blinkAlpha { 1.0f };
};

}
