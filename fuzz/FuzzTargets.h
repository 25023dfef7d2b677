#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quillory::fuzz {

// One reader of outside data, fed arbitrary bytes. Each returns 0, as libFuzzer expects;
// a fault shows as a crash or a sanitizer report, never as a return value.
struct FuzzTarget {
    const char* name;
    int (*run)(const uint8_t* data, size_t size);
};

int fuzzDataPack(const uint8_t* data, size_t size);
int fuzzDocument(const uint8_t* data, size_t size);
int fuzzLevel(const uint8_t* data, size_t size);
int fuzzPlayerFiles(const uint8_t* data, size_t size);
int fuzzConfiguration(const uint8_t* data, size_t size);
int fuzzInputScript(const uint8_t* data, size_t size);
int fuzzPicture(const uint8_t* data, size_t size);

// Every target, by the name its corpus folder has.
const std::vector<FuzzTarget>& fuzzTargets();
const FuzzTarget* findFuzzTarget(const std::string& name);

}
