/*
 * Builds a plain tree of a document's elements with expat, following the loader's rules for kinds,
 * nesting and references but creating no game objects. parse drives startElement and endElement,
 * which keep two stacks in step: the open parents, and for each open tag whether it became one.
 * Nodes are owned by one list and linked by raw pointers, so they live as long as the model. The
 * find methods then walk the tree from the root by kind.
 */
#include "DocumentModel.h"

#include "xui/ValueParsers.h"

#include <cstring>
#include <expat.h>

namespace quillory {

namespace {

    // The same limit as the game's loader: a document nested deeper does not load.
    constexpr size_t MaxOpenTags = 512;

    // For "kx:cardpile" the kind is 105 and the base 5: it answers to its own number, and for
    // everything else it is treated as a container.
    struct TagKind {
        const char* tag;
        ElementKind kind;
        ElementKind base;
    };

    // Every tag that creates an element, with the framework class it derives from. The
    // framework tags are their own base; "clock" without prefix creates nothing.
    const TagKind TagKinds[] = {
        { "xui", 14, 14 }, { "audiostream", 17, 17 }, { "container", 5, 5 }, { "cursor", 11, 11 },
        { "cursorshape", 12, 12 }, { "group", 13, 13 }, { "button", 3, 3 }, { "checkbox", 4, 4 },
        { "frame", 7, 7 }, { "image", 8, 8 }, { "kern", 15, 15 }, { "label", 9, 9 },
        { "slider", 10, 10 }, { "font", 18, 18 }, { "musicplayer", 19, 19 }, { "musictrack", 20, 20 },
        { "sfx", 21, 21 }, { "texture", 22, 22 },

        { "kx:allbutton", 103, 3 }, { "kx:card", 102, 2 }, { "kx:cardrestore", 147, 2 },
        { "kx:cardboard", 104, 5 }, { "kx:cardpile", 105, 5 }, { "kx:cardset", 101, 16 },
        { "kx:clock", 106, 2 }, { "kx:cloudsanimation", 107, 5 }, { "kx:cloudsimage", 108, 8 },
        { "kx:collectedcluedialog", 109, 6 }, { "kx:container", 5, 5 }, { "kx:donebutton", 110, 3 },
        { "kx:editbox", 111, 2 }, { "kx:enterbutton", 112, 3 }, { "kx:environment", 113, 1 },
        { "kx:environments", 114, 13 }, { "kx:eyespyanimation", 115, 8 }, { "kx:eyespyarea", 116, 5 },
        { "kx:eyespyclock", 117, 2 }, { "kx:eyespyhint", 118, 3 }, { "kx:eyespyimage", 119, 8 },
        { "kx:eyespymainmenubutton", 120, 3 }, { "kx:eyespyset", 124, 2 }, { "kx:eyespyok", 122, 3 },
        { "kx:eyespyobjects", 121, 5 }, { "kx:eyespyplaylist", 123, 5 }, { "kx:hintbutton", 125, 3 },
        { "kx:imagefader", 126, 2 }, { "kx:instructionsbutton", 128, 3 },
        { "kx:instructionsdonebutton", 127, 3 }, { "kx:labelrollover", 130, 2 }, { "kx:listbox", 136, 2 },
        { "kx:leavedialog", 131, 6 }, { "kx:leaveeyespy", 132, 6 }, { "kx:levelarea", 133, 5 },
        { "kx:levelcompleteddialog", 134, 6 }, { "kx:levelnolabel", 135, 2 }, { "kx:mainmenu", 137, 5 },
        { "kx:mainmenubutton", 138, 3 }, { "kx:map", 139, 5 }, { "kx:mapmainmenubutton", 140, 3 },
        { "kx:mapplaybutton", 141, 3 }, { "kx:matchesavailablelabel", 142, 2 }, { "kx:menubutton", 143, 3 },
        { "kx:okbutton", 144, 3 }, { "kx:optionsbutton", 145, 3 }, { "kx:pausebutton", 146, 3 },
        { "kx:playeronlist", 149, 2 }, { "kx:playerprofile", 150, 2 }, { "kx:quitbutton", 151, 3 },
        { "kx:radiobutton", 152, 5 }, { "kx:resumegamebutton", 153, 3 }, { "kx:sailanim", 154, 5 },
        { "kx:score", 155, 2 }, { "kx:slider", 156, 10 }, { "kx:screenfader", 157, 7 },
        { "kx:scroll", 158, 2 }, { "kx:shufflebutton", 159, 3 }, { "kx:undobox", 160, 5 },
        { "kx:undobutton", 161, 3 }, { "kx:unpausehotspot", 162, 2 },
    };

    // Handed to expat as user data, because the handlers need the parser too, to ask for the
    // current line and to stop it.
    struct ParseContext {
        XML_Parser parser { nullptr };
        DocumentModel* model { nullptr };
    };

    bool startsWith(const std::string& text, const char* prefix)
    {
        return text.compare(0, std::strlen(prefix), prefix) == 0;
    }

    bool endsWith(const std::string& text, const char* suffix)
    {
        const size_t length = std::strlen(suffix);
        return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
    }

    // Takes the node itself first and then its children in order, so results come in document
    // order. It follows only the child lists; a node that its parent did not list is not found.
    void collect(DocumentModel::Node* node, ElementKind kind, std::vector<DocumentModel::Node*>& found)
    {
        if (node->isKindOf(kind))
            found.push_back(node);
        for (DocumentModel::Node* child : node->list)
            collect(child, kind, found);
    }

}

// The exact kind is tested first, so a kx:leavedialog answers 131 before the dialog rule below
// narrows the rest to 6 and 2.
bool DocumentModel::Node::isKindOf(ElementKind asked) const
{
    if (asked == kind)
        return true;
    // A dialog is a widget that answers 6 but is not a container.
    if (base == 6)
        return asked == 6 || asked == 2;
    // A tag that is its own base is looked up by its kind. The others are looked up by their base:
    // a kx:cardboard asked for 5 is compared as 5 with 5, not as 104.
    if (base == kind)
        return Element::coreKindRelation(kind, asked);
    return Element::coreKindRelation(base, asked);
}

// True for an attribute that is present but empty, which attribute() cannot tell from a missing
// one.
bool DocumentModel::Node::has(const std::string& name) const
{
    for (const auto& [key, value] : attributes)
        if (key == name)
            return true;
    return false;
}

std::string DocumentModel::Node::attribute(const std::string& name) const
{
    for (const auto& [key, value] : attributes)
        if (key == name)
            return value;
    return {};
}

int DocumentModel::Node::integer(const std::string& name) const
{
    return parseInteger(attribute(name));
}

// The match is exact, including case. On false both results are left as the caller set them.
bool DocumentModel::kindOfTag(const std::string& tag, ElementKind& kind, ElementKind& base)
{
    for (const TagKind& entry : TagKinds) {
        if (tag == entry.tag) {
            kind = entry.kind;
            base = entry.base;
            return true;
        }
    }
    return false;
}

// Says whether an attribute names another element, and which kind that element must answer to; 0
// accepts any kind. The tests run from top to bottom and the first match decides: "clicksfx" and
// "sfxclick" both ask for 21.
DocumentModel::ReferenceRule DocumentModel::referenceRule(const std::string& name)
{
    if (name == "font" || name == "font1" || name == "font2")
        return { true, 18 };
    if (startsWith(name, "tex"))
        return { true, 22 };
    if (endsWith(name, "sfx") || startsWith(name, "sfx") || name == "markersound")
        return { true, 21 };
    if (name == "audiostream")
        return { true, 17 };
    if (name == "set" || name == "cardset")
        return { true, 101 };
    if (name == "backimage" || name == "plateimage" || name == "image")
        return { true, 8 };
    if (name == "underlay" || name == "overlay" || name == "plate" || name == "cardboard" || name == "levelarea")
        return { true, 0 };
    return {};
}

// The flags, stacks and registry are not reset here, so each document needs a fresh model. On
// failure the error text is filled in and the tree may be partly built.
bool DocumentModel::parse(const uint8_t* data, size_t size, std::string& error)
{
    ParseContext context;
    context.parser = XML_ParserCreate(nullptr);
    context.model = this;
    if (!context.parser) {
        error = "out of memory";
        return false;
    }
    // The context lives on this stack frame, which is enough because the handlers run only inside
    // XML_Parse.
    XML_SetUserData(context.parser, &context);
    XML_SetElementHandler(
        context.parser,
        [](void* user, const XML_Char* name, const XML_Char** attributes) {
            auto* ctx = static_cast<ParseContext*>(user);
            ctx->model->startElement(name, attributes, static_cast<int>(XML_GetCurrentLineNumber(ctx->parser)));
            // Stopping makes XML_Parse return an error, so the depth flag is tested separately
            // below to give its own message instead of expat's.
            if (ctx->model->m_tooDeep)
                XML_StopParser(ctx->parser, XML_FALSE);
        },
        [](void* user, const XML_Char* name) { static_cast<ParseContext*>(user)->model->endElement(name); });
    // The final 1 marks this as the whole input, which turns an unclosed element or empty data
    // into an error.
    const bool parsed = XML_Parse(context.parser, reinterpret_cast<const char*>(data), static_cast<int>(size), 1)
        == XML_STATUS_OK;
    // The line and the error code have to be read before the parser is freed.
    if (!parsed && !m_tooDeep)
        error = "line " + std::to_string(XML_GetCurrentLineNumber(context.parser)) + ": "
            + XML_ErrorString(XML_GetErrorCode(context.parser));
    XML_ParserFree(context.parser);
    if (m_tooDeep) {
        error = "nested deeper than " + std::to_string(MaxOpenTags) + " elements";
        return false;
    }
    if (!parsed)
        return false;
    if (m_badRoot || !m_root) {
        error = "the root element is not xui";
        return false;
    }
    return true;
}

void DocumentModel::startElement(const char* name, const char** attributes, int line)
{
    const std::string tag = name;
    // The first tag of the document settles this, even one that the table does not know.
    if (!m_rootSeen) {
        m_rootSeen = true;
        m_badRoot = tag != "xui";
    }
    ElementKind kind = 0;
    ElementKind base = 0;
    if (!kindOfTag(tag, kind, base)) {
        // An unknown tag gets no node but still an entry, so its end tag has something to take
        // off. Elements inside it attach to the nearest open parent outside it.
        m_opened.push_back(false);
        return;
    }
    auto owned = std::make_unique<Node>();
    Node* node = owned.get();
    // Each node is held by its own pointer, so its address stays the same while this list grows.
    m_nodes.push_back(std::move(owned));
    node->tag = tag;
    node->kind = kind;
    node->base = base;
    node->line = line;
    // Expat passes names and values alternately in one array that ends with a null pointer.
    for (size_t i = 0; attributes[i] && attributes[i + 1]; i += 2)
        node->attributes.emplace_back(attributes[i], attributes[i + 1]);

    // Attach as the loader does: a container lists widgets, a group lists anything.
    Node* parent = m_parents.empty() ? nullptr : m_parents.back();
    // Set even when the parent does not list the node. Such a node still has a parent and can be
    // referred to by id, but the find methods do not reach it.
    node->parent = parent;
    if (parent) {
        if (parent->isKindOf(5)) {
            if (node->isKindOf(2))
                parent->list.push_back(node);
        } else if (parent->isKindOf(13)) {
            parent->list.push_back(node);
        }
    }
    // The id is registered before the element's own references are resolved, so an element
    // can name itself, as the loader allows.
    const std::string id = node->attribute("id");
    // A repeated id replaces the earlier entry; references resolved before that keep the earlier
    // node.
    if (!id.empty())
        m_registry[id] = node;
    // Only ids seen so far can be found, so a reference to an element further down gives null.
    for (const auto& [key, value] : node->attributes) {
        const ReferenceRule rule = referenceRule(key);
        if (!rule.isReference || value.empty())
            continue;
        auto found = m_registry.find(value);
        Node* target = found == m_registry.end() ? nullptr : found->second;
        if (target && rule.kind != 0 && !target->isKindOf(rule.kind))
            target = nullptr;
        // Null is stored as well, so a reference that failed differs from an attribute that is no
        // reference: font="title" leaves a null entry when no node of that id answers 18.
        node->references[key] = target;
    }

    const bool opens = node->isKindOf(5) || node->isKindOf(13);
    if (opens) {
        // With 512 parents open, the next element that would open fails. Leaves and unknown tags
        // do not count. Returning without an entry in m_opened does no harm, as parsing stops and
        // parse gives false.
        if (m_parents.size() >= MaxOpenTags) {
            m_tooDeep = true;
            return;
        }
        m_parents.push_back(node);
        if (!m_root && node->isKindOf(14))
            m_root = node;
    }
    m_opened.push_back(opens);
}

void DocumentModel::endElement(const char*)
{
    if (m_opened.empty())
        return;
    // In <xui><clock/></xui> the entries are true, then false. The end of clock takes off the
    // false and leaves xui as the parent; the end of xui takes off both its entry and the parent.
    const bool opened = m_opened.back();
    m_opened.pop_back();
    if (opened && !m_parents.empty())
        m_parents.pop_back();
}

// Counts from 0 in document order; a negative or too large n gives null.
DocumentModel::Node* DocumentModel::findNth(ElementKind kind, int n) const
{
    const std::vector<Node*> found = findAll(kind);
    return n >= 0 && static_cast<size_t>(n) < found.size() ? found[n] : nullptr;
}

std::vector<DocumentModel::Node*> DocumentModel::findAll(ElementKind kind) const
{
    // Without a root, as after a failed parse, the result is empty. The root itself is among the
    // nodes tested.
    return m_root ? findAllBelow(m_root, kind) : std::vector<Node*> {};
}

// Needs no model, so it can search below any node; a null start gives an empty result.
std::vector<DocumentModel::Node*> DocumentModel::findAllBelow(Node* root, ElementKind kind)
{
    std::vector<Node*> found;
    if (root)
        collect(root, kind, found);
    return found;
}

}
