#pragma once

// The data pack the build baked, for the tests that play the game's own documents: where to
// find it and a fixture that opens it for each test.

#include "platform/AudioFixtures.h"
#include "platform/ResourceLibrary.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quillory::testing {

// The data pack the build baked, as the library or as its folder; QUILLORY_PACK names
// another for builds that bake none (the sanitizer build). Empty when there is none.
inline std::string findDataPack()
{
    if (const char* named = std::getenv("QUILLORY_PACK"))
        return named;
    for (const char* candidate : { "/Resources.dll", "/pack" }) {
        const std::string path = std::string(QUILLORY_BINARY_DIR) + candidate;
        if (std::filesystem::exists(path))
            return path;
    }
    return {};
}

// Opens the data pack as the resource library for each test and closes it after; the test
// is skipped when the build has no pack. A fixture that builds on it checks IsSkipped() and
// HasFatalFailure() after calling this SetUp before it goes on.
class DataPackTest : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        const std::string pack = findDataPack();
        if (pack.empty())
            GTEST_SKIP() << "this build baked no data pack; set QUILLORY_PACK to one";
        ASSERT_TRUE(ResourceLibrary::instance().open(pack)) << pack;
    }

    void TearDown() override
    {
        ResourceLibrary::instance().close();
        AudioTest::TearDown();
    }
};

}
