#pragma once

#include "xui/Container.h"

namespace quillory {

// The base of the game's dialogs. A dialog is not treated as a container: it answers the
// reserved kind 6 and the widget kind but not 5, so the loader gives it no children and the
// passes neither enter nor draw it. It works only through the elements it refers to (its
// underlay and its content), which the dialog classes find at load.
class Dialog : public Container {
public:
    // The reserved kind that the base relation counts as a container kind.
    static constexpr ElementKind ReservedKind = 6;

    bool isKindOf(ElementKind kind) const override;

    // Called when the dialog is shown or hidden, with the step code of the transition.
    virtual void onShow(int code);
    virtual void onHide(int code);
    // Kept for the order of the dialog operations; nothing calls it.
    virtual void onUnused(int code);
    // The element that holds the dialog's controls, and the one drawn under it.
    virtual Widget* content();
    virtual Widget* underlying();

protected:
    explicit Dialog(ElementKind kind);
};

}
