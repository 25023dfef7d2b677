/*
 * Runs a scene in which listed objects are found by pressing them. resolveParts() collects the
 * pieces from the panel's children, and the other methods work through those pointers. A press
 * goes from handleEvent() through objectAt() to playEffect(), which adds a running copy of an
 * effect to m_effects. update() drops the finished copies and, once neither a copy nor a hint is
 * running and markSceneComplete() was called, tells the host that the scene is over.
 */
#include "adventure/EyeSpyArea.h"

#include "adventure/EyeSpyAnimation.h"
#include "adventure/EyeSpyClock.h"
#include "adventure/EyeSpyHint.h"
#include "adventure/EyeSpyHost.h"
#include "adventure/EyeSpyImage.h"
#include "adventure/EyeSpyPlaylist.h"
#include "adventure/EyeSpySet.h"
#include "cards/DealRandom.h"
#include "xui/Sfx.h"
#include "platform/Ticks.h"
#include "xui/AttributeContext.h"
#include "xui/PointerPosition.h"

#include <algorithm>
#include <cstdio>

namespace quillory {

namespace {

    Container* containerChild(const Container* container, int32_t index)
    {
        Widget* child = container ? container->childAt(index) : nullptr;
        return kindCast<Container>(child);
    }

    // An image's frame size, the whole texture standing in for a side that is not set.
    Widget::Size frameSizeOf(const Image& image)
    {
        const FrameSize frame = image.frameSize();
        const Surface* texture = image.texture();
        return { frame.width > 0 ? frame.width : (texture ? texture->width() : 0),
            frame.height > 0 ? frame.height : (texture ? texture->height() : 0) };
    }

    // Set on the template itself: the copies made in playEffect() take their timing from it.
    void readyEffect(EyeSpyAnimation* animation, float frameSeconds)
    {
        animation->setFrameInterval(frameSeconds);
        animation->setLoopMode(LoopMode::PingPong);
    }

}

EyeSpyArea::EyeSpyArea()
    : Container(Kind)
{
}

EyeSpyArea::~EyeSpyArea() = default;

bool EyeSpyArea::isKindOf(ElementKind kind) const
{
    return kind == Kind || Container::isKindOf(kind);
}

Container* EyeSpyArea::panel() const
{
    return containerChild(this, 0);
}

Container* EyeSpyArea::sceneContainer() const
{
    return containerChild(containerChild(panel(), 0), 0);
}

Image* EyeSpyArea::scenePicture() const
{
    Widget* picture = sceneContainer() ? sceneContainer()->childAt(0) : nullptr;
    return kindCast<Image>(picture);
}

void EyeSpyArea::setSound(int slot, Sfx* sound)
{
    if (slot >= 0 && slot < EyeSpySound::Count)
        m_sounds[static_cast<size_t>(slot)] = sound;
}

Sfx* EyeSpyArea::sound(int slot) const
{
    if (slot < 0 || slot >= EyeSpySound::Count)
        return nullptr;
    return m_sounds[static_cast<size_t>(slot)];
}

void EyeSpyArea::setPlaylist(EyeSpyPlaylist* playlist)
{
    // Without this, resolveParts() would return early when the other parts are known and keep the
    // old scene's effect.
    m_foundEffect = nullptr;
    m_playlist = playlist;
    resolveParts();
}

// Walks the panel's children once. A part that does not turn up keeps its earlier pointer, and a
// play list among the children replaces the one already set.
void EyeSpyArea::resolveParts()
{
    if (m_playlist && m_hintButton && m_clock && m_hintAnimation && m_missEffect && m_foundEffect)
        return;
    Container* scenePanel = panel();
    if (!scenePanel)
        return;
    int animationsSeen = 0;
    bool foundEffectSeen = false;
    for (Widget* child : scenePanel->children()) {
        if (auto* animation = kindCast<EyeSpyAnimation>(child)) {
            // Child order gives the roles: the first animation is the hint, the second the miss
            // effect, and later ones are not used.
            if (animationsSeen == 0) {
                m_hintAnimation = animation;
                readyEffect(animation, HintFrameSeconds);
            } else if (animationsSeen == 1) {
                m_missEffect = animation;
                readyEffect(animation, EffectFrameSeconds);
            }
            ++animationsSeen;
        } else if (auto* clock = kindCast<EyeSpyClock>(child)) {
            m_clock = clock;
        } else if (auto* hint = kindCast<EyeSpyHint>(child)) {
            m_hintButton = hint;
            m_hintButton->setArea(this);
        } else if (auto* playlist = kindCast<EyeSpyPlaylist>(child)) {
            m_playlist = playlist;
        } else if (auto* box = kindCast<Container>(child); box && !foundEffectSeen) {
            // Tested last, so that a more specific kind above is not searched as a plain box. The
            // found effect lies two containers below the panel, and the first one met is taken.
            for (Widget* inner : box->children()) {
                auto* innerBox = kindCast<Container>(inner);
                if (!innerBox)
                    continue;
                for (Widget* candidate : innerBox->children()) {
                    if (auto* effect = kindCast<EyeSpyAnimation>(candidate)) {
                        m_foundEffect = effect;
                        readyEffect(m_foundEffect, EffectFrameSeconds);
                        foundEffectSeen = true;
                        break;
                    }
                }
                if (foundEffectSeen)
                    break;
            }
        }
    }
}

// Makes the key of the found list, so adding and looking up must both use it: the shown name Key
// in scene 4 gives "Key (4)".
std::string EyeSpyArea::foundEntry(const EyeSpySet& set) const
{
    char number[24];
    std::snprintf(number, sizeof number, " (%d)", m_sceneNumber);
    return set.shownName() + number;
}

void EyeSpyArea::removePlayedSets()
{
    if (!m_playlist)
        return;
    for (int32_t i = 0; i < m_playlist->count();) {
        Widget* child = m_playlist->childAt(i);
        if (auto* set = kindCast<EyeSpySet>(child)) {
            const std::string entry = foundEntry(*set);
            if (std::find(m_foundList.begin(), m_foundList.end(), entry) != m_foundList.end()) {
                m_playlist->forget(set);
                set->releaseObjects();
                m_playlist->remove(set);
                delete set;
                continue;
            }
        }
        // Only a kept child moves the index on: after child 1 of three is removed, the former
        // child 2 stands at 1 and is looked at next.
        ++i;
    }
}

void EyeSpyArea::showNextPage()
{
    if (m_playlist)
        m_playlist->nextPage();
}

void EyeSpyArea::resetScene()
{
    if (m_clock)
        m_clock->setSeconds(EyeSpyClock::StartSeconds);
    setIdleNoticeDone(false);
    Container* scene = sceneContainer();
    if (!scene)
        return;
    // Restoring moves objects inside the container: walk a snapshot of it.
    const std::vector<Widget*> children = scene->children();
    for (Widget* child : children) {
        if (auto* image = kindCast<EyeSpyImage>(child))
            image->restore();
    }
}

// Restarts the 30 seconds in both cases; with true the timer still runs down, but update() then
// sends nothing.
void EyeSpyArea::setIdleNoticeDone(bool done)
{
    m_idleNoticeDone = done;
    m_idleTimer = IdleSeconds;
}

void EyeSpyArea::playClueRevealSound()
{
    if (Sfx* clue = sound(EyeSpySound::ClueReveal))
        clue->play();
}

// Goes by the order of the sets and their objects: where two objects overlap, the first with a
// visible pixel there wins.
EyeSpyImage* EyeSpyArea::objectAt(int32_t x, int32_t y) const
{
    if (!m_playlist)
        return nullptr;
    for (EyeSpySet* set : m_playlist->pageSets()) {
        for (EyeSpyImage* object : set->objects()) {
            if (object->isFound() || !object->rect().containsPoint(x, y))
                continue;
            const Surface* picture = object->texture();
            // The press is turned into texture coordinates: at (120, 85) on an object at (100, 60)
            // the alpha of pixel (20, 25) is read. A transparent pixel lets the search go on.
            if (picture && picture->channelAt(x - object->x(), y - object->y(), 3) != 0)
                return object;
        }
    }
    return nullptr;
}

bool EyeSpyArea::handleEvent(const InputEvent& event)
{
    if (event.kind != InputPointerDown || event.code != LeftButton)
        return false;
    // The area is offered a press before its children: while the scene's panel takes no
    // input (the scene's menu or its pause cover lies over it), the press belongs to them.
    if (const Container* scenePanel = panel(); scenePanel && !scenePanel->hasFlags(FlagEvents))
        return false;
    const Image* picture = scenePicture();
    const Rect target = picture ? picture->rect() : rect();
    const int32_t x = pointerX(event);
    const int32_t y = pointerY(event);
    if (!target.containsPoint(x, y))
        return false;

    // A press in the picture, hit or miss, calls off the idle notice until
    // setIdleNoticeDone(false) arms it again.
    m_idleNoticeDone = true;
    if (EyeSpyImage* object = objectAt(x, y)) {
        EyeSpySet* set = object->ownerSet();
        // The entry takes the set's name before the object is marked: the name counts the
        // objects still to go, and the found one has not flown off yet either way.
        const std::string entry = set ? foundEntry(*set) : std::string();
        object->markFound();
        if (set)
            m_foundList.push_back(entry);
        // The middle is that of one frame, since a texture may hold several: a frame of 80 by 50
        // at (100, 60) centres the effect on (140, 85).
        const Size frame = frameSizeOf(*object);
        playEffect(m_foundEffect, object->x() + frame.w / 2, object->y() + frame.h / 2, EyeSpySound::Found);
        return false;
    }
    playEffect(m_missEffect, x, y, EyeSpySound::NotFound);
    return true;
}

// Moves the template into place first, because copy() takes over its position and finished flag.
// Only the copy is started, so several can run at once. The sound plays even without a template or
// a container to show it in.
void EyeSpyArea::playEffect(EyeSpyAnimation* effectTemplate, int32_t centreX, int32_t centreY, int soundSlot)
{
    if (effectTemplate) {
        effectTemplate->setFinished(false);
        effectTemplate->setPosition(centreX - effectTemplate->width() / 2, centreY - effectTemplate->height() / 2);
        Container* target = nullptr;
        if (m_missEffect)
            target = kindCast<Container>(m_missEffect->parent());
        if (!target)
            target = panel();
        if (target) {
            std::unique_ptr<EyeSpyAnimation> running = effectTemplate->copy();
            running->restartFrames();
            EyeSpyAnimation* shown = running.get();
            // From here the container holds the copy; m_effects keeps a second pointer, which must
            // go before the copy is deleted.
            target->add(running.release());
            m_effects.push_back(shown);
            shown->setFlags(FlagsVisible, true);
            shown->invalidateSelf();
        }
    }
    if (Sfx* effectSound = sound(soundSlot))
        effectSound->play();
}

// Draws at random until a set, and then an object, with something left comes up. The hint flag is
// set first, even when there is nothing to point at, and update() allows for that.
void EyeSpyArea::requestHint()
{
    m_hintShown = true;
    if (!m_playlist)
        return;
    const std::vector<EyeSpySet*> page = m_playlist->pageSets();
    const bool anythingLeft = std::any_of(page.begin(), page.end(), [](const EyeSpySet* set) {
        return !set->allFound();
    });
    // Guards the remainder by page.size() against an empty page, and the draw below, which would
    // not end if every set were found.
    if (!anythingLeft)
        return;

    DealRandom::seed(millisecondTicks());
    const EyeSpySet* set = nullptr;
    do
        set = page[static_cast<size_t>(DealRandom::draw() % static_cast<int>(page.size()))];
    while (set->allFound());
    const std::vector<EyeSpyImage*>& objects = set->objects();
    const EyeSpyImage* object = nullptr;
    // Relies on allFound() being false only for a set with an object still to find.
    do
        object = objects[static_cast<size_t>(DealRandom::draw() % static_cast<int>(objects.size()))];
    while (object->isFound());

    if (!m_hintAnimation)
        return;
    m_hintAnimation->setFinished(false);
    m_hintAnimation->setPosition(object->x() + object->width() / 2 - m_hintAnimation->width() / 2,
        object->y() + object->height() / 2 - m_hintAnimation->height() / 2);
    m_hintAnimation->restartFrames();
    m_hintAnimation->setFlags(FlagsVisible, true);
    m_hintAnimation->invalidateSelf();
}

void EyeSpyArea::dropFinishedEffects()
{
    for (auto it = m_effects.begin(); it != m_effects.end();) {
        EyeSpyAnimation* effect = *it;
        if (!effect->finished()) {
            ++it;
            continue;
        }
        // The effect leaves the list first, is invalidated while it still has its parent, then
        // detached, and only then deleted, so neither holder keeps a freed pointer.
        it = m_effects.erase(it);
        effect->invalidateSelf();
        if (auto* owner = kindCast<Container>(effect->parent()))
            owner->remove(effect);
        delete effect;
    }
}

void EyeSpyArea::finishScene()
{
    // Cleared before the host is called, so a mark made during the call is kept and each finish is
    // sent once. Without a host the mark is simply used up.
    m_sceneComplete = false;
    if (m_application)
        m_application->executeFaderCommand(SceneFinishedCommand);
}

void EyeSpyArea::update(float dt)
{
    Container::update(dt);
    if (m_idleTimer > 0.0f) {
        m_idleTimer -= dt;
    } else if (!m_idleNoticeDone) {
        m_idleNoticeDone = true;
        if (m_application)
            m_application->onEyeSpyIdle();
    }

    dropFinishedEffects();
    if (!m_effects.empty())
        return;

    if (m_hintShown) {
        // A hint asked for when nothing was left to find never started the animation: only
        // a shown animation that has not finished holds the scene back.
        const bool hintRunning = m_hintAnimation && !m_hintAnimation->finished()
            && m_hintAnimation->hasFlags(FlagRender);
        // The hint flag outlives the animation: it stays set after the hint has ended and is
        // cleared only here, together with the scene's finish.
        if (!hintRunning && m_sceneComplete) {
            m_hintShown = false;
            finishScene();
        }
        return;
    }
    if (m_sceneComplete)
        finishScene();
}

float EyeSpyArea::stillFor() const
{
    // The running effects and the hint animation are children and answer for themselves;
    // the area looks at them every frame while the scene-finished notice is due, and drops
    // a finished effect on the next frame.
    if (m_sceneComplete)
        return 0.0f;
    if (std::any_of(m_effects.begin(), m_effects.end(), [](const EyeSpyAnimation* effect) { return effect->finished(); }))
        return 0.0f;
    // The idle notice goes on the first frame after its timer has run out.
    if (m_idleNoticeDone)
        return StillForever;
    return std::max(m_idleTimer, 0.0f);
}

namespace {

void applyEyeSpyAreaAttributes(AttributeContext& a)
{
    // The cast holds because this function is reachable only through EyeSpyArea's own elementClass
    // below.
    auto& area = static_cast<EyeSpyArea&>(a.element);
    area.setSound(EyeSpySound::Found, a.reference<Sfx>("foundsfx"));
    area.setSound(EyeSpySound::NotFound, a.reference<Sfx>("notfoundsfx"));
    area.setSound(EyeSpySound::ClueReveal, a.reference<Sfx>("cluerevealsfx"));
}

}

const ElementClass EyeSpyArea::elementClass { "kx", "eyespyarea", EyeSpyArea::Kind, createElement<EyeSpyArea>,
    applyEyeSpyAreaAttributes };

}
