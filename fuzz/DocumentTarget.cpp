#include "FuzzTargets.h"

#include "xui/Document.h"
#include "xui/XuiLoader.h"

namespace quillory::fuzz {

// A document of any kind, loaded with both element sets and destroyed again.
int fuzzDocument(const uint8_t* data, size_t size)
{
    std::unique_ptr<Document> document = loadDocumentFromMemory(data, size);
    return 0;
}

}
