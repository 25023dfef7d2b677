/*
 * Finds the widget hit at a point and passes the cursor to it if it is a button or an edit box.
 */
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
    if (auto* button = kindCast<Button>(hit)) {
        if (shownWithAllAncestors(*hit))
            return button->updateCursor(&cursor);
        // A button that is not fully shown ends the search; nothing behind it is asked.
        return false;
    }
    // Unlike a button, an edit box is asked without a check of its flags or ancestors.
    if (auto* editBox = kindCast<EditBox>(hit))
        return editBox->updateCursor(&cursor);
    return false;
}

}
