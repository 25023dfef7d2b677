/*
 * Supplies do-nothing defaults for dialogs and hides their container kind from kind checks.
 */
#include "xui/Dialog.h"

namespace quillory {

Dialog::Dialog(ElementKind kind)
    : Container(kind)
{
}

bool Dialog::isKindOf(ElementKind kind) const
{
    // Must come before the call to Container::isKindOf, which would answer true for this kind.
    if (kind == Container::Kind)
        return false;
    if (kind == ReservedKind)
        return true;
    return Container::isKindOf(kind);
}

void Dialog::onShow(int)
{
}

void Dialog::onHide(int)
{
}

void Dialog::onUnused(int)
{
}

Widget* Dialog::content()
{
    return nullptr;
}

Widget* Dialog::underlying()
{
    return nullptr;
}

}
