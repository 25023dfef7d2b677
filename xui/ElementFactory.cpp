/*
 * Maps tags and kinds to the class entries of one prefix, creates elements from tags and applies
 * their attribute sets. The derived constructors fill both maps with registerClasses; after that
 * create looks up by tag and applyAttributes by kind. CoreFactory also serves derived elements,
 * choosing the first set whose kind they answer, while GameFactory needs the exact kind.
 */
#include "xui/ElementFactory.h"

namespace quillory {

ElementFactory::ElementFactory(std::string prefix, std::string basePrefix)
    : m_prefix(std::move(prefix))
    , m_basePrefix(std::move(basePrefix))
{
}

ElementFactory::~ElementFactory() = default;

void ElementFactory::registerClasses(const std::vector<const ElementClass*>& classes)
{
    for (const ElementClass* entry : classes) {
        // Entries of other prefixes are passed over. Among the rest, a later entry with the same
        // tag or kind replaces the earlier one.
        if (!entry || m_prefix != entry->prefix)
            continue;
        m_byTag[entry->tag] = entry;
        if (entry->create)
            m_byKind[entry->kind] = entry;
    }
}

const ElementClass* ElementFactory::classOfTag(std::string_view localName) const
{
    auto found = m_byTag.find(localName);
    return found == m_byTag.end() ? nullptr : found->second;
}

const ElementClass* ElementFactory::classOfKind(ElementKind kind) const
{
    auto found = m_byKind.find(kind);
    return found == m_byKind.end() ? nullptr : found->second;
}

std::unique_ptr<Element> ElementFactory::create(std::string_view localName)
{
    const ElementClass* entry = classOfTag(localName);
    if (!entry || !entry->create)
        return nullptr;
    return entry->create();
}

void ElementFactory::applyAttributes(Element*, Element&, const AttributeList&, IdRegistry&)
{
}

ElementKind ElementFactory::kindOfTag(std::string_view localName) const
{
    const ElementClass* entry = classOfTag(localName);
    // 0 stands for both an unknown tag and a known one that creates nothing.
    return entry && entry->create ? entry->kind : 0;
}

namespace {

    // The order in which the core attribute sets are tried; the first the element answers
    // applies. Audio streams come first, textures last.
    constexpr ElementKind CoreAttributeOrder[] = { 17, 3, 4, 11, 12, 7, 8, 15, 9, 10, 18, 19, 20, 21, 22 };

}

CoreFactory::CoreFactory(const std::vector<const ElementClass*>& classes)
    : ElementFactory("", "")
{
    registerClasses(classes);
}

void CoreFactory::applyAttributes(Element* parent, Element& element, const AttributeList& attributes,
    IdRegistry& registry)
{
    for (ElementKind kind : CoreAttributeOrder) {
        if (!element.isKindOf(kind))
            continue;
        const ElementClass* entry = classOfKind(kind);
        if (entry && entry->apply) {
            AttributeContext context(parent, element, attributes, registry, m_state);
            entry->apply(context);
        }
        // The search ends at the first matching kind even if that kind has no set, so an element
        // gets at most one core set.
        return;
    }
}

GameFactory::GameFactory(const std::vector<const ElementClass*>& classes)
    : ElementFactory("kx", "")
{
    registerClasses(classes);
}

void GameFactory::applyAttributes(Element* parent, Element& element, const AttributeList& attributes,
    IdRegistry& registry)
{
    // A kind without an entry here is no error; the element just keeps the values it has.
    const ElementClass* entry = classOfKind(element.kind());
    if (entry && entry->apply) {
        AttributeContext context(parent, element, attributes, registry, m_state);
        entry->apply(context);
    }
}

}
