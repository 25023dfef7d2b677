/*
 * Hands the raw bytes to the configuration parser as text and drops the result, so only parsing is
 * exercised.
 */
#include "FuzzTargets.h"

#include "player/Configuration.h"

#include <string_view>

namespace quillory::fuzz {

// config.txt beside the program.
int fuzzConfiguration(const uint8_t* data, size_t size)
{
    Configuration configuration = Configuration::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    (void)configuration;
    return 0;
}

}
