#pragma once

namespace quillory {

class Element;

// Takes `element` out of the group or container that holds it, so that another owner can
// take it; true when it is held by nothing afterwards, false when its parent is of a kind
// that cannot give it up.
bool detachFromParent(Element* element);

}
