/*
 * Gives a test its own folder under /tmp for as long as the object lives. Writing, reading,
 * checking and listing join a relative name straight onto m_path, which the constructor sets once
 * with a trailing slash. An empty m_path means the folder could not be made, and the destructor
 * then removes nothing.
 */
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

// A fresh folder for one test, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp replaces the X's in place, so this must be a writable array.
        char pattern[] = "/tmp/quillory-player-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        m_path = made ? std::string(made) + "/" : std::string();
    }
    ~TempFolder()
    {
        if (!m_path.empty())
            std::system(("rm -rf '" + m_path + "'").c_str());
    }
    // A copy's destructor would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }

    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(m_path + name, std::ios::binary) << text;
    }
    std::string read(const std::string& name) const
    {
        // A missing file reads as an empty string; exists() tells the two apart.
        std::ifstream in(m_path + name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    bool exists(const std::string& name) const
    {
        struct stat info {};
        return ::stat((m_path + name).c_str(), &info) == 0;
    }
    // Every entry below the folder, as paths relative to it (folders end with "/").
    std::set<std::string> list() const { return listBelow(""); }

private:
    // With sub "a/", a file b.txt comes back as "a/b.txt".
    std::set<std::string> listBelow(const std::string& sub) const
    {
        std::set<std::string> names;
        DIR* dir = ::opendir((m_path + sub).c_str());
        if (!dir)
            return names;
        while (dirent* entry = ::readdir(dir)) {
            const std::string name = entry->d_name;
            if (name == "." || name == "..")
                continue;
            // lstat keeps links to folders from being followed, so a link cannot cause endless
            // recursion.
            struct stat info {};
            ::lstat((m_path + sub + name).c_str(), &info);
            if (S_ISDIR(info.st_mode)) {
                names.insert(sub + name + "/");
                for (const std::string& inner : listBelow(sub + name + "/"))
                    names.insert(inner);
            } else {
                names.insert(sub + name);
            }
        }
        ::closedir(dir);
        return names;
    }

    std::string m_path;
};
