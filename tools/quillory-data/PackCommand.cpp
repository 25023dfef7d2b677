/*
 * Builds a resource library in memory from the files of a folder and writes it in one last step.
 * DirectoryContainer supplies names and bytes, PeResourceWriter collects them and builds the
 * image, and writeFileAtomically stores it. A failure before that step returns through
 * commandError, so OUT is not touched until the whole image exists.
 */
#include "DataCommand.h"

#include "platform/AtomicFile.h"
#include "platform/DirectoryContainer.h"
#include "platform/PeResourceWriter.h"

#include <sys/stat.h>

namespace quillory {

namespace {

// Declared ahead because PackCommand holds its address, while its body names PackCommand for the
// usage text.
int runPack(const std::vector<std::string>& arguments);

const DataCommand PackCommand {
    "pack",
    "DIR OUT",
    "write every regular file of DIR into the resource library OUT",
    runPack,
};

// Must stay below PackCommand, since objects in one source file are initialised in the order of
// their definitions.
const DataCommandRegistration registration(PackCommand);

int runPack(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 2)
        return commandUsage(PackCommand);
    const std::string& folder = arguments[0];
    const std::string& output = arguments[1];

    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return commandError("'" + folder + "' is not a folder");
    std::unique_ptr<DirectoryContainer> files = DirectoryContainer::open(folder);
    if (!files)
        return commandError("cannot read the folder '" + folder + "'");

    PeResourceWriter writer;
    std::string error;
    for (const DataEntry& entry : files->entries()) {
        const uint8_t* data = nullptr;
        int32_t size = 0;
        if (!files->find(entry.name, data, size))
            return commandError("cannot read '" + folder + "/" + entry.name + "'");
        std::vector<uint8_t> bytes(data, data + size);
        if (!writer.add(entry.name, std::move(bytes), error))
            return commandError(error);
    }
    std::optional<std::vector<uint8_t>> image = writer.build(error);
    if (!image)
        return commandError(error);
    if (!writeFileAtomically(output, image->data(), image->size(), &error))
        return commandError(error);
    return 0;
}

}

}
