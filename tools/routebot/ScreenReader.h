#pragma once

#include "app/Application.h"
#include "platform/Rect.h"

#include <string>
#include <vector>

namespace quillory {
class AllButton;
class Element;
class Widget;
}

namespace quillory::routebot {

// What the bot reads of the screen from the game's element tree: where things are and
// whether they show. It never acts; the bot acts through input events only.
namespace screen {

// The element and every element above it are drawn.
bool shown(const Element* element);
// Shown, and every element above it takes input.
bool takesInput(const Element* element);
// A button that shows, takes input and is not disabled.
bool pressable(const Element* button);
// Why a button cannot be pressed, in words: missing, hidden, taking no input or disabled.
std::string whyNotPressable(const Element* button);

Rect worldRect(Widget& widget);
// The middle of the widget in canvas pixels.
void centreOf(Widget& widget, int& x, int& y);

// Every dialog button sending `command`, in document order.
std::vector<AllButton*> buttonsSending(Application& app, int command);
// The first of them that can be pressed now; null when none can.
AllButton* pressableButtonSending(Application& app, int command);
// The first element of `kind`'s class under `root` that can be pressed now.
template <class T>
T* pressableOf(Element* root);

// Dialog #n's content shows.
bool dialogOpen(Application& app, int number);
// The screen as words for a failure: the mode, the open dialogs, a running fade, the step code.
std::string describe(Application& app);
const char* modeName(AppMode mode);

}

}

#include "xui/Finder.h"

template <class T>
T* quillory::routebot::screen::pressableOf(Element* root)
{
    if (!root)
        return nullptr;
    for (Element* found : Finder::findAll(root, T::Kind)) {
        if (pressable(found))
            return static_cast<T*>(found);
    }
    return nullptr;
}
