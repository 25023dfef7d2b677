/*
 * Picks a base folder from two environment values, creates the folder chain below it with POSIX
 * mkdir and stat, and hands back a path that ends in "/". compute sends the first level name
 * through makeFolders and adds the second with a single makeFolder, so a failure at either step
 * gives an empty string. addDistributorFolder relies on that trailing slash, since it joins the
 * name straight on.
 */
#include "player/SaveFolder.h"

#include "player/PlayerName.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

namespace quillory {

namespace {

    bool isFolder(const std::string& path)
    {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
    }

    bool makeFolder(const std::string& path)
    {
        if (::mkdir(path.c_str(), 0777) == 0)
            return true;
        // EEXIST also comes back when a plain file has that name, hence the second look.
        return errno == EEXIST && isFolder(path);
    }

    bool isAbsolute(const char* path)
    {
        return path && path[0] == '/';
    }

}

bool SaveFolder::makeFolders(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return false;
    // Each level from the top, so a missing data folder is made as well.
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        if (!makeFolder(path.substr(0, slash)))
            return false;
    }
    // With a trailing slash the loop has already made the last level: "/a/b/" makes "/a", then
    // "/a/b".
    return path.back() == '/' || makeFolder(path);
}

std::string SaveFolder::compute(const char* xdgDataHome, const char* home)
{
    std::string base;
    if (isAbsolute(xdgDataHome))
        base = xdgDataHome;
    else if (isAbsolute(home))
        base = std::string(home) + "/.local/share";
    else
        return {};
    // "/data//" is cut to "/data" and gets one slash back below; a lone "/" stays as it is.
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    if (base != "/")
        base += '/';
    std::string folder = base + MakerFolder + "/";
    if (!makeFolders(folder))
        return {};
    folder += std::string(GameFolder) + "/";
    if (!makeFolder(folder.substr(0, folder.size() - 1)))
        return {};
    return folder;
}

std::string SaveFolder::computeFromEnvironment()
{
    return compute(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

void SaveFolder::addDistributorFolder(std::string& folder, const std::string& name)
{
    if (folder.empty() || !PlayerName::isPlainFolderName(name))
        return;
    const std::string sub = folder + name;
    if (makeFolder(sub))
        folder = sub + "/";
}

}
