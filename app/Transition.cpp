#include "app/Transition.h"

#include "platform/Painter.h"
#include "platform/SurfaceCopy.h"
#include "xui/Container.h"
#include "xui/FramePasses.h"
#include "xui/Group.h"
#include "xui/RectList.h"

#include <cmath>

namespace quillory {

namespace {

    constexpr int CanvasWidth = 800;
    constexpr int CanvasHeight = 600;
    // A value this close to the end counts as the end.
    constexpr float EndTolerance = 1e-4f;

    // Black over the whole canvas at `alpha` (0 to 255).
    void fillBlack(Painter& painter, int32_t alpha)
    {
        painter.setColour(0, 0, 0);
        painter.setAlpha(alpha);
        painter.fillRect(RectList::Canvas);
    }

    // The whole tree below `root` drawn into `target`.
    void drawWholeTree(Document& root, Surface& target)
    {
        root.invalidateAll();
        runDrawPasses(root, target);
    }

}

Transition::Transition() = default;

Transition::~Transition()
{
    // An element still out for a fade belongs to its former parent, not to this document.
    abandon();
}

void Transition::prepareSurfaces()
{
    m_snapshot.resize(CanvasWidth, CanvasHeight, ResizeMode::Crop);
    m_snapshot.switchAlphaOff();
    m_elementImage.resize(CanvasWidth, CanvasHeight, ResizeMode::Crop);
    m_elementImage.switchAlphaOff();
}

bool Transition::startScreen(float from, float to, TransitionCallback callback, void* argument)
{
    if (running())
        return false;
    m_kind = TransitionScreen;
    m_left = {};
    m_start = from;
    m_value = from;
    m_end = to;
    m_callback = callback;
    m_argument = argument;
    m_captureNeeded = true;
    m_finishing = false;
    return true;
}

bool Transition::startElement(Element* element, float from, float to, uint32_t overlayFlags,
    TransitionCallback callback, void* argument, Centring centring, float speed)
{
    if (running() || !element)
        return false;
    m_kind = TransitionElement;
    m_left = {};
    m_overlayFlags = overlayFlags;
    m_start = from;
    m_value = from;
    m_end = to;
    m_callback = callback;
    m_argument = argument;
    m_speed = speed;
    m_element = element;
    m_savedFlags = element->flags();
    m_captureNeeded = true;
    m_finishing = false;
    m_formerIndex = -1;
    m_formerParent = element->parent();
    m_centred = false;

    Container* container = nullptr;
    Widget* movedWidget = kindCast<Widget>(element);
    Container* formerContainer = kindCast<Container>(m_formerParent);
    if (auto* group = kindCast<Group>(m_formerParent)) {
        m_formerIndex = group->indexOf(element);
        group->remove(element);
    } else if (formerContainer && movedWidget) {
        container = formerContainer;
        m_formerIndex = container->indexOf(movedWidget);
        container->remove(movedWidget);
    } else {
        // A parent that holds no list the element could be taken from: the element stays
        // where it is and is drawn from there.
        m_formerParent = nullptr;
    }

    if (centring == Centring::Yes && container && movedWidget) {
        Widget* widget = movedWidget;
        const Rect place = container->getBounds(Space::World);
        m_centringX = place.x;
        m_centringY = place.y;
        widget->setPosition(widget->x() + m_centringX, widget->y() + m_centringY);
        m_centred = true;
    }

    element->assignFlags(FlagTraverse | FlagRender);
    if (!element->parent())
        m_offscreen.add(element);
    drawElementImage();
    return true;
}

void Transition::drawElementImage()
{
    m_elementImage.switchAlphaOff();
    clearWholeSurface(m_elementImage);
    if (m_element && m_element->parent() == &m_offscreen) {
        drawWholeTree(m_offscreen, m_elementImage);
    } else if (auto* widget = kindCast<Widget>(m_element)) {
        // An element left in place is drawn alone at its place on the canvas.
        Painter painter(m_elementImage);
        painter.setClip(RectList::Canvas);
        const Rect world = widget->getBounds(Space::World);
        painter.translate(world.x - widget->x(), world.y - widget->y());
        widget->render(painter);
    }
    m_elementArea = coveredBounds(m_elementImage);
    m_elementImage.setAlpha(255);
}

bool Transition::waitDelay(float seconds)
{
    if (!running() || m_delay <= 0.0f)
        return false;
    m_delay -= seconds;
    return true;
}

void Transition::captureScene(Surface& screen, Document& scene)
{
    m_captureNeeded = false;
    m_snapshot.switchAlphaOff();
    copyWholeSurface(screen, m_snapshot);
    drawWholeTree(scene, m_snapshot);
    Painter painter(m_snapshot);
    painter.setClip(RectList::Canvas);
    if (const int32_t alpha = snapshotDarkening(); alpha > 0)
        fillBlack(painter, alpha);
}

int32_t Transition::snapshotDarkening() const
{
    if (m_overlayFlags & OverlaySnapshotHalf)
        return 127;
    if (m_overlayFlags & OverlaySnapshotDark)
        return 191;
    return 0;
}

int32_t Transition::elementDarkening() const
{
    if (m_overlayFlags & OverlayGrowingHalf)
        return static_cast<int32_t>(m_value * 127.5f);
    if (m_overlayFlags & OverlayGrowingDark)
        return static_cast<int32_t>(m_value * 191.25f);
    if (m_overlayFlags & OverlayFixedHalf)
        return 127;
    if (m_overlayFlags & OverlayFixedDark)
        return 191;
    return 0;
}

void Transition::drawFrame(Surface& screen, Document& scene)
{
    if (!running())
        return;
    if (m_captureNeeded)
        captureScene(screen, scene);
    // The snapshot and the black over it go onto the screen in one pass.
    if (m_kind == TransitionScreen) {
        copyDarkened(m_snapshot, screen, static_cast<int32_t>(m_value * 255.0f));
    } else {
        copyDarkened(m_snapshot, screen, elementDarkening());
        m_elementImage.setAlpha(elementAlpha());
        // Outside its covered area the element image is fully transparent and leaves the
        // screen as it is, so only that area is blended.
        copySurfaceArea(m_elementImage, m_elementArea, screen);
    }

    const LeftDarkening left = darkeningOfThisFrame();
    if (!step())
        return;
    // The fade is over: everything is put back before the callback, which may start the
    // next fade at once.
    m_left = left;
    TransitionCallback callback = m_callback;
    void* argument = m_argument;
    m_kind = TransitionNone;
    m_overlayFlags = 0;
    putElementBack();
    m_callback = nullptr;
    m_argument = nullptr;
    if (callback)
        callback(argument);
}

int Transition::elementAlpha() const
{
    if (m_value < 0.0f)
        return 0;
    if (m_value < 1.0f)
        return static_cast<int>(m_value * 255.0f);
    return 255;
}

LeftDarkening Transition::darkeningOfThisFrame() const
{
    LeftDarkening left;
    left.sceneAlpha = snapshotDarkening();
    if (m_kind == TransitionScreen) {
        left.frameAlpha = static_cast<int32_t>(m_value * 255.0f);
        return left;
    }
    left.frameAlpha = elementDarkening();
    if (elementAlpha() > 0)
        left.spared = m_elementArea;
    return left;
}

bool Transition::step()
{
    if (m_value != m_end) {
        if (m_start <= m_end) {
            m_value += m_speed;
            if (m_value > m_end)
                m_value = m_end;
        } else {
            m_value -= m_speed;
            if (m_value < m_end)
                m_value = m_end;
        }
        // Repeated float steps land a hair short of the end (1 - 5 * 0.2 is 4.8e-8), which
        // would cost a fade from 1 to 0 a whole extra frame over one from 0 to 1.
        if (std::fabs(m_end - m_value) < EndTolerance)
            m_value = m_end;
        return false;
    }
    if (!m_finishing) {
        m_finishing = true;
        return false;
    }
    return true;
}

void Transition::putElementBack()
{
    if (!m_element)
        return;
    m_element->assignFlags(m_savedFlags);
    if (m_element->parent() == &m_offscreen)
        m_offscreen.remove(m_element);
    if (auto* group = kindCast<Group>(m_formerParent)) {
        // The list may have changed meanwhile; the element then goes to the end rather
        // than being lost.
        if (m_formerIndex >= 0 && m_formerIndex <= group->count())
            group->insertAt(m_element, m_formerIndex);
        else
            group->add(m_element);
    } else if (auto* container = kindCast<Container>(m_formerParent)) {
        auto* widget = static_cast<Widget*>(m_element);
        if (m_centred) {
            widget->setPosition(widget->x() - m_centringX, widget->y() - m_centringY);
            m_centred = false;
        }
        if (m_formerIndex >= 0 && m_formerIndex <= container->count())
            container->insertAt(widget, m_formerIndex);
        else
            container->add(widget);
    }
    clearElement();
}

void Transition::clearElement()
{
    m_element = nullptr;
    m_formerParent = nullptr;
    m_formerIndex = -1;
    m_centred = false;
    m_centringX = 0;
    m_centringY = 0;
}

void Transition::abandon()
{
    if (!running())
        return;
    m_kind = TransitionNone;
    m_overlayFlags = 0;
    m_left = {};
    putElementBack();
    m_callback = nullptr;
    m_argument = nullptr;
    m_captureNeeded = false;
    m_finishing = false;
    m_delay = 0.0f;
}

}
