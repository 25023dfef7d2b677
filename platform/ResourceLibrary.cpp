/*
 * Keeps at most one data container open for the whole process and hands lookups on to it. Opening
 * sets container, path and state together, closing resets all three, and lookups test the state
 * first, so a closed library finds nothing.
 */
#include "platform/ResourceLibrary.h"

#include "platform/MemoryStream.h"

namespace quillory {

// The open container, whichever kind the path named.
class ResourceLibrary::Container {
public:
    explicit Container(std::unique_ptr<DataContainer> data)
        : files(std::move(data))
    {
    }

    std::unique_ptr<DataContainer> files;
};

ResourceLibrary& ResourceLibrary::instance()
{
    // Built on the first call and destroyed at normal program exit, which closes whatever is still
    // open.
    static ResourceLibrary library;
    return library;
}

ResourceLibrary::~ResourceLibrary()
{
    close();
}

bool ResourceLibrary::open(const std::string& path)
{
    close();
    std::unique_ptr<DataContainer> files = openDataContainer(path);
    if (!files)
        return false;
    m_container = std::make_unique<Container>(std::move(files));
    m_path = path;
    // 2 is the one value that counts as open; it is set only once the container is in place.
    m_state = 2;
    return true;
}

void ResourceLibrary::close()
{
    m_container.reset();
    m_path.clear();
    m_state = 0;
}

void ResourceLibrary::releaseReadPages() const
{
    if (m_state == 2 && m_container)
        m_container->files->releaseReadPages();
}

bool ResourceLibrary::findData(const std::string& name, const uint8_t*& data, int32_t& size) const
{
    if (m_state != 2 || !m_container)
        return false;
    // Locals take the result first, so a failed lookup leaves the caller's `data` and `size`
    // untouched.
    const uint8_t* bytes = nullptr;
    int32_t length = 0;
    if (!m_container->files->find(name, bytes, length) || !bytes || length <= 0)
        return false;
    data = bytes;
    size = length;
    return true;
}

DataStream* ResourceLibrary::openData(const std::string& name)
{
    const uint8_t* data = nullptr;
    int32_t size = 0;
    if (!findData(name, data, size))
        return nullptr;
    // The caller ends the stream with close(), which deletes it.
    return new MemoryStream(data, size);
}

std::vector<DataEntry> ResourceLibrary::dataEntries() const
{
    if (m_state != 2 || !m_container)
        return {};
    return m_container->files->entries();
}

}
