#include "xui/CursorChoice.h"

#include "xui/Button.h"
#include "xui/EditBox.h"
#include "xui/HitTester.h"

namespace quillory {

namespace {

    bool shownWithAllAncestors(const Element& element)
    {
        for (const Element* e = &element; e; e = e->parent()) {
            if (!e->hasFlags(FlagsDefault))
                return false;
        }
        return true;
    }

}

bool chooseCursorShape(Element* root, Cursor& cursor, int32_t x, int32_t y)
{
    PixelHitTester tester;
    Widget* hit = tester.pick(root, x, y);
    if (!hit)
        return false;
    if (hit->isKindOf(Button::Kind)) {
        if (shownWithAllAncestors(*hit))
            return static_cast<Button*>(hit)->updateCursor(&cursor);
        return false;
    }
    if (hit->isKindOf(EditBox::Kind))
        return static_cast<EditBox*>(hit)->updateCursor(&cursor);
    return false;
}

}
