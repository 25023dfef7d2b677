// quillory-fuzz-replay TARGET PATH...: feeds every file named, and every file inside every
// folder named, to one fuzz target, as the fuzzer would. Built with the normal compiler, so
// the test run replays the kept corpus and the reproducers without a fuzzer. Exits 0 when
// every input went through; a fault ends it as it would end the fuzzer.

#include "FuzzTargets.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::filesystem::path> inputsOf(const std::filesystem::path& path)
{
    std::vector<std::filesystem::path> inputs;
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        }
    } else if (std::filesystem::is_regular_file(path, error)) {
        inputs.push_back(path);
    }
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

}

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: quillory-fuzz-replay TARGET PATH...\n");
        return 2;
    }
    const quillory::fuzz::FuzzTarget* target = quillory::fuzz::findFuzzTarget(argv[1]);
    if (!target) {
        std::fprintf(stderr, "quillory-fuzz-replay: no fuzz target %s\n", argv[1]);
        return 2;
    }
    int replayed = 0;
    for (int i = 2; i < argc; ++i) {
        const std::vector<std::filesystem::path> inputs = inputsOf(argv[i]);
        if (inputs.empty()) {
            std::fprintf(stderr, "quillory-fuzz-replay: nothing to replay in %s\n", argv[i]);
            return 1;
        }
        for (const std::filesystem::path& input : inputs) {
            std::ifstream file(input, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            // libFuzzer never passes a null pointer, not even for an empty input.
            static const uint8_t empty = 0;
            target->run(bytes.empty() ? &empty : bytes.data(), bytes.size());
            ++replayed;
        }
    }
    std::printf("%s: %d inputs replayed\n", target->name, replayed);
    return 0;
}
