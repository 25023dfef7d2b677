#pragma once

#include "xui/Container.h"
#include "xui/ElementClass.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace quillory {

class EyeSpyAnimation;
class EyeSpyClock;
class EyeSpyHint;
class EyeSpyHost;
class EyeSpyImage;
class EyeSpyPlaylist;
class EyeSpySet;
class Image;
class Sfx;

// The area's three sound slots.
namespace EyeSpySound {
    constexpr int Found = 0;
    constexpr int NotFound = 1;
    constexpr int ClueReveal = 2;
    constexpr int Count = 3;
}

// The eye spy screen ("kx:eyespyarea"). Child 0 is the panel; the panel's child 0 is the
// scene's objects element, whose child 0 is the scene container, whose child 0 is the
// scene picture. A press on a visible pixel of an object listed on the page finds it;
// any other press in the picture plays the miss effect. When the page is empty and every
// effect has ended, the host is told that the scene is finished.
class EyeSpyArea : public Container {
public:
    static constexpr ElementKind Kind = 116;
    static const ElementClass elementClass;

    // The frame times of the three effects, and how long the scene waits for a press before
    // the idle notice.
    static constexpr float HintFrameSeconds = 0.14f;
    static constexpr float EffectFrameSeconds = 0.09f;
    static constexpr float IdleSeconds = 30.0f;
    // The fader command that shows the stage-complete dialog.
    static constexpr int SceneFinishedCommand = 151;

    EyeSpyArea();
    ~EyeSpyArea() override;
    bool isKindOf(ElementKind kind) const override;

    void update(float dt) override;
    float stillFor() const override;
    bool handleEvent(const InputEvent& event) override;

    void setApplication(EyeSpyHost* host) { m_application = host; }
    EyeSpyHost* application() const { return m_application; }

    // A new scene's play list: the found effect is looked for again in the new scene.
    void setPlaylist(EyeSpyPlaylist* playlist);
    // Finds the play list, hint button, clock and the three effects in the panel, unless
    // all are known already.
    void resolveParts();
    void setSceneNumber(int32_t number) { m_sceneNumber = number; }
    int32_t sceneNumber() const { return m_sceneNumber; }

    // Deletes the sets whose full name with this scene's number is in the found list.
    void removePlayedSets();
    void showNextPage();
    // The clock at 30 seconds, the idle notice armed again, every object back in place.
    void resetScene();
    // Shows the hint animation over a random object still to be found on the page.
    void requestHint();
    void setIdleNoticeDone(bool done);
    void markSceneComplete() { m_sceneComplete = true; }
    void playClueRevealSound();

    // One entry per found object: "<shown name> (<scene number>)".
    std::vector<std::string> foundList() const { return m_foundList; }
    void setFoundList(const std::vector<std::string>& list) { m_foundList = list; }
    void clearFoundList() { m_foundList.clear(); }
    // The entry a set's current name makes in this scene.
    std::string foundEntry(const EyeSpySet& set) const;

    // Slots outside 0 to 2 are ignored, and give null.
    void setSound(int slot, Sfx* sound);
    Sfx* sound(int slot) const;

    EyeSpyPlaylist* playlist() const { return m_playlist; }
    EyeSpyHint* hintButton() const { return m_hintButton; }
    EyeSpyClock* clock() const { return m_clock; }
    EyeSpyAnimation* hintAnimation() const { return m_hintAnimation; }
    EyeSpyAnimation* foundEffect() const { return m_foundEffect; }
    EyeSpyAnimation* missEffect() const { return m_missEffect; }
    const std::vector<EyeSpyAnimation*>& effects() const { return m_effects; }
    bool hintShown() const { return m_hintShown; }
    bool idleNoticeDone() const { return m_idleNoticeDone; }
    float idleTimer() const { return m_idleTimer; }
    bool sceneComplete() const { return m_sceneComplete; }

    // The scene picture (child 0 of child 0 of the panel's child 0), or null when that
    // chain is broken; and the scene container holding the objects.
    Image* scenePicture() const;
    Container* sceneContainer() const;

private:
    Container* panel() const;
    // The first object of the page under the press: listed, not found, inside its
    // rectangle and on a pixel that is not transparent.
    EyeSpyImage* objectAt(int32_t x, int32_t y) const;
    void playEffect(EyeSpyAnimation* effectTemplate, int32_t centreX, int32_t centreY, int soundSlot);
    void dropFinishedEffects();
    void finishScene();

    EyeSpyPlaylist* m_playlist { nullptr };
    EyeSpyHint* m_hintButton { nullptr };
    EyeSpyClock* m_clock { nullptr };
    bool m_hintShown { false };
    EyeSpyAnimation* m_hintAnimation { nullptr };
    EyeSpyAnimation* m_foundEffect { nullptr };
    EyeSpyAnimation* m_missEffect { nullptr };
    EyeSpyHost* m_application { nullptr };
    bool m_idleNoticeDone { false };
    float m_idleTimer { IdleSeconds };
    bool m_sceneComplete { false };
    std::vector<std::string> m_foundList;
    std::vector<EyeSpyAnimation*> m_effects;
    std::array<Sfx*, EyeSpySound::Count> m_sounds {};
    int32_t m_sceneNumber { 0 };
};

}
