/*
 * Keeps one table of target names and functions, which the lookup scans for an exact match.
 */
#include "FuzzTargets.h"

namespace quillory::fuzz {

const std::vector<FuzzTarget>& fuzzTargets()
{
    // Built once on the first call, so pointers returned by the lookup stay valid afterwards.
    static const std::vector<FuzzTarget> targets {
        { "datapack", fuzzDataPack },
        { "document", fuzzDocument },
        { "level", fuzzLevel },
        { "playerfiles", fuzzPlayerFiles },
        { "configuration", fuzzConfiguration },
        { "inputscript", fuzzInputScript },
        { "picture", fuzzPicture },
    };
    return targets;
}

const FuzzTarget* findFuzzTarget(const std::string& name)
{
    for (const FuzzTarget& target : fuzzTargets()) {
        if (name == target.name)
            return &target;
    }
    return nullptr;
}

}
