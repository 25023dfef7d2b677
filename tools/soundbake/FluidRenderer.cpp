#include "FluidRenderer.h"

#include "NoteEvents.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace quillory {

namespace {

void quietLog(int, const char*, void*) { }

}

FluidRenderer::~FluidRenderer()
{
    if (m_synth)
        delete_fluid_synth(m_synth);
    if (m_settings)
        delete_fluid_settings(m_settings);
}

bool FluidRenderer::open(const std::string& soundfontPath, std::string& error)
{
    // Renderers open on several threads at once, but some of FluidSynth's set-up is
    // process-wide: its log functions, and the tables and default modulators the first
    // synthesizer ever made fills in, which other threads would otherwise start using
    // half-filled. One synthesizer is made and dropped here while every other caller waits.
    static std::once_flag libraryReady;
    std::call_once(libraryReady, [] {
        // Information and debug chatter would drown the baker's own output; warnings stay.
        fluid_set_log_function(FLUID_INFO, quietLog, nullptr);
        fluid_set_log_function(FLUID_DBG, quietLog, nullptr);
        if (fluid_settings_t* settings = new_fluid_settings()) {
            if (fluid_synth_t* first = new_fluid_synth(settings))
                delete_fluid_synth(first);
            delete_fluid_settings(settings);
        }
    });

    m_settings = new_fluid_settings();
    if (!m_settings) {
        error = "FluidSynth settings could not be made";
        return false;
    }
    fluid_settings_setnum(m_settings, "synth.sample-rate", AudioBuffer::sampleRate);
    fluid_settings_setnum(m_settings, "synth.gain", 0.4);
    fluid_settings_setint(m_settings, "synth.polyphony", 256);
    fluid_settings_setint(m_settings, "synth.cpu-cores", 1);
    fluid_settings_setint(m_settings, "synth.reverb.active", 1);
    fluid_settings_setint(m_settings, "synth.chorus.active", 1);
    fluid_settings_setnum(m_settings, "synth.reverb.room-size", 0.7);
    fluid_settings_setnum(m_settings, "synth.reverb.damp", 0.4);
    fluid_settings_setnum(m_settings, "synth.reverb.width", 0.9);
    fluid_settings_setnum(m_settings, "synth.reverb.level", 0.7);
    m_soundfontPath = soundfontPath;
    return startSynth(error);
}

bool FluidRenderer::startSynth(std::string& error)
{
    if (m_synth)
        delete_fluid_synth(m_synth);
    m_synth = new_fluid_synth(m_settings);
    if (!m_synth) {
        error = "FluidSynth could not start";
        return false;
    }
    if (fluid_synth_sfload(m_synth, m_soundfontPath.c_str(), 1) == FLUID_FAILED) {
        error = "cannot load the SoundFont " + m_soundfontPath;
        delete_fluid_synth(m_synth);
        m_synth = nullptr;
        return false;
    }
    return true;
}

std::optional<AudioBuffer> FluidRenderer::render(const MusicScore& score, std::string& error)
{
    if (!m_settings) {
        error = "the renderer has no SoundFont";
        return std::nullopt;
    }
    // A new synthesizer for every piece (a reset leaves the chorus and reverb running), so
    // each file comes out the same whatever was rendered before it. The first piece uses
    // the one open() started.
    if (m_rendered && !startSynth(error))
        return std::nullopt;
    m_rendered = true;

    for (size_t i = 0; i < score.instruments.size(); ++i) {
        const ScoreInstrument& instrument = score.instruments[i];
        int channel = channelOfInstrument(static_cast<int>(i));
        fluid_synth_program_change(m_synth, channel, instrument.program);
        fluid_synth_cc(m_synth, channel, 7, instrument.volume);
        fluid_synth_cc(m_synth, channel, 10, instrument.pan);
        fluid_synth_cc(m_synth, channel, 91, instrument.reverb);
        fluid_synth_cc(m_synth, channel, 93, instrument.chorus);
    }

    const double framesPerBeat = score.secondsPerBeat() * AudioBuffer::sampleRate;
    const size_t loopFrames = static_cast<size_t>(std::llround(score.lengthBeats * framesPerBeat));
    const size_t totalFrames = loopFrames + static_cast<size_t>(score.tailSeconds * AudioBuffer::sampleRate);

    const std::vector<NoteEvent> events = noteEventsOf(score, framesPerBeat);

    AudioBuffer out(2, totalFrames);
    std::vector<float> left;
    std::vector<float> right;
    size_t written = 0;
    auto renderUpTo = [&](size_t frame) {
        frame = std::min(frame, totalFrames);
        while (written < frame) {
            size_t count = std::min<size_t>(frame - written, 4096);
            left.assign(count, 0.0f);
            right.assign(count, 0.0f);
            fluid_synth_write_float(m_synth, static_cast<int>(count), left.data(), 0, 1, right.data(), 0, 1);
            for (size_t i = 0; i < count; ++i) {
                out.at(written + i, 0) = left[i];
                out.at(written + i, 1) = right[i];
            }
            written += count;
        }
    };
    for (const NoteEvent& event : events) {
        renderUpTo(event.frame);
        if (event.kind == NoteEventKind::NoteOn)
            fluid_synth_noteon(m_synth, event.channel, event.key, event.velocity);
        else
            fluid_synth_noteoff(m_synth, event.channel, event.key);
    }
    renderUpTo(totalFrames);
    fluid_synth_all_notes_off(m_synth, -1);

    if (score.ending == ScoreEnding::Loop) {
        // Only the mean is taken away: a filter would start from rest at the first sample and
        // so no longer join the end of the loop.
        foldLoopTail(out, loopFrames);
        removeMean(out);
    } else {
        removeDc(out);
        applyFades(out, 0.002, std::min(score.tailSeconds, out.seconds() / 2));
    }
    // Normalising a near-silent render would blow the synthesizer's faint hiss up to full
    // level; a piece that makes no real sound is a fault in its note file.
    if (peakOf(out) < 1e-4f) {
        error = "the piece rendered to silence";
        return std::nullopt;
    }
    normaliseTo(out, score.peakDb);
    return out;
}

}
