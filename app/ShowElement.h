#pragma once

#include "xui/Element.h"

namespace quillory {

// Shows or hides an element of the environment document: visible elements are updated,
// drawn and take input. A null element, one the document does not have, is left alone.
inline void showElement(Element* element)
{
    if (element)
        element->setFlags(FlagsVisible, true);
}

inline void hideElement(Element* element)
{
    if (element)
        element->clearFlags(FlagsVisible);
}

}
