#pragma once

#include "AudioBuffer.h"

#include <functional>
#include <string>
#include <vector>

namespace quillory {

// One sound effect of the pack. Most are synthesized here in code; the few that want real
// instruments (the fanfares) name a note file in data/sound that FluidSynth plays.
struct EffectRecipe {
    std::string file;      // Name in the pack, for example "match.wav".
    std::string usedBy;    // The attribute or element that plays it.
    std::function<AudioBuffer()> synthesize; // Empty for note-file effects.
    std::string scoreFile; // Note file under data/sound for FluidSynth effects.
};

// Every effect, in a fixed order.
const std::vector<EffectRecipe>& effectCatalogue();

}
