/*
 * Replaces files through a temporary file and a rename, and clears away temporaries that were
 * never renamed. A write creates the temporary, fills and syncs it, renames it over the target and
 * then syncs the folder. The temporary's name is built in one function and parsed in another, so a
 * change to its form must be made in both.
 */
#include "platform/AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quillory {

namespace {

// What writeFileAtomically puts between the target's name and the process and counter numbers.
constexpr const char* TemporaryMark = ".tmp.";

// Reads errno, so it must be called before anything else changes it. It returns false so that
// callers can return its result directly.
bool fail(std::string* error, const std::string& what)
{
    if (error)
        *error = what + ": " + std::strerror(errno);
    return false;
}

bool writeAll(int fd, const void* data, size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        // A write may accept fewer bytes than asked, so the loop continues from where it stopped;
        // an interrupted call is simply repeated. With size 0 nothing is written and the file
        // stays empty.
        ssize_t put = ::write(fd, bytes + done, size - done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += static_cast<size_t>(put);
    }
    return true;
}

// Creates a new temporary file beside `path`. O_EXCL makes sure it is a file of our own,
// and the usual creation rights (with the user's umask) apply to the finished file.
int createTemporary(const std::string& path, std::string& temporary)
{
    static unsigned counter = 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The process number separates programs and the counter separates writes within one; a
        // name already taken moves on to the next number.
        temporary = path + TemporaryMark + std::to_string(::getpid()) + "." + std::to_string(counter++);
        int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Makes the rename itself durable; a folder that cannot be synced is no reason to fail.
void syncFolderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}

bool writeFileAtomically(const std::string& path, const void* data, size_t size, std::string* error)
{
    if (path.empty() || path.back() == '/') {
        // No system call has failed yet, so the reason is set by hand for fail() to read.
        errno = EISDIR;
        return fail(error, "cannot write '" + path + "'");
    }
    std::string temporary;
    int fd = createTemporary(path, temporary);
    if (fd < 0)
        return fail(error, "cannot create a temporary file beside '" + path + "'");

    // The data must reach the disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    bool ok = writeAll(fd, data, size) && ::fsync(fd) == 0;
    int savedErrno = errno;
    // Closing can report a late write error. It counts only if all went well so far, so the first
    // cause is the one reported.
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        // The unlink may have changed errno, so the saved cause is put back.
        errno = savedErrno;
        return fail(error, "cannot write '" + path + "'");
    }
    syncFolderOf(path);
    return true;
}

bool writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error)
{
    return writeFileAtomically(path, bytes.data(), bytes.size(), error);
}

std::string temporaryFileTarget(const std::string& fileName)
{
    // NAME.tmp.PID.N: two runs of digits after the last mark, a name of at least one
    // character before it.
    size_t mark = fileName.rfind(TemporaryMark);
    if (mark == std::string::npos || mark == 0)
        return {};
    std::string numbers = fileName.substr(mark + std::strlen(TemporaryMark));
    size_t dot = numbers.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == numbers.size())
        return {};
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // For "a.tmp.12.3" the runs are "12" and "3"; "12.3.4" fails because the second run contains a
    // dot.
    bool digits = std::all_of(numbers.begin(), numbers.begin() + static_cast<std::ptrdiff_t>(dot), isDigit)
        && std::all_of(numbers.begin() + static_cast<std::ptrdiff_t>(dot) + 1, numbers.end(), isDigit);
    return digits ? fileName.substr(0, mark) : std::string();
}

void removeLeftoverTemporaries(const std::string& folder, const std::vector<std::string>& targets)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    // Names are collected first and deleted after the folder is closed, so the listing is not
    // changed while it is being read.
    std::vector<std::string> leftovers;
    while (dirent* entry = ::readdir(dir)) {
        std::string target = temporaryFileTarget(entry->d_name);
        if (!target.empty() && std::find(targets.begin(), targets.end(), target) != targets.end())
            leftovers.push_back(entry->d_name);
    }
    ::closedir(dir);
    for (const std::string& name : leftovers)
        ::unlink((folder + "/" + name).c_str());
}

}
