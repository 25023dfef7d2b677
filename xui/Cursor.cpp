/*
 * Handles two kinds of pointer side by side: setShape activates one of three system pointers,
 * while a textured shape, once a document has added one, is drawn as a widget that follows the
 * mouse. During loading, a cursor element records itself in the shared attribute state, and later
 * cursorshape elements hand their attributes to it. In a running tree, update reads the mouse and
 * passes it to followMouse, which moves the widget and queues its area, and render then blits the
 * texture.
 */
#include "xui/Cursor.h"

#include "platform/Painter.h"
#include "platform/Surface.h"
#include "xui/AttributeContext.h"
#include "xui/CursorImages.h"
#include "xui/RectList.h"

namespace quillory {

namespace {

    // "shape" picks the system pointer; the cursor becomes the one that later
    // "cursorshape" elements of the document add to.
    void applyCursorAttributes(AttributeContext& a)
    {
        auto& cursor = static_cast<Cursor&>(a.element);
        cursor.setShape(a.value("shape"));
        a.state.cursor = &cursor;
    }

    void applyCursorShapeAttributes(AttributeContext& a)
    {
        // A shape that comes before any cursor element has no owner and is dropped.
        if (!a.state.cursor)
            return;
        static_cast<Cursor*>(a.state.cursor)
            ->addShape(a.text("name"), a.texture("tex"), a.coordinate("hotspotx"), a.coordinate("hotspoty"));
    }

}

const ElementClass Cursor::elementClass { "", "cursor", Cursor::Kind, createElement<Cursor>, applyCursorAttributes };
const ElementClass CursorShape::elementClass { "", "cursorshape", CursorShape::Kind, createElement<CursorShape>,
    applyCursorShapeAttributes };

Cursor::Cursor()
    : Widget(Kind)
    , m_arrow(SystemCursor::create(ArrowCursorRows, ArrowHotSpot))
    , m_hand(SystemCursor::create(HandCursorRows, HandHotSpot))
    , m_ibeam(SystemCursor::create(IBeamCursorRows, IBeamHotSpot))
{
}

Cursor::~Cursor() = default;

bool Cursor::isKindOf(ElementKind kind) const
{
    return kind == Kind || Widget::isKindOf(kind);
}

void Cursor::setShape(std::string_view name)
{
    const SystemCursor* chosen = m_arrow.get();
    m_systemShape = "arrow";
    if (name == "hand") {
        chosen = m_hand.get();
        m_systemShape = "hand";
    } else if (name == "ibeam") {
        chosen = m_ibeam.get();
        m_systemShape = "ibeam";
    }
    if (chosen)
        chosen->makeCurrent();
}

void Cursor::addShape(std::string name, Surface* texture, int32_t hotSpotX, int32_t hotSpotY)
{
    m_shapes.push_back({ std::move(name), texture, hotSpotX, hotSpotY });
}

const Cursor::Shape* Cursor::currentShape() const
{
    // Null until a shape is added. The result points into the vector, so a later addShape can
    // invalidate it.
    return m_currentShape < m_shapes.size() ? &m_shapes[m_currentShape] : nullptr;
}

void Cursor::update(float)
{
    int32_t x = 0;
    int32_t y = 0;
    readMousePosition(x, y);
    followMouse(x, y);
}

float Cursor::stillFor() const
{
    // The pointer moves only with input.
    return StillForever;
}

void Cursor::followMouse(int32_t mouseX, int32_t mouseY)
{
    int32_t targetX = mouseX;
    int32_t targetY = mouseY;
    if (const Shape* shape = currentShape()) {
        // Puts the hot spot under the mouse: with the mouse at (100, 50) and a hot spot of (6,
        // 14), the top-left corner goes to (94, 36).
        targetX -= shape->hotSpotX;
        targetY -= shape->hotSpotY;
    }
    if (targetX != x() || targetY != y())
        setPosition(targetX, targetY);
    // The pointer is drawn over everything else, so it is redrawn every frame.
    addPendingAreas(RectList(rect()));
}

void Cursor::render(Painter& painter)
{
    const Shape* shape = currentShape();
    if (!shape || !shape->texture)
        return;
    Painter::ClipSaver saver(painter);
    // The whole canvas replaces the current clip, so the pointer is not cut to the area being
    // redrawn.
    painter.setClip(RectList::Canvas);
    painter.blit(*shape->texture, shape->texture->bounds(), x(), y());
}

}
