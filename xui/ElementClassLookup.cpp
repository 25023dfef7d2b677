#include "xui/ElementClass.h"

#include <unordered_map>

namespace quillory {

const ElementClass* elementClassOfKind(ElementKind kind)
{
    static const std::unordered_map<ElementKind, const ElementClass*> byKind = [] {
        std::unordered_map<ElementKind, const ElementClass*> map;
        for (const auto* list : { &coreElementClasses(), &gameElementClasses() }) {
            for (const ElementClass* entry : *list) {
                if (entry && entry->create)
                    map.emplace(entry->kind, entry);
            }
        }
        return map;
    }();
    auto found = byKind.find(kind);
    return found == byKind.end() ? nullptr : found->second;
}

}
