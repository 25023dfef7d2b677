#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillory {

class Document;
class PlayerProfile;

// The text of the game's player files and the reading back of a profile file. The files
// are xui documents, one element per line; text inside attribute values has &, <, > and "
// replaced by entities so the loader gives back the same text.
class ProfileFile {
public:
    static constexpr const char* Extension = ".kxe";

    // `text` with &, <, > and " as &amp;, &lt;, &gt; and &quot;.
    static std::string escape(std::string_view text);
    // Six decimals with a point, whatever the user's locale.
    static std::string formatFloat(float value);

    // The profile file's text; `boardSeconds` is the card board clock's time to keep.
    static std::string format(const PlayerProfile& profile, float boardSeconds,
        const std::vector<std::string>& foundList);

    // What a read profile file holds besides the profile element.
    struct Contents {
        // The first profile of the document, depth-first; it stays in the document.
        PlayerProfile* profile { nullptr };
        // The eye spy found list: the captions of the second container's labels, when the
        // file has a second container.
        std::optional<std::vector<std::string>> foundList;
    };
    // Finds the profile and applies the first container's level records to it (at most
    // the records of a new profile; negative times read as 0). Without records the profile
    // gets the 64 zero records of a new one.
    static Contents read(Document& document);
};

}
