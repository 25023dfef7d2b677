#pragma once

#include "CheckReport.h"
#include "DocumentModel.h"

#include <map>
#include <string>

namespace quillory {

// Checks that everything a document refers to is there and usable by the game: every
// reference names an earlier element of the right kind, and every texture, sound, music
// stream and font decodes through the game's own loaders from the open resource library.
// Decoding results are kept by file name, so a picture shared by many documents is read
// once.
class ResourceCheck {
public:
    explicit ResourceCheck(CheckReport& report)
        : m_report(report)
    {
    }

    void check(const std::string& document, const DocumentModel& model);

    // A texture's file that the game reads from the program's folder when a distributor
    // puts it there; the pack need not hold it.
    static bool isOptionalPicture(const std::string& uri);

private:
    struct Picture {
        bool decodes { false };
        int width { 0 };
        int height { 0 };
        int glyphs { 0 };
        bool endsBlank { false };
    };

    void checkReferences(const std::string& document, const DocumentModel::Node& node);
    void checkTexture(const std::string& document, const DocumentModel::Node& node);
    void checkSound(const std::string& document, const DocumentModel::Node& node);
    void checkStream(const std::string& document, const DocumentModel::Node& node);
    void checkFont(const std::string& document, const DocumentModel::Node& node);
    const Picture& picture(const std::string& uri);

    CheckReport& m_report;
    std::map<std::string, Picture> m_pictures;
    std::map<std::string, bool> m_sounds;
    std::map<std::string, bool> m_streams;
};

}
