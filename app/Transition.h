#pragma once

#include "platform/Surface.h"
#include "xui/Document.h"
#include "xui/FadeHost.h"

#include <cstdint>

namespace quillory {

class Element;
class Painter;

// What runs: nothing, a fade of the whole screen, or a fade of one element over the scene.
enum TransitionKind : int32_t {
    TransitionNone = 0,
    TransitionScreen = 1,
    TransitionElement = 2,
};

// How the scene behind an element fade is darkened. The first four act on every frame (the
// first set one wins); the last two darken the captured scene once.
enum OverlayFlag : uint32_t {
    OverlayGrowingHalf = 0x1,      // black growing with the fade to alpha 127
    OverlayGrowingDark = 0x2,      // black growing with the fade to alpha 191
    OverlayFixedHalf = 0x4,        // black at alpha 127 throughout
    OverlayFixedDark = 0x8,        // black at alpha 191 throughout
    OverlaySnapshotHalf = 0x10,    // the captured scene darkened at alpha 127
    OverlaySnapshotDark = 0x20,    // the captured scene darkened at alpha 191
};

// The black a fade leaves over the scene on the screen once it is over: the captured scene's
// own darkening, then the one laid over it on the last frame. The scene has no layer for it;
// it lies in the screen's pixels only. The faded element's area, while the element stays
// visible, is spared.
struct LeftDarkening {
    int32_t sceneAlpha { 0 };
    int32_t frameAlpha { 0 };
    Rect spared;

    bool darkens() const { return sceneAlpha > 0 || frameAlpha > 0; }
};

// Whether an element fade keeps the element at its place on the screen by making its
// position absolute while it is out of its container.
enum class Centring { No, Yes };

// The Application's fade machinery: one fade at a time, of the whole screen or of one
// element. The scene is drawn once into the snapshot when the fade begins and the element
// once into the element image; every frame then composes the two onto the screen.
class Transition {
public:
    static constexpr float DefaultSpeed = 0.2f;

    Transition();
    ~Transition();

    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    // Makes the snapshot and the element image, 800 by 600, per-surface alpha off.
    void prepareSurfaces();

    bool running() const { return m_kind != TransitionNone; }
    TransitionKind kind() const { return m_kind; }

    // A fade of the whole screen to black (value 1) or from it (value 0), at the speed the
    // last fade set. False when another fade runs: the request is ignored.
    bool startScreen(float from, float to, TransitionCallback callback, void* argument);
    // A fade of `element` from `from` to `to` over the scene. The element leaves its parent
    // for the fade and comes back at the same index with its flags. False, and ignored,
    // while another fade runs or for a null element.
    bool startElement(Element* element, float from, float to, uint32_t overlayFlags,
        TransitionCallback callback, void* argument, Centring centring, float speed);

    // While the delay is positive it only counts down: true when this frame was spent so
    // and nothing may be drawn.
    bool waitDelay(float seconds);
    // One frame of the running fade on `screen`, over the scene `scene`; the last frame
    // calls the callback. Nothing when no fade runs.
    void drawFrame(Surface& screen, Document& scene);

    // Ends a running fade at once without its callback, the element put back where it was.
    // For unloading the documents a fade refers to; the game itself never cancels a fade.
    void abandon();

    // What the last fade that ran to its end left on the screen; nothing while one runs or
    // after one was abandoned.
    const LeftDarkening& leftDarkening() const { return m_left; }

    void setDelay(float seconds) { m_delay = seconds; }
    float delay() const { return m_delay; }
    void setSpeed(float speed) { m_speed = speed; }
    float speed() const { return m_speed; }
    float value() const { return m_value; }
    uint32_t overlayFlags() const { return m_overlayFlags; }
    Element* element() const { return m_element; }
    const Surface& snapshot() const { return m_snapshot; }
    const Surface& elementImage() const { return m_elementImage; }

private:
    void captureScene(Surface& screen, Document& scene);
    void drawElementImage();
    // The alpha of the black laid over the scene in this frame of an element fade.
    int32_t elementDarkening() const;
    // The alpha of the black laid over the captured scene once.
    int32_t snapshotDarkening() const;
    // The alpha of the element image in this frame of an element fade.
    int elementAlpha() const;
    // What this frame leaves on the screen if it is the fade's last.
    LeftDarkening darkeningOfThisFrame() const;
    // Moves the value one step towards the end; true when the fade is over.
    bool step();
    void putElementBack();
    void clearElement();

    TransitionKind m_kind { TransitionNone };
    uint32_t m_overlayFlags { 0 };
    float m_value { 1.0f };
    float m_start { 0.0f };
    float m_end { 0.0f };
    float m_speed { DefaultSpeed };
    bool m_captureNeeded { false };
    bool m_finishing { false };
    TransitionCallback m_callback { nullptr };
    void* m_argument { nullptr };
    Element* m_element { nullptr };
    uint32_t m_savedFlags { 0 };
    Element* m_formerParent { nullptr };
    int32_t m_formerIndex { -1 };
    bool m_centred { false };
    int32_t m_centringX { 0 };
    int32_t m_centringY { 0 };
    float m_delay { 0.0f };
    LeftDarkening m_left;

    // Holds the faded element while it is out of the scene.
    Document m_offscreen;
    Surface m_elementImage;
    // Where the element image is not fully transparent.
    Rect m_elementArea;
    Surface m_snapshot;
};

}
