#include "platform/DataFile.h"
#include "platform/SignalExit.h"
#include "xui/XuiLoader.h"

namespace quillory {

// Names are data files of the resource library, or disk paths when absolute or holding a
// colon (save files are read by their full path). The process's current folder is never
// changed: a full path needs none.
std::unique_ptr<Document> XuiLoader::load(const std::string& name)
{
    if (name.empty())
        return nullptr;
    // A large document can take a while; a signal meanwhile ends the game at once.
    SignalExit::Busy busy;
    std::optional<std::vector<uint8_t>> data = readDataFile(name);
    if (!data || data->empty())
        return nullptr;
    return parse(data->data(), data->size());
}

std::unique_ptr<Document> loadDocument(const std::string& name)
{
    XuiLoader loader;
    loader.registerFactory(std::make_unique<CoreFactory>());
    loader.registerFactory(std::make_unique<GameFactory>());
    return loader.load(name);
}

}
