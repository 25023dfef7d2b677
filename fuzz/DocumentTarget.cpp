#include "FuzzTargets.h"

#include "platform/Surface.h"
#include "xui/Document.h"
#include "xui/FramePasses.h"
#include "xui/XuiLoader.h"

namespace quillory::fuzz {

// A document of any kind, loaded with both element sets, run for one frame on a canvas of
// the game's size (update, invalidation, drawing) and destroyed again.
int fuzzDocument(const uint8_t* data, size_t size)
{
    std::unique_ptr<Document> document = loadDocumentFromMemory(data, size);
    if (!document)
        return 0;
    static Surface canvas(Surface::createCanvas(800, 600));
    runFramePasses(*document, canvas, 0.033f);
    return 0;
}

}
