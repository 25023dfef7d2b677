#include "FuzzTargets.h"

#include "platform/PeResourceFile.h"

namespace quillory::fuzz {

// A data pack from memory: the header walk, then every data file it lists, read whole.
int fuzzDataPack(const uint8_t* data, size_t size)
{
    std::unique_ptr<PeResourceFile> pack = PeResourceFile::parse(data, size);
    if (!pack)
        return 0;
    volatile uint8_t sum = 0;
    for (const DataEntry& entry : pack->entries()) {
        const uint8_t* bytes = nullptr;
        int32_t length = 0;
        if (!pack->find(entry.name, bytes, length))
            continue;
        for (int32_t i = 0; i < length; ++i)
            sum = static_cast<uint8_t>(sum + bytes[i]);
    }
    return 0;
}

}
