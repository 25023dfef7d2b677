#include "EffectCatalogue.h"

#include "ToneKit.h"

#include <cmath>

namespace quillory {

namespace {

Envelope strike(double attack, double decay)
{
    return { EnvelopeShape::Strike, attack, decay };
}

Envelope hump()
{
    return { EnvelopeShape::Hump, 0.0, 0.0 };
}

double noteHertz(int key)
{
    return 440.0 * std::pow(2.0, (key - 69) / 12.0);
}

AudioBuffer silence(double seconds)
{
    return AudioBuffer(1, static_cast<size_t>(seconds * AudioBuffer::sampleRate));
}

// A fingertip on card stock: a short bright paper rustle over a soft low knock.
void addCardTap(AudioBuffer& out, NoiseSource& noise, double at, double level)
{
    addNoise(out, noise, at, 0.08, Biquad::bandPass(3200, 0.9), level * 0.9, strike(0.001, 0.012));
    addTone(out, at, 0.09, 210, 150, level * 0.5, strike(0.0015, 0.022));
}

// A card sliding over another: a band of paper noise that swells and fades.
void addCardSlide(AudioBuffer& out, NoiseSource& noise, double at, double length, double fromHertz, double toHertz, double level)
{
    addSweep(out, noise, at, length, fromHertz, toHertz, 1.2, level, hump());
}

AudioBuffer cardFree()
{
    AudioBuffer out = silence(0.16);
    NoiseSource noise(11);
    addCardSlide(out, noise, 0.0, 0.05, 5000, 3500, 0.35);
    addCardTap(out, noise, 0.025, 1.0);
    finishEffect(out, -5.0);
    return out;
}

AudioBuffer cardNotFree()
{
    // A muted thud: a low knock whose pitch sags, wrapped in dull low noise, nothing bright.
    AudioBuffer out = silence(0.24);
    NoiseSource noise(12);
    addTone(out, 0.0, 0.24, 120, 70, 1.0, strike(0.003, 0.045));
    addNoise(out, noise, 0.0, 0.1, Biquad::lowPass(450, 0.7), 0.8, strike(0.002, 0.02));
    finishEffect(out, -8.0);
    return out;
}

AudioBuffer undo()
{
    // The pair slides back: a whoosh that falls in pitch, ending on a soft tap.
    AudioBuffer out = silence(0.42);
    NoiseSource noise(13);
    addCardSlide(out, noise, 0.0, 0.3, 4500, 1300, 1.0);
    addCardSlide(out, noise, 0.05, 0.25, 3000, 900, 0.6);
    addCardTap(out, noise, 0.28, 0.7);
    finishEffect(out, -5.0);
    return out;
}

AudioBuffer magnet()
{
    // A warm magnetic hum that wavers, with a faint shimmer above it; it may be cut short
    // when the magnet is deselected, so it swells in gently and stays even.
    AudioBuffer out = silence(1.6);
    const std::vector<Partial> hum = { { 1.0, 1.0, 0.2 }, { 2.0, 0.5, 0.2 }, { 3.0, 0.25, 0.3 }, { 4.0, 0.12, 0.4 } };
    addTone(out, 0.0, 1.6, 110, 110, 0.5, strike(0.12, 1.2), hum);
    addTone(out, 0.0, 1.6, 111.5, 111.5, 0.4, strike(0.15, 1.2), hum);
    addTone(out, 0.05, 1.5, 1320, 1400, 0.05, strike(0.3, 0.8));
    // A slow tremolo, as of a field pulsing.
    for (size_t i = 0; i < out.frames(); ++i) {
        double t = static_cast<double>(i) / AudioBuffer::sampleRate;
        out.at(i, 0) *= static_cast<float>(0.8 + 0.2 * std::sin(2.0 * M_PI * 5.0 * t));
    }
    applyFades(out, 0.0, 0.5);
    finishEffect(out, -7.0);
    return out;
}

AudioBuffer joker()
{
    // A playful twinkle: a quick rising pentatonic run of little bells.
    AudioBuffer out = silence(1.3);
    const int run[] = { 79, 81, 84, 86, 88, 91 };
    for (int i = 0; i < 6; ++i)
        addBell(out, 0.065 * i, noteHertz(run[i]), 0.45 - 0.03 * i, 0.16);
    addBell(out, 0.42, noteHertz(96), 0.2, 0.2);
    finishEffect(out, -5.0);
    return out;
}

AudioBuffer key()
{
    // A bunch of small keys jingling: bright inharmonic pings at uneven moments.
    AudioBuffer out = silence(1.0);
    NoiseSource noise(16);
    const std::vector<Partial> metal = { { 1.0, 1.0, 1.0 }, { 1.63, 0.7, 1.3 }, { 2.47, 0.5, 1.7 }, { 3.31, 0.3, 2.2 } };
    double at = 0.0;
    for (int i = 0; i < 14; ++i) {
        double base = noise.between(1900, 3200);
        addTone(out, at, 0.3, base, base, noise.between(0.25, 0.5), strike(0.0015, 0.035), metal);
        addNoise(out, noise, at, 0.02, Biquad::bandPass(6000, 1.5), 0.08, strike(0.001, 0.004));
        at += noise.between(0.025, 0.07);
    }
    applyFades(out, 0.0, 0.2);
    finishEffect(out, -8.0);
    return out;
}

AudioBuffer lock()
{
    // The key turns: a light click, a heavier clack as the bolt goes, then a small ding.
    AudioBuffer out = silence(0.8);
    NoiseSource noise(17);
    addNoise(out, noise, 0.0, 0.03, Biquad::bandPass(3000, 2.0), 1.0, strike(0.0005, 0.004));
    addTone(out, 0.0, 0.05, 2400, 2100, 0.3, strike(0.0005, 0.006));
    addNoise(out, noise, 0.11, 0.06, Biquad::bandPass(1200, 1.5), 1.2, strike(0.0008, 0.012));
    addTone(out, 0.11, 0.12, 320, 260, 0.7, strike(0.001, 0.025));
    addBell(out, 0.2, noteHertz(84), 0.25, 0.12);
    finishEffect(out, -5.0);
    return out;
}

AudioBuffer shuffle()
{
    // A riffle: many little card ticks that speed up and slow down again, over a rustle.
    AudioBuffer out = silence(1.05);
    NoiseSource noise(18);
    addCardSlide(out, noise, 0.0, 1.0, 2000, 3000, 0.15);
    double at = 0.02;
    for (int i = 0; i < 40 && at < 0.95; ++i) {
        double progress = i / 40.0;
        double gap = 0.012 + 0.03 * std::fabs(progress - 0.5);
        double brightness = noise.between(2500, 5000);
        addNoise(out, noise, at, 0.03, Biquad::bandPass(brightness, 1.4), noise.between(0.4, 0.8), strike(0.0005, 0.005));
        at += gap;
    }
    addCardTap(out, noise, 0.93, 0.6);
    finishEffect(out, -5.0);
    return out;
}

AudioBuffer cardPile()
{
    // The stock deals three cards, one to each reserve.
    AudioBuffer out = silence(0.6);
    NoiseSource noise(19);
    for (int i = 0; i < 3; ++i) {
        double at = 0.13 * i;
        addCardSlide(out, noise, at, 0.1, 2200, 3800, 0.7);
        addCardTap(out, noise, at + 0.08, 0.55);
    }
    finishEffect(out, -5.0);
    return out;
}

AudioBuffer stockPile()
{
    // The reserves are gathered back into the stock: one long slide, then the stack settles.
    AudioBuffer out = silence(0.65);
    NoiseSource noise(20);
    addCardSlide(out, noise, 0.0, 0.45, 1500, 3200, 0.9);
    addCardSlide(out, noise, 0.06, 0.35, 2400, 4200, 0.4);
    addCardTap(out, noise, 0.42, 0.9);
    finishEffect(out, -5.0);
    return out;
}

AudioBuffer cardLoad()
{
    // The cards of a new level gather in the middle: overlapping slides that come quicker.
    AudioBuffer out = silence(0.9);
    NoiseSource noise(21);
    double at = 0.0;
    for (int i = 0; i < 10; ++i) {
        addCardSlide(out, noise, at, 0.14, noise.between(1800, 2600), noise.between(3200, 4500), 0.45);
        at += 0.09 - 0.005 * i;
    }
    addCardTap(out, noise, at + 0.05, 0.7);
    finishEffect(out, -6.0);
    return out;
}

AudioBuffer cardsTurnOver()
{
    // A quick flick of a card turning face up.
    AudioBuffer out = silence(0.2);
    NoiseSource noise(22);
    addCardSlide(out, noise, 0.0, 0.06, 2000, 5500, 0.8);
    addCardTap(out, noise, 0.05, 0.5);
    finishEffect(out, -6.0);
    return out;
}

AudioBuffer match()
{
    // A pleasant two-note chime: a fifth, the upper note a moment after the lower.
    AudioBuffer out = silence(1.4);
    addBell(out, 0.0, noteHertz(88), 0.5, 0.22);
    addBell(out, 0.06, noteHertz(95), 0.4, 0.2);
    finishEffect(out, -3.0);
    return out;
}

AudioBuffer bonus()
{
    // Festive: a bright major arpeggio up two octaves and a sparkle of high bells after it.
    AudioBuffer out = silence(1.8);
    NoiseSource noise(23);
    const int arpeggio[] = { 72, 76, 79, 84, 88, 91, 96 };
    for (int i = 0; i < 7; ++i)
        addBell(out, 0.06 * i, noteHertz(arpeggio[i]), 0.35, 0.25);
    for (int i = 0; i < 10; ++i)
        addBell(out, 0.45 + 0.05 * i + noise.between(0.0, 0.03), noise.between(2500, 4200), 0.08, 0.08);
    finishEffect(out, -3.0);
    return out;
}

AudioBuffer buttonPress()
{
    // A soft, short click of a button going down.
    AudioBuffer out = silence(0.09);
    NoiseSource noise(24);
    addTone(out, 0.0, 0.08, 900, 700, 0.6, strike(0.001, 0.012));
    addNoise(out, noise, 0.0, 0.03, Biquad::bandPass(2200, 1.0), 0.5, strike(0.0005, 0.006));
    finishEffect(out, -8.0);
    return out;
}

AudioBuffer checkBoxToggle()
{
    // A light tick of the box.
    AudioBuffer out = silence(0.07);
    NoiseSource noise(25);
    addNoise(out, noise, 0.0, 0.03, Biquad::bandPass(4000, 1.5), 0.8, strike(0.0005, 0.005));
    addTone(out, 0.0, 0.06, 1600, 1500, 0.4, strike(0.0008, 0.01));
    finishEffect(out, -9.0);
    return out;
}

AudioBuffer checkBoxOn()
{
    // Played together with the tick when a box is switched on: a small rising blip.
    AudioBuffer out = silence(0.13);
    addTone(out, 0.0, 0.12, 1320, 1760, 0.5, strike(0.002, 0.04), { { 1.0, 1.0 }, { 2.0, 0.2, 1.5 } });
    finishEffect(out, -10.0);
    return out;
}

AudioBuffer sliderKnob()
{
    // A tiny click of the knob being taken hold of.
    AudioBuffer out = silence(0.05);
    NoiseSource noise(26);
    addTone(out, 0.0, 0.045, 650, 560, 0.5, strike(0.0008, 0.008));
    addNoise(out, noise, 0.0, 0.02, Biquad::bandPass(3000, 1.2), 0.4, strike(0.0005, 0.004));
    finishEffect(out, -10.0);
    return out;
}

AudioBuffer mapMarker()
{
    // The player's marker sets off along the route: three soft wooden plucks stepping up.
    AudioBuffer out = silence(0.75);
    const std::vector<Partial> wood = { { 1.0, 1.0, 1.0 }, { 3.93, 0.3, 3.0 }, { 9.4, 0.08, 6.0 } };
    const int steps[] = { 67, 71, 74 };
    for (int i = 0; i < 3; ++i)
        addTone(out, 0.11 * i, 0.4, noteHertz(steps[i]), noteHertz(steps[i]), 0.5, strike(0.002, 0.09), wood);
    finishEffect(out, -6.0);
    return out;
}

AudioBuffer mapScroll()
{
    // An old map unrolling: a long paper rustle with small crackles of the parchment.
    AudioBuffer out = silence(1.3);
    NoiseSource noise(28);
    addCardSlide(out, noise, 0.0, 1.25, 900, 2600, 0.5);
    addCardSlide(out, noise, 0.1, 1.0, 2800, 4200, 0.25);
    double at = 0.05;
    while (at < 1.1) {
        addNoise(out, noise, at, 0.02, Biquad::bandPass(noise.between(2000, 5000), 2.0), noise.between(0.1, 0.35), strike(0.0008, 0.003));
        at += noise.between(0.03, 0.12);
    }
    // Old paper is soft: no hiss above the rustle.
    lowPassAll(out, 5000);
    finishEffect(out, -7.0);
    return out;
}

AudioBuffer found()
{
    // An object is found: a bright rising major third with a glint above it.
    AudioBuffer out = silence(1.2);
    addBell(out, 0.0, noteHertz(84), 0.45, 0.18);
    addBell(out, 0.08, noteHertz(88), 0.45, 0.2);
    addBell(out, 0.16, noteHertz(96), 0.15, 0.12);
    finishEffect(out, -4.0);
    return out;
}

AudioBuffer notFound()
{
    // A click on nothing: a soft, low, falling "bonk", kind and short.
    AudioBuffer out = silence(0.3);
    NoiseSource noise(30);
    addTone(out, 0.0, 0.28, 240, 150, 0.8, strike(0.003, 0.06), { { 1.0, 1.0 }, { 2.0, 0.25, 2.0 } });
    addNoise(out, noise, 0.0, 0.05, Biquad::lowPass(700, 0.7), 0.3, strike(0.001, 0.01));
    finishEffect(out, -8.0);
    return out;
}

AudioBuffer clueReveal()
{
    // A clue appears: a shimmering upward glissando of bells over a soft swell.
    AudioBuffer out = silence(2.2);
    NoiseSource noise(31);
    const std::vector<Partial> swell = { { 1.0, 1.0, 1.0 }, { 1.5, 0.5, 1.0 }, { 2.0, 0.4, 1.0 } };
    addTone(out, 0.0, 2.1, noteHertz(60), noteHertz(60), 0.25, strike(0.6, 0.7), swell);
    const int scale[] = { 72, 74, 76, 79, 81, 84, 86, 88, 91, 93, 96 };
    for (int i = 0; i < 11; ++i)
        addBell(out, 0.05 + 0.055 * i, noteHertz(scale[i]), 0.22, 0.22 + 0.02 * i);
    for (int i = 0; i < 8; ++i)
        addBell(out, 0.7 + 0.09 * i + noise.between(0.0, 0.04), noise.between(2600, 4000), 0.05, 0.1);
    finishEffect(out, -4.0);
    return out;
}

}

const std::vector<EffectRecipe>& effectCatalogue()
{
    static const std::vector<EffectRecipe> catalogue = {
        { "cardfree.wav", "kx:cardboard cardfreesfx", cardFree, {} },
        { "cardnotfree.wav", "kx:cardboard cardnotfreesfx", cardNotFree, {} },
        { "undo.wav", "kx:cardboard undosfx", undo, {} },
        { "magnet.wav", "kx:cardboard magnetsfx", magnet, {} },
        { "joker.wav", "kx:cardboard jokersfx", joker, {} },
        { "key.wav", "kx:cardboard keysfx", key, {} },
        { "lock.wav", "kx:cardboard locksfx", lock, {} },
        { "shuffle.wav", "kx:cardboard shufflesfx", shuffle, {} },
        { "cardpile.wav", "kx:cardboard cardpilesfx", cardPile, {} },
        { "stockpile.wav", "kx:cardboard stockpilesfx", stockPile, {} },
        { "cardload.wav", "kx:cardboard cardloadsfx, kx:levelarea cardloadsfx", cardLoad, {} },
        { "match.wav", "kx:cardboard matchsfx", match, {} },
        { "bonus.wav", "kx:cardboard bonussfx", bonus, {} },
        { "completed.wav", "kx:cardboard completedsfx", {}, "completed.score" },
        { "cardsturnover.wav", "kx:levelarea cardsturnoversfx", cardsTurnOver, {} },
        { "button.wav", "button sfx (every button's press)", buttonPress, {} },
        { "checkbox.wav", "checkbox sfx (every toggle)", checkBoxToggle, {} },
        { "checkboxon.wav", "checkbox sfxon (switching on)", checkBoxOn, {} },
        { "sliderknob.wav", "slider, kx:slider clicknobsfx", sliderKnob, {} },
        { "mapmarker.wav", "kx:map markersound", mapMarker, {} },
        { "mapscroll.wav", "kx:map scrollsfx", mapScroll, {} },
        { "found.wav", "kx:eyespyarea foundsfx", found, {} },
        { "notfound.wav", "kx:eyespyarea notfoundsfx", notFound, {} },
        { "cluereveal.wav", "kx:eyespyarea cluerevealsfx", clueReveal, {} },
        { "homecoming.wav", "kx:sailanim sfxsucccess", {}, "homecoming.score" },
        { "theend.wav", "kx:sailanim sfxtheend", {}, "theend.score" },
    };
    return catalogue;
}

}
