#pragma once

// How an element class makes itself known to the document loader.
//
// Every class that a document can create describes itself with one `ElementClass` entry,
// defined next to the class (in its own .cpp), and one line in a class list:
// xui/CoreClasses.cpp for unprefixed tags, app/GameClasses.cpp for "kx:" tags. The lists
// are explicit because the layers are static libraries: an entry that nothing refers to
// would be dropped by the linker. The "kx:" list names classes of every layer, so it lives
// with the game and is installed here, which keeps xui/ free of the layers above it.
//
//   // Button.h
//   class Button : public Widget {
//   public:
//       static constexpr ElementKind Kind = 3;
//       static const ElementClass elementClass;
//       ...
//   };
//
//   // Button.cpp
//   static void applyButtonAttributes(AttributeContext& a)
//   {
//       auto& button = static_cast<Button&>(a.element);
//       button.setTexture(0, a.texture("texnormal"));
//       button.setPressSound(a.reference<Sfx>("sfx"));
//       button.setCaption(a.text("caption"));
//       button.setGlobalCaptionOffset(a.integer("globalcaptionoffsetx"), a.integer("globalcaptionoffsety"));
//       applyAutomaticSize(a, button, { button.texture(0), button.texture(1), ... });
//   }
//   const ElementClass Button::elementClass { "", "button", Button::Kind, createElement<Button>,
//       applyButtonAttributes };
//
//   // xui/CoreClasses.cpp, in the widgets section:
//   &Button::elementClass,
//
// The fields: the prefix ("" or "kx"), the tag without prefix, the kind the tag creates,
// the function that creates it (null: the tag is known but creates nothing), the function
// that applies the class's own attribute set (null: none), and for containers that keep
// non-widget elements in a list of their own, the function that takes them (null: none),
// and for the classes the pixel-exact hit tester samples (check box 4, image 8, slider 10,
// card 102), the function that names the textures it samples (null: the widget is never
// hit there). Later fields can be left out of the braces.
//
// Which attribute sets run: the loader first sets "id", "flags", the container automatic
// bounds and a widget's "x", "y", "w", "h" and "clip" itself. Then, for an unprefixed tag,
// the core set: the core classes' sets are tried in the fixed kind order 17, 3, 4, 11, 12,
// 7, 8, 15, 9, 10, 18, 19, 20, 21, 22 and the first whose kind the element answers
// (isKindOf) applies, so a game button gets the button set. For a "kx:" tag the core set
// runs first and then the game set: the `apply` of the game entry whose kind is the
// element's own kind. A game class derived from a core one therefore writes only its own
// attributes in its set.
//
// In `apply`, `AttributeContext` (xui/AttributeContext.h) gives the parent, the element,
// the attributes, typed reference lookups (`a.texture("tex")`, `a.reference<Font>("font")`,
// `a.referenceOfKind("x", 9)`), the value readers (`a.integer`, `a.number`, `a.boolean`,
// `a.colour`, `a.text`, `a.keyword`; also free functions in xui/ValueParsers.h) and the
// per-load state of the factory (the current cursor, font and music player of the core
// set; `rememberLast` / `lastRemembered` slots for the game set).

#include "xui/Element.h"

#include <memory>
#include <vector>

namespace quillory {

class AttributeContext;
class Surface;
class Widget;

using CreateElementFunction = std::unique_ptr<Element> (*)();
using ApplyAttributesFunction = void (*)(AttributeContext& attributes);
// Takes ownership of `element` (not a widget) written inside `container`; false leaves
// it to the loader.
using AdoptElementFunction = bool (*)(Element& container, std::unique_ptr<Element>& element);
// Fills `textures` with the textures a pixel-exact hit test samples, in order (a check
// box: the texture of its current state; an image: its whole texture; a slider: the back,
// then the knob; a card: its current face) and returns how many it filled (at most 2).
using HitTexturesFunction = int (*)(const Widget& widget, const Surface* textures[2]);

struct ElementClass {
    const char* prefix;
    const char* tag;
    ElementKind kind;
    CreateElementFunction create { nullptr };
    ApplyAttributesFunction apply { nullptr };
    AdoptElementFunction adopt { nullptr };
    HitTexturesFunction hitTextures { nullptr };
};

template <class T>
std::unique_ptr<Element> createElement()
{
    return std::make_unique<T>();
}

// The class lists: the core list (xui/CoreClasses.cpp) and the installed game list, which
// stays empty in a program that links no game list.
const std::vector<const ElementClass*>& coreElementClasses();
const std::vector<const ElementClass*>& gameElementClasses();
// Makes `classes` the game list. The game's list (app/GameClasses.cpp) installs itself
// before main runs; the list must outlive every load.
void installGameElementClasses(const std::vector<const ElementClass*>& classes);
// The first listed class (core list first) whose tag creates `kind`, or null.
const ElementClass* elementClassOfKind(ElementKind kind);

}
