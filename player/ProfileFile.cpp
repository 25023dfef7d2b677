/*
 * Writes a profile as xui text and reads one back. After the profile element, format emits a
 * container of level records and then one of found entries; read tells the two apart only by that
 * position, so their order is part of the file format. Both are written even when empty, which
 * keeps the positions fixed. The profile that read returns still belongs to the document, so the
 * document must outlive it or give it up first.
 */
#include "player/ProfileFile.h"

#include "player/CardRestore.h"
#include "player/PlayerProfile.h"
#include "xui/Container.h"
#include "xui/Document.h"
#include "xui/Finder.h"
#include "xui/Label.h"

#include <algorithm>
#include <charconv>

namespace quillory {

std::string ProfileFile::escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    // A single pass over the input, so the & of an entity just added is not replaced again.
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
            break;
        }
    }
    return escaped;
}

std::string ProfileFile::formatFloat(float value)
{
    // to_chars never consults the locale, unlike printf's "%f". The largest float has 39
    // digits before the point.
    char buffer[64];
    // A sign, 39 digits, the point and six decimals make 47 characters, which fit in the buffer.
    // 12.5 gives 12.500000. No terminating zero is written, so the string is built from the end
    // pointer.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    if (result.ec != std::errc())
        return "0.000000";
    return std::string(buffer, result.ptr);
}

std::string ProfileFile::format(const PlayerProfile& profile, float boardSeconds,
    const std::vector<std::string>& foundList)
{
    const auto boolText = [](bool value) { return value ? "\"true\"" : "\"false\""; };
    const Rect& r = PlayerProfile::MapRect;
    std::string text = "<xui>\n";
    text += "<texture id=\"map_fnt_data_tex\" uri=\"map_fnt_data.png\"/>\n";
    text += "<font id=\"map_fnt_data\" tex=\"map_fnt_data_tex\" spacing=\"0.72\"/>\n";
    // The card board time comes from boardSeconds; the value in profile.boardTime() is not
    // consulted.
    text += "<kx:playerprofile x=\"" + std::to_string(r.x) + "\" y=\"" + std::to_string(r.y) + "\" w=\""
        + std::to_string(r.w) + "\" h=\"" + std::to_string(r.h) + "\" clues=\"" + std::to_string(profile.clues())
        + "\" level=\"" + std::to_string(profile.stage()) + "\" score=\"" + std::to_string(profile.score())
        + "\" username=\"" + escape(profile.username()) + "\" font=\"map_fnt_data\" time=\""
        + formatFloat(profile.time()) + "\" cardboardtime=\"" + formatFloat(boardSeconds) + "\" cardset=\""
        + std::to_string(profile.cardSet()) + "\" bestscore=\"" + std::to_string(profile.bestScore()) + "\" ";
    text += std::string(" firsttimemap=") + boolText(profile.firstTimeMap());
    text += std::string(" firsttimecardboard=") + boolText(profile.firstTimeCardBoard());
    text += std::string(" firsttimeeyespy=") + boolText(profile.firstTimeEyeSpy());
    text += std::string(" isgamereplayed=") + boolText(profile.isGameReplayed());
    text += "/>\n";

    text += "<kx:container>\n";
    const std::vector<int32_t>& scores = profile.levelScores();
    const std::vector<float>& times = profile.levelTimes();
    for (size_t i = 0; i < scores.size(); ++i) {
        // The scores decide how many records are written. With 3 scores and 2 times the third
        // record gets 0.000000, and times beyond the scores are dropped.
        const float seconds = i < times.size() ? times[i] : 0.0f;
        text += "<kx:cardrestore pair1=\"" + std::to_string(scores[i]) + "\" pair2=\"" + formatFloat(seconds)
            + "\"/>\n";
    }
    text += "</kx:container>\n";
    text += "<kx:container>\n";
    for (const std::string& entry : foundList)
        text += "<label caption=\"" + escape(entry) + "\"/>\n";
    text += "</kx:container>\n";
    text += "</xui>\n";
    return text;
}

ProfileFile::Contents ProfileFile::read(Document& document)
{
    Contents contents;
    contents.profile = Finder::findFirst<PlayerProfile>(&document);
    if (!contents.profile)
        return contents;
    PlayerProfile& profile = *contents.profile;

    std::vector<int32_t> scores;
    std::vector<float> times;
    if (auto* records = Finder::findNth<Container>(&document, 0)) {
        for (Widget* child : records->children()) {
            if (!child->isKindOf(CardRestore::Kind))
                continue;
            // Tested before a record is added, so the 65th and later ones are ignored. Both
            // vectors grow together and keep the same length.
            if (scores.size() == PlayerProfile::LevelRecordCount)
                break;
            const auto* record = static_cast<const CardRestore*>(child);
            scores.push_back(record->first);
            // The order of the arguments matters for a NaN: the comparison is false, so max
            // returns its first argument, 0.
            times.push_back(std::max(0.0f, record->second));
        }
    }
    profile.resetLevelRecords();
    if (!scores.empty()) {
        // These replace the zero records as a whole, so a file with 10 records leaves the profile
        // with 10, not 64.
        profile.setLevelTimes(times);
        profile.setLevelScores(scores);
    }

    if (auto* found = Finder::findNth<Container>(&document, 1)) {
        std::vector<std::string> entries;
        for (Widget* child : found->children()) {
            if (const auto* label = kindCast<Label>(child))
                entries.push_back(label->caption());
        }
        // An empty second container still sets an empty list; foundList stays unset only when that
        // container is missing.
        contents.foundList = std::move(entries);
    }
    return contents;
}

}
