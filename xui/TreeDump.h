#pragma once

#include <string>

namespace quillory {

class Element;

// A developer's view of a tree: one line per element, indented by depth, with its display
// name, kind, flags and (for widgets) its rectangle and child count. Hidden elements are
// listed too, so that "why is this not drawn?" can be answered from the flags.
std::string dumpTree(const Element* root);

}
