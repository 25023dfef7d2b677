#include "FuzzTargets.h"

#include "player/GameOptions.h"
#include "player/OptionsFile.h"
#include "player/PlayerRoster.h"
#include "player/ProfileFile.h"
#include "xui/Document.h"
#include "xui/XuiLoader.h"

namespace quillory::fuzz {

// The save folder's documents: the same bytes read as a profile, as the roster and as the
// options file, the way the game reads each of them.
int fuzzPlayerFiles(const uint8_t* data, size_t size)
{
    std::unique_ptr<Document> document = loadDocumentFromMemory(data, size);
    if (!document)
        return 0;
    ProfileFile::Contents contents = ProfileFile::read(*document);
    if (contents.profile) {
        // Writing the profile back out must cope with whatever was read in.
        std::string text = ProfileFile::format(*contents.profile, 0.0f, contents.foundList.value_or(std::vector<std::string> {}));
        (void)text;
    }
    PlayerRoster roster = PlayerRoster::fromDocument(document.get());
    (void)roster.count();
    GameOptions options;
    OptionsFile::apply(document.get(), options);
    (void)OptionsFile::format(options);
    return 0;
}

}
