/*
 * Holds the address of the game's class list and finds a class by kind over both lists, through a
 * map that is rebuilt when that address changes.
 */
#include "xui/ElementClass.h"

#include <unordered_map>

namespace quillory {

namespace {

    const std::vector<const ElementClass*>*& installedGameClasses()
    {
        // A static inside the function is ready on first use, even when a list is installed by
        // another file's initialiser before main.
        static const std::vector<const ElementClass*>* installed { nullptr };
        return installed;
    }

}

const std::vector<const ElementClass*>& gameElementClasses()
{
    static const std::vector<const ElementClass*> none;
    const std::vector<const ElementClass*>* installed = installedGameClasses();
    return installed ? *installed : none;
}

void installGameElementClasses(const std::vector<const ElementClass*>& classes)
{
    installedGameClasses() = &classes;
}

const ElementClass* elementClassOfKind(ElementKind kind)
{
    // The map is built on the first lookup and again whenever another game list has been
    // installed since; the game installs its list once, before main.
    static std::unordered_map<ElementKind, const ElementClass*> byKind;
    static const std::vector<const ElementClass*>* builtFor { nullptr };
    static bool built { false };
    const std::vector<const ElementClass*>* game = &gameElementClasses();
    // Only addresses are compared, so entries added to a list that is already mapped are not
    // found.
    if (!built || builtFor != game) {
        byKind.clear();
        for (const auto* list : { &coreElementClasses(), game }) {
            for (const ElementClass* entry : *list) {
                // emplace keeps the first entry of a kind, so the core list wins over the game's.
                if (entry && entry->create)
                    byKind.emplace(entry->kind, entry);
            }
        }
        builtFor = game;
        built = true;
    }
    auto found = byKind.find(kind);
    return found == byKind.end() ? nullptr : found->second;
}

}
