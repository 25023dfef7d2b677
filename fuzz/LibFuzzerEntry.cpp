// The entry point libFuzzer calls; QUILLORY_FUZZ_TARGET names the target function this
// fuzzer is built for.
#include "FuzzTargets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return quillory::fuzz::QUILLORY_FUZZ_TARGET(data, size);
}
