// Every test program keeps the game's save files away from the user's own: before any test
// runs, XDG_DATA_HOME points at a fresh folder of this process, removed again at exit. A
// test that chooses a save folder of its own sets the variable itself and puts this one back.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

class PrivateSaveFolder {
public:
    PrivateSaveFolder()
    {
        std::error_code error;
        const std::filesystem::path temp = std::filesystem::temp_directory_path(error);
        std::string pattern = ((error ? std::filesystem::path("/tmp") : temp) / "quillory-test-saves-XXXXXX").string();
        if (mkdtemp(pattern.data())) {
            m_folder = pattern;
            setenv("XDG_DATA_HOME", m_folder.c_str(), 1);
        }
    }
    ~PrivateSaveFolder()
    {
        std::error_code ignored;
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder, ignored);
    }
    PrivateSaveFolder(const PrivateSaveFolder&) = delete;
    PrivateSaveFolder& operator=(const PrivateSaveFolder&) = delete;

private:
    std::string m_folder;
};

const PrivateSaveFolder folder;

}
