/*
 * Builds sound effects by adding synthesised tones and filtered noise to channel 0 of an
 * AudioBuffer. Each add function converts its start and length to frames, shapes every sample with
 * an Envelope and sums it onto what is there, so sounds may overlap. Noise also advances the
 * caller's NoiseSource, so reordering calls that share one changes the result. lowPassAll and
 * finishEffect rework the whole buffer and belong after the last sound.
 */
#include "ToneKit.h"

#include <algorithm>
#include <cmath>

namespace quillory {

namespace {

// Negative times become frame 0, since converting a negative double to size_t is undefined;
// fractions are cut, so 0.0001 s (4.41 samples) gives 4.
size_t frameOf(double seconds)
{
    return seconds <= 0.0 ? 0 : static_cast<size_t>(seconds * AudioBuffer::sampleRate);
}

struct Coefficients {
    double omega;
    double alpha;
};

// The clamp keeps omega strictly between 0 and pi, so alpha stays positive; the floor on q
// prevents a division by zero.
Coefficients coefficientsFor(double hertz, double q)
{
    double omega = 2.0 * M_PI * std::clamp(hertz, 10.0, AudioBuffer::sampleRate * 0.45) / AudioBuffer::sampleRate;
    return { omega, std::sin(omega) / (2.0 * std::max(q, 0.05)) };
}

}

float NoiseSource::next()
{
    // A zero state would stay zero for ever; the constructor excludes it, and these shifts never
    // turn a non-zero state into zero.
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    return static_cast<float>(static_cast<double>(m_state) / 2147483648.0 - 1.0);
}

double NoiseSource::between(double low, double high)
{
    return low + (high - low) * (0.5 + 0.5 * next());
}

Biquad Biquad::lowPass(double hertz, double q)
{
    Coefficients c = coefficientsFor(hertz, q);
    double cosine = std::cos(c.omega);
    double a0 = 1.0 + c.alpha;
    Biquad filter;
    // Dividing by a0 here spares process() that division; the gain at 0 Hz comes out as 1.
    filter.m_b0 = (1.0 - cosine) / 2.0 / a0;
    filter.m_b1 = (1.0 - cosine) / a0;
    filter.m_b2 = filter.m_b0;
    filter.m_a1 = -2.0 * cosine / a0;
    filter.m_a2 = (1.0 - c.alpha) / a0;
    return filter;
}

Biquad Biquad::highPass(double hertz, double q)
{
    Coefficients c = coefficientsFor(hertz, q);
    double cosine = std::cos(c.omega);
    double a0 = 1.0 + c.alpha;
    Biquad filter;
    filter.m_b0 = (1.0 + cosine) / 2.0 / a0;
    filter.m_b1 = -(1.0 + cosine) / a0;
    filter.m_b2 = filter.m_b0;
    filter.m_a1 = -2.0 * cosine / a0;
    filter.m_a2 = (1.0 - c.alpha) / a0;
    return filter;
}

Biquad Biquad::bandPass(double hertz, double q)
{
    Coefficients c = coefficientsFor(hertz, q);
    double a0 = 1.0 + c.alpha;
    Biquad filter;
    filter.m_b0 = c.alpha / a0;
    filter.m_b1 = 0.0;
    filter.m_b2 = -c.alpha / a0;
    filter.m_a1 = -2.0 * std::cos(c.omega) / a0;
    filter.m_a2 = (1.0 - c.alpha) / a0;
    return filter;
}

float Biquad::process(float in)
{
    double out = m_b0 * in + m_b1 * m_x1 + m_b2 * m_x2 - m_a1 * m_y1 - m_a2 * m_y2;
    // The older value must move first, or both input slots would hold the same sample.
    m_x2 = m_x1;
    m_x1 = in;
    m_y2 = m_y1;
    m_y1 = out;
    return static_cast<float>(out);
}

void Biquad::takeStateFrom(const Biquad& other)
{
    m_x1 = other.m_x1;
    m_x2 = other.m_x2;
    m_y1 = other.m_y1;
    m_y2 = other.m_y2;
}

double Envelope::gain(double t, double length) const
{
    if (t < 0.0 || t >= length)
        return 0.0;
    if (shape == EnvelopeShape::Hump)
        return std::sin(M_PI * t / length);
    // The last few milliseconds taper to nothing, so a part cut at its length never clicks.
    const double taper = std::min(1.0, (length - t) / 0.004);
    // A zero attack never enters this branch, so it cannot divide by zero.
    if (t < attack)
        return taper * (0.5 - 0.5 * std::cos(M_PI * t / attack));
    // With attack 0.002 and decay 0.1, the level at 0.102 s is exp(-1), about 0.37, before the
    // taper.
    return taper * std::exp(-(t - attack) / std::max(decay, 1e-4));
}

// Phase is accumulated step by step because the frequency changes on the way. Both frequencies
// must be above zero, as the glide uses their ratio: 400 to 100 Hz passes 200 Hz halfway.
void addTone(AudioBuffer& buffer, double start, double length, double hertz, double endHertz, double level, Envelope envelope, const std::vector<Partial>& partials)
{
    size_t first = frameOf(start);
    size_t count = frameOf(length);
    std::vector<double> phases(partials.size(), 0.0);
    for (size_t i = 0; i < count && first + i < buffer.frames(); ++i) {
        double t = static_cast<double>(i) / AudioBuffer::sampleRate;
        // The pitch glides exponentially, as a struck object's does.
        double frequency = hertz * std::pow(endHertz / hertz, t / length);
        double sample = 0.0;
        for (size_t p = 0; p < partials.size(); ++p) {
            const Partial& partial = partials[p];
            phases[p] += 2.0 * M_PI * frequency * partial.ratio / AudioBuffer::sampleRate;
            // Partials this high are left out to avoid aliasing, but their phase has already
            // advanced, so one gliding back down joins in step.
            if (frequency * partial.ratio >= AudioBuffer::sampleRate * 0.45)
                continue;
            Envelope own = envelope;
            own.decay = envelope.decay / partial.decayScale;
            sample += partial.level * own.gain(t, length) * std::sin(phases[p]);
        }
        buffer.at(first + i, 0) += static_cast<float>(level * sample);
    }
}

void addBell(AudioBuffer& buffer, double start, double hertz, double level, double decay)
{
    // The partials of a small struck bar: a strong fundamental, a bright octave and the
    // inharmonic overtones that make it ring like a chime rather than an organ pipe.
    static const std::vector<Partial> bell = {
        { 1.0, 1.0, 1.0 }, { 2.0, 0.35, 1.6 }, { 2.76, 0.25, 2.2 }, { 5.40, 0.12, 3.5 }, { 8.93, 0.05, 5.0 },
    };
    Envelope envelope { EnvelopeShape::Strike, 0.002, decay };
    // After six decay times the fundamental is down to exp(-6), about 0.0025 of its level, so
    // little is lost by stopping there.
    addTone(buffer, start, decay * 6.0, hertz, hertz, level, envelope, bell);
}

// The filter is a copy, so the caller's keeps its own memory. One number is drawn per frame
// written, so a sound cut by the buffer's end draws fewer.
void addNoise(AudioBuffer& buffer, NoiseSource& noise, double start, double length, Biquad filter, double level, Envelope envelope)
{
    size_t first = frameOf(start);
    size_t count = frameOf(length);
    for (size_t i = 0; i < count && first + i < buffer.frames(); ++i) {
        double t = static_cast<double>(i) / AudioBuffer::sampleRate;
        float sample = filter.process(noise.next());
        buffer.at(first + i, 0) += static_cast<float>(level * envelope.gain(t, length) * sample);
    }
}

void addSweep(AudioBuffer& buffer, NoiseSource& noise, double start, double length, double fromHertz, double toHertz, double q, double level, Envelope envelope)
{
    size_t first = frameOf(start);
    size_t count = frameOf(length);
    // Supplies the empty memory that the first pass of the loop takes over; its coefficients are
    // replaced at frame 0.
    Biquad filter = Biquad::bandPass(fromHertz, q);
    for (size_t i = 0; i < count && first + i < buffer.frames(); ++i) {
        double t = static_cast<double>(i) / AudioBuffer::sampleRate;
        if (i % 32 == 0) {
            // A new centre every 32 samples keeps the glide smooth; the filter's memory is
            // carried over so the change makes no click.
            Biquad next = Biquad::bandPass(fromHertz * std::pow(toHertz / fromHertz, t / length), q);
            next.takeStateFrom(filter);
            filter = next;
        }
        float sample = filter.process(noise.next());
        buffer.at(first + i, 0) += static_cast<float>(level * envelope.gain(t, length) * sample);
    }
}

void lowPassAll(AudioBuffer& buffer, double hertz)
{
    for (int channel = 0; channel < buffer.channels; ++channel) {
        // A new filter for each channel keeps one channel's history out of the next.
        Biquad filter = Biquad::lowPass(hertz, 0.707);
        for (size_t i = 0; i < buffer.frames(); ++i)
            buffer.at(i, channel) = filter.process(buffer.at(i, channel));
    }
}

void finishEffect(AudioBuffer& buffer, double peakDb)
{
    removeDc(buffer);
    applyFades(buffer, 0.003, 0.008);
    // The peak is set last because removing the offset and fading can both change it.
    normaliseTo(buffer, peakDb);
}

}
