#pragma once

#include "xui/AttributeContext.h"
#include "xui/ElementClass.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace quillory {

// Makes the elements of one tag prefix from the registered element classes and applies
// their attribute sets. A factory lives for one load, with its per-load state.
class ElementFactory {
public:
    ElementFactory(std::string prefix, std::string basePrefix);
    virtual ~ElementFactory();

    // A new element for the tag, or null when the tag creates nothing.
    virtual std::unique_ptr<Element> create(std::string_view localName);
    virtual void applyAttributes(Element* parent, Element& element, const AttributeList& attributes,
        IdRegistry& registry);
    // The kind the tag creates, 0 when it creates nothing.
    virtual ElementKind kindOfTag(std::string_view localName) const;

    const std::string& prefix() const { return m_prefix; }
    const std::string& basePrefix() const { return m_basePrefix; }
    LoadState& state() { return m_state; }
    // The registered class of the tag, or null.
    const ElementClass* classOfTag(std::string_view localName) const;
    // The registered class that creates `kind` (the last one listed: a later entry replaces
    // an earlier one, as for tags), or null.
    const ElementClass* classOfKind(ElementKind kind) const;

protected:
    // Registers every class of `classes` whose prefix is this factory's.
    void registerClasses(const std::vector<const ElementClass*>& classes);

    LoadState m_state;

private:
    std::string m_prefix;
    std::string m_basePrefix;
    std::unordered_map<std::string_view, const ElementClass*> m_byTag;
    std::unordered_map<ElementKind, const ElementClass*> m_byKind;
};

// The factory of unprefixed tags. Its attribute sets are tried in a fixed kind order and
// the first the element answers applies, so derived classes get their base's set.
class CoreFactory : public ElementFactory {
public:
    explicit CoreFactory(const std::vector<const ElementClass*>& classes = coreElementClasses());
    void applyAttributes(Element* parent, Element& element, const AttributeList& attributes,
        IdRegistry& registry) override;
};

// The factory of "kx:" tags; the core set is applied before its own (base prefix "").
class GameFactory : public ElementFactory {
public:
    explicit GameFactory(const std::vector<const ElementClass*>& classes = gameElementClasses());
    void applyAttributes(Element* parent, Element& element, const AttributeList& attributes,
        IdRegistry& registry) override;
};

}
