/*
 * Goes through the nodes of a document once, checks the references of each and then, by kind
 * number, loads the file behind a texture, sound or stream, or measures the strip of a font.
 * Results are kept by uri, failures included, so a broken file is loaded once but reported at each
 * element that names it. checkTexture and checkFont share picture(), which decodes and measures
 * glyphs together, so a font needs no second decode of its strip.
 */
#include "ResourceCheck.h"

#include "QuietStandardError.h"

#include "platform/Font.h"
#include "platform/ResourceLibrary.h"
#include "platform/Surface.h"
#include "xui/AudioStream.h"
#include "xui/Sfx.h"


namespace quillory {

namespace {

    // The printable characters "!" to "~": the glyphs every font strip must hold.
    constexpr int GlyphCount = 126 - 33 + 1;
    // The font scan treats a column as blank while no alpha value in it is above this.
    constexpr int BlankAlpha = 4;

    const char* kindName(ElementKind kind)
    {
        switch (kind) {
        case 8: return "image";
        case 17: return "audio stream";
        case 18: return "font";
        case 21: return "sound effect";
        case 22: return "texture";
        case 101: return "card set";
        default: return "element";
        }
    }

}

bool ResourceCheck::isOptionalPicture(const std::string& uri)
{
    return uri == "distributor.jpg" || uri == "distributormm.png";
}

void ResourceCheck::check(const std::string& document, const DocumentModel& model)
{
    for (const auto& node : model.nodes()) {
        checkReferences(document, *node);
        switch (node->kind) {
        case 22: checkTexture(document, *node); break;
        case 21: checkSound(document, *node); break;
        case 17: checkStream(document, *node); break;
        case 18: checkFont(document, *node); break;
        default: break;
        }
    }
}

void ResourceCheck::checkReferences(const std::string& document, const DocumentModel::Node& node)
{
    for (const auto& [name, target] : node.references) {
        if (target)
            continue;
        // There is no target to ask for its kind, so the wording comes from the rule for the
        // attribute's name.
        const DocumentModel::ReferenceRule rule = DocumentModel::referenceRule(name);
        m_report.add(document, node.line,
            node.tag + " " + name + "=\"" + node.attribute(name) + "\" names no " + kindName(rule.kind)
                + " declared before it");
    }
}

// The returned reference stays valid while more pictures are added, because a std::map does not
// move its elements. Every decoded picture is measured as a font strip, used as one or not, since
// the entry is shared by all later callers.
const ResourceCheck::Picture& ResourceCheck::picture(const std::string& uri)
{
    auto found = m_pictures.find(uri);
    if (found != m_pictures.end())
        return found->second;
    Picture result;
    Surface surface;
    {
        // The inner scope limits the silence to the decoding; standard error is back before
        // anything else runs.
        QuietStandardError quiet;
        surface.loadImage(uri);
    }
    result.width = surface.width();
    result.height = surface.height();
    // The size tells whether the load worked: without a positive width and height the picture
    // counts as not decoded, and glyphs and endsBlank keep their defaults.
    result.decodes = result.width > 0 && result.height > 0;
    if (result.decodes) {
        // The glyphs as the game's font scan cuts them out of this picture.
        Font font;
        // The font gets the address of the local surface, so it lives in this inner block and is
        // gone before the surface is.
        font.setTexture(&surface);
        // The scan numbers its runs from 0 without gaps; a run that reaches the right edge
        // stays open with width 0 and is no glyph.
        for (int i = 0; i < Font::MaxGlyphs; ++i)
            if (font.glyphWidth(i) > 0)
                ++result.glyphs;
        // Starts true and falls at the first pixel of the last column whose alpha is above
        // BlankAlpha: 4 still counts as blank, 5 does not. The blank column is what closes the run
        // of the last glyph.
        result.endsBlank = true;
        for (int y = 0; y < result.height; ++y)
            if (surface.channelAt(result.width - 1, y, 3) > BlankAlpha)
                result.endsBlank = false;
    }
    return m_pictures.emplace(uri, result).first->second;
}

void ResourceCheck::checkTexture(const std::string& document, const DocumentModel::Node& node)
{
    const std::string uri = node.attribute("uri");
    if (uri.empty()) {
        m_report.add(document, node.line, "texture without uri");
        return;
    }
    if (isOptionalPicture(uri)) {
        // Absent is fine; a file that is there must decode.
        const uint8_t* data = nullptr;
        int32_t size = 0;
        // The lookup only asks whether the file exists. When it does, control goes on to the same
        // decoding test as for other textures.
        if (!ResourceLibrary::instance().findData(uri, data, size))
            return;
    }
    if (!picture(uri).decodes)
        m_report.add(document, node.line, "texture \"" + uri + "\" is missing or does not decode");
}

void ResourceCheck::checkSound(const std::string& document, const DocumentModel::Node& node)
{
    const std::string uri = node.attribute("uri");
    auto found = m_sounds.find(uri);
    if (found == m_sounds.end()) {
        Sfx sound;
        // The tests run left to right, so an empty uri is settled as a failure without a load.
        const bool loaded = !uri.empty() && sound.load(uri) && sound.sample() != 0;
        found = m_sounds.emplace(uri, loaded).first;
    }
    if (!found->second)
        m_report.add(document, node.line, "sfx \"" + uri + "\" is missing or does not decode");
}

void ResourceCheck::checkStream(const std::string& document, const DocumentModel::Node& node)
{
    const std::string uri = node.attribute("uri");
    auto found = m_streams.find(uri);
    if (found == m_streams.end()) {
        AudioStream stream;
        const bool loaded = !uri.empty() && stream.load(uri) && stream.isLoaded();
        found = m_streams.emplace(uri, loaded).first;
    }
    if (!found->second)
        m_report.add(document, node.line, "audiostream \"" + uri + "\" is missing or does not decode");
}

void ResourceCheck::checkFont(const std::string& document, const DocumentModel::Node& node)
{
    // Two cases are kept apart: no entry means the attribute is not there, while an entry with a
    // null target means it names nothing that was found.
    auto found = node.references.find("tex");
    if (found == node.references.end()) {
        m_report.add(document, node.line, "font without a glyph strip (tex)");
        return;
    }
    // A dangling tex is reported with the references; a texture without uri with textures.
    if (!found->second || found->second->attribute("uri").empty())
        return;
    const std::string uri = found->second->attribute("uri");
    const Picture& strip = picture(uri);
    // Such a strip has 0 glyphs and no blank end, so going on would add two misleading messages
    // about the same picture.
    if (!strip.decodes)
        return;
    // The count is 126 - 33 + 1 = 94 and must match exactly. A blank column inside a character
    // makes two runs of it, and two characters that touch make one, and either shifts the numbers
    // of the glyphs after it.
    if (strip.glyphs != GlyphCount)
        m_report.add(document, node.line,
            "font strip \"" + uri + "\" does not yield exactly the " + std::to_string(GlyphCount)
                + " glyphs \"!\" to \"~\" (the scan finds " + std::to_string(strip.glyphs) + ")");
    if (!strip.endsBlank)
        m_report.add(document, node.line, "font strip \"" + uri + "\" does not end with a blank column");
}

}
