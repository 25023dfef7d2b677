#include "DataCommand.h"

#include "platform/AtomicFile.h"
#include "platform/DataContainer.h"

#include <sys/stat.h>

namespace quillory {

namespace {

int runExtract(const std::vector<std::string>& arguments);

const DataCommand ExtractCommand {
    "extract",
    "FILE NAME [DEST]",
    "write the data file NAME of a resource library or folder to DEST (default: NAME here)",
    runExtract,
};

const DataCommandRegistration registration(ExtractCommand);

// A data file name used as a file name here must not lead anywhere else: no folder part,
// and not "." or "..".
bool isPlainFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

int runExtract(const std::vector<std::string>& arguments)
{
    if (arguments.size() != 2 && arguments.size() != 3)
        return commandUsage(ExtractCommand);
    const std::string& source = arguments[0];
    const std::string& name = arguments[1];

    std::unique_ptr<DataContainer> files = openDataContainer(source);
    if (!files)
        return commandError("'" + source + "' is not a data folder or a valid resource library");
    const uint8_t* data = nullptr;
    int32_t size = 0;
    if (!files->find(name, data, size))
        return commandError("'" + source + "' holds no data file named '" + name + "'");

    // Without a destination, or with a folder as the destination, the data file's name
    // becomes a file name in that folder.
    std::string destination = arguments.size() == 3 ? arguments[2] : std::string();
    struct stat info {};
    bool intoFolder = destination.empty()
        || (::stat(destination.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
    if (intoFolder) {
        if (!isPlainFileName(name))
            return commandError("'" + name + "' cannot be used as a file name; give a destination");
        if (!destination.empty() && destination.back() != '/')
            destination += '/';
        destination += name;
    }
    std::string error;
    if (!writeFileAtomically(destination, data, static_cast<size_t>(size), &error))
        return commandError(error);
    return 0;
}

}

}
