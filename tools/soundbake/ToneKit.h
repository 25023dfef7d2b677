#pragma once

#include "AudioBuffer.h"

#include <cstdint>
#include <vector>

namespace quillory {

// A small deterministic noise source (xorshift), so every bake gives the same bytes.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) { }
    // Uniform in [-1, 1).
    float next();
    // Uniform in [low, high).
    double between(double low, double high);

private:
    uint32_t m_state;
};

// A second-order filter section (the usual audio-cookbook forms).
class Biquad {
public:
    static Biquad lowPass(double hertz, double q);
    static Biquad highPass(double hertz, double q);
    static Biquad bandPass(double hertz, double q);
    float process(float in);
    // Continues another filter's signal with this filter's coefficients.
    void takeStateFrom(const Biquad& other);

private:
    double m_b0 { 1 }, m_b1 { 0 }, m_b2 { 0 }, m_a1 { 0 }, m_a2 { 0 };
    double m_x1 { 0 }, m_x2 { 0 }, m_y1 { 0 }, m_y2 { 0 };
};

// How a sound's loudness moves: a rise over attack seconds, then an exponential fall
// whose level has dropped to 1/e after decay seconds; Hump rises and falls like a sine
// arch over the whole length instead (a card sliding past).
enum class EnvelopeShape { Strike, Hump };

struct Envelope {
    EnvelopeShape shape { EnvelopeShape::Strike };
    double attack { 0.002 };
    double decay { 0.1 };
    double gain(double t, double length) const;
};

// One partial of a struck or sustained tone: frequency as a ratio of the fundamental,
// its level, and how much faster than the fundamental it dies away.
struct Partial {
    double ratio;
    double level;
    double decayScale { 1.0 };
};

// Everything is added into a mono buffer that is long enough; a sound running past the
// end is cut there (the fades at the end hide the cut).
void addTone(AudioBuffer&, double start, double length, double hertz, double endHertz, double level, Envelope, const std::vector<Partial>& partials = { { 1.0, 1.0 } });
void addBell(AudioBuffer&, double start, double hertz, double level, double decay);
void addNoise(AudioBuffer&, NoiseSource&, double start, double length, Biquad filter, double level, Envelope);
// Noise through a band-pass whose centre glides from one frequency to another.
void addSweep(AudioBuffer&, NoiseSource&, double start, double length, double fromHertz, double toHertz, double q, double level, Envelope);

// Runs the whole buffer through a low-pass, to soften noise that would hiss.
void lowPassAll(AudioBuffer&, double hertz);

// The finish every effect gets: no constant offset, fades of a few milliseconds at both
// ends, and the peak set to the given level.
void finishEffect(AudioBuffer&, double peakDb);

}
