#pragma once

#include <type_traits>
#include <vector>

namespace quillory {

// Appends to one of the game's small arrays, which grow their own way: room for two entries
// at first, then twice the room whenever they are full. The item's type comes from the
// array, so a braced list builds it in place.
template <typename T>
void appendDoubling(std::vector<T>& items, const std::common_type_t<T>& item)
{
    if (items.size() == items.capacity())
        items.reserve(items.empty() ? 2 : items.capacity() * 2);
    items.push_back(item);
}

}
