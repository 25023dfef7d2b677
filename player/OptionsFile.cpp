/*
 * Writes the options as a small XUI document and reads them back through the same loader the other
 * documents use. save() sends the text of format() to an atomic file write; load() parses the file
 * and passes the document to apply(), which changes the options whose labels it finds. Since
 * labels are matched by position, format() and apply() must keep the same order.
 */
#include "player/OptionsFile.h"

#include "platform/AtomicFile.h"
#include "xui/Finder.h"
#include "xui/Label.h"
#include "xui/ValueParsers.h"
#include "xui/XuiLoader.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace quillory {

namespace {

    constexpr int LabelCount = 5;

    const char* boolText(bool value)
    {
        return value ? "true" : "false";
    }

    // A volume written as a decimal number (blanks before it allowed), clamped to 0..100.
    std::optional<int> readVolume(const std::string& caption)
    {
        size_t at = caption.find_first_not_of(" \t");
        if (at == std::string::npos)
            return std::nullopt;
        if (caption[at] == '-' || caption[at] == '+')
            ++at;
        // A digit must follow the optional sign, so "abc" or a lone "-" leaves the volume
        // unchanged, while "250" is accepted and clamped to 100.
        if (at >= caption.size() || !std::isdigit(static_cast<unsigned char>(caption[at])))
            return std::nullopt;
        return std::clamp(parseInteger(caption), 0, 100);
    }

}

std::string OptionsFile::format(const GameOptions& options)
{
    // No escaping is needed, because the captions are just numbers and the words true and false. A
    // setting that holds free text would need it.
    std::string text = "<xui>\n";
    text += "<label id=\"soundmusic\" caption=\"" + std::to_string(options.musicVolume) + "\"/>\n";
    text += "<label id=\"soundvolume\" caption=\"" + std::to_string(options.soundVolume) + "\"/>\n";
    text += std::string("<label id=\"fullscreen\" caption=\"") + boolText(options.fullScreen) + "\"/>\n";
    text += std::string("<label id=\"autohints\" caption=\"") + boolText(options.autoHints) + "\"/>\n";
    text += std::string("<label id=\"hardwareacceleration\" caption=\"") + boolText(options.hardwareAcceleration)
        + "\"/>\n";
    text += "</xui>\n";
    return text;
}

OptionsFile::Loaded OptionsFile::apply(Element* document, GameOptions& options)
{
    Loaded loaded;
    if (!document)
        return loaded;
    // Tells that there was a document, even if it holds no labels.
    loaded.read = true;
    const Label* labels[LabelCount] {};
    // The index runs over all labels of the document, so a label added before or between these
    // five would move the later settings.
    for (int i = 0; i < LabelCount; ++i)
        labels[i] = Finder::findNth<Label>(document, i);
    if (labels[0]) {
        if (auto volume = readVolume(labels[0]->caption()))
            options.musicVolume = *volume;
    }
    if (labels[1]) {
        if (auto volume = readVolume(labels[1]->caption()))
            options.soundVolume = *volume;
    }
    if (labels[2]) {
        options.fullScreen = parseBoolean(labels[2]->caption());
        // Says that the file holds the setting, not that its value differs from the earlier one.
        loaded.fullScreenSet = true;
    }
    if (labels[3])
        options.autoHints = parseBoolean(labels[3]->caption());
    if (labels[4]) {
        options.hardwareAcceleration = parseBoolean(labels[4]->caption());
        loaded.hardwareAccelerationSet = true;
    }
    return loaded;
}

OptionsFile::Loaded OptionsFile::load(const std::string& folder, GameOptions& options)
{
    if (folder.empty())
        return {};
    // The names are joined as they are, so `folder` must end with a separator: "save" would lead
    // to "saveoptions.kxo".
    std::unique_ptr<Document> document = loadDocument(folder + FileName);
    // A null document makes apply() return with `read` false and the options untouched.
    return apply(document.get(), options);
}

bool OptionsFile::save(const std::string& folder, const GameOptions& options)
{
    if (folder.empty())
        return false;
    const std::string text = format(options);
    return writeFileAtomically(folder + FileName, text.data(), text.size());
}

}
