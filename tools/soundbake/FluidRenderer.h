#pragma once

#include "AudioBuffer.h"
#include "Score.h"

#include <optional>
#include <string>

typedef struct _fluid_hashtable_t fluid_settings_t;
typedef struct _fluid_synth_t fluid_synth_t;

namespace quillory {

// Plays scores through FluidSynth straight into memory, far faster than real time: no
// audio driver is opened, the synthesizer is asked for blocks of samples between events.
class FluidRenderer {
public:
    FluidRenderer() = default;
    ~FluidRenderer();
    FluidRenderer(const FluidRenderer&) = delete;
    FluidRenderer& operator=(const FluidRenderer&) = delete;

    // Checks that the SoundFont loads; false (with a reason) when it cannot be read.
    bool open(const std::string& soundfontPath, std::string& error);

    // Renders the piece in stereo: the arrangement plus its tail. A looping piece comes back
    // with the tail folded onto its start and exactly the loop's length; a piece played once
    // keeps its tail, faded out. Either is normalised to the score's peak level.
    std::optional<AudioBuffer> render(const MusicScore&, std::string& error);

private:
    bool startSynth(std::string& error);

    std::string m_soundfontPath;
    fluid_settings_t* m_settings { nullptr };
    fluid_synth_t* m_synth { nullptr };
    bool m_rendered { false };
};

}
