/*
 * Renders a recipe's layers to mono samples. `synthesise` picks a source function by the layer's
 * kind, and each source fills a buffer of its own: `notes` and `music` stack decaying sine
 * overtones through `addNote`, while tones and noise share `glide`. The buffers are then delayed,
 * scaled and summed, and the sum is squeezed into range at the very end.
 */
#include "art/sound/Synth.h"

#include <array>

#include "art/draw/Geometry.h"
#include "art/recipe/Named.h"

namespace art {
namespace {

using Samples = std::vector<float>;

// The clamp comes before the cast, since a negative double has no valid `size_t`. It also caps a
// length at 120 s, or 2646000 samples.
std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::clamp(seconds, 0.0, 120.0) * SAMPLE_RATE);
}

/// Semitones above middle C, in hertz.
double pitchOf(double note) {
    // Twelve semitones double the frequency: 0 gives 261.63 Hz, 12 gives 523.26 Hz.
    return 261.63 * std::exp2(note / 12);
}

struct Voice {
    std::array<std::pair<double, double>, 3> overtones;  ///< multiple of the pitch, and strength
    // Seconds of linear rise to full level.
    double attack;
    double ring;  ///< seconds
};

// `music` fetches "flute" and "pluck" by name, so both entries must stay.
const Names<Voice> VOICES{
    {"pluck", {{{{1, 1}, {2, 0.5}, {3, 0.28}}}, 0.004, 1.4}},
    {"bell", {{{{1, 1}, {2.76, 0.3}, {5.4, 0.12}}}, 0.002, 0.9}},
    {"flute", {{{{1, 1}, {2, 0.18}, {3, 0.06}}}, 0.12, 2.4}},
    {"horn", {{{{1, 1}, {2, 0.7}, {3, 0.5}}}, 0.04, 0.9}},
};

/// With `wrap`, a note that outlasts the piece rings on at its start, so that music loops.
void addNote(Samples& out, const Voice& voice, double note, double start, double volume, bool wrap) {
    const std::size_t first = sampleCount(start), length = sampleCount(voice.ring);
    // A wrapped note never grows the buffer, so the caller must size it first; the modulo below
    // needs a size above 0.
    if (!wrap) out.resize(std::max(out.size(), first + length));
    for (const auto& [multiple, strength] : voice.overtones) {
        const double step = TURN * pitchOf(note) * multiple / SAMPLE_RATE;
        // Over the whole ring the level falls by e^-(5 + multiple), so the fundamental ends near
        // 0.0025 of its start and higher overtones fade sooner.
        const double decay = std::exp(-(5 + multiple) / static_cast<double>(length));
        double level = volume * strength;
        // A step of PI or more lies at or past half the sample rate and would fold back as a false
        // lower pitch, so that overtone is left out.
        for (std::size_t i = 0; i < length && step < PI; ++i, level *= decay) {
            const auto n = static_cast<double>(i);
            out[(first + i) % out.size()] +=
                static_cast<float>(std::sin(step * n) * level * std::min(1.0, n / (voice.attack * SAMPLE_RATE)));
        }
    }
}

// The first word lists semitones that start `step` seconds apart: "0,4,7" begins at 0, 0.09 and
// 0.18 s and, with the bell's ring of 0.9 s, lasts about 1.08 s.
Samples notes(const Layer& layer) {
    const Voice& voice = named(VOICES, layer.text("voice", "bell"), "voice");
    const double step = layer.number("step", 0.09);
    Samples out;
    double index = 0;
    for (const auto& note : split(layer.word(0), ','))
        addNote(out, voice, parseNumber(note), step * index++, 0.4, false);
    return out;
}

/// A tone, or noise below a pitch, that glides from one frequency to another and dies away.
Samples glide(const Layer& layer, bool noisy) {
    // Without a second word the pitch holds steady.
    const double from = parseNumber(layer.word(0)), to = parseNumber(layer.word(1, layer.word(0)));
    // Measured against `t`, which runs from 0 to 1, so this is a share of the sound's length and
    // not seconds.
    const double attack = std::max(0.005, layer.number("attack", 0.02));
    Samples out(sampleCount(layer.number("seconds", 0.2)));
    Dice dice(1);
    double phase = 0, filtered = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / static_cast<double>(out.size());
        const double step = TURN * std::lerp(from, to, t) / SAMPLE_RATE;
        // Summing the steps keeps the wave unbroken while the frequency moves; multiplying the
        // current step by `i` would bend the pitch wrongly.
        phase += step;
        // A one-pole low-pass: a higher frequency follows the noise more closely. At 1000 Hz the
        // factor is about 0.285; the cap at 1 stops it from overshooting.
        filtered += std::min(1.0, step) * (dice.roll(-1.6, 1.6) - filtered);
        out[i] =
            static_cast<float>((noisy ? filtered : std::sin(phase)) * ramp(t, 0, attack) * (1 - t) * (1 - t) * 0.7);
    }
    return out;
}

/// A pentatonic tune over a plucked bass, made up from the seed.
Samples music(const Layer& layer) {
    constexpr int BARS = 8, STEPS = 8;
    constexpr std::array<int, BARS> ROOTS{0, -1, -2, -1, 0, 1, -2, 0};
    const std::array<int, 5> scale = layer.flag("minor") ? std::array{0, 3, 5, 7, 10} : std::array{0, 2, 4, 7, 9};
    // A step is half a beat: tempo 84 gives 0.357 s and a piece of about 22.9 s. The floor of 30
    // limits the piece to 64 s, below the cap in `sampleCount`.
    const double key = layer.number("key", 0), step = 30 / std::max(30.0, layer.number("tempo", 84));
    // Adding 20, four whole octaves of five degrees, keeps the division and remainder from going
    // negative. Degree -1 becomes 19, thus `scale[4]` one octave down: 9 - 12 = -3 in major. The
    // lowest degree used here is -7.
    const auto noteOf = [&](int degree) { return key + scale[(degree + 20) % 5] + 12 * ((degree + 20) / 5 - 4); };
    const Voice& lead = named(VOICES, layer.text("voice", "pluck"), "voice");
    Samples out(sampleCount(BARS * STEPS * step));
    // The seed offsets of the eight bars are 0, 1, 2, 3, 0, 1, 6, 7. Bars 4 and 5 therefore roll
    // as bars 0 and 1 do, though bar 5 starts from another root.
    for (int bar = 0; bar < BARS; ++bar) {
        // Every other pair of bars brings the opening phrase back.
        Dice dice(layer.integer("seed", 1) * 100 + (bar % 4 < 2 ? bar % 2 : bar));
        int degree = 5 + ROOTS[bar];
        addNote(out, VOICES.at("flute"), noteOf(ROOTS[bar]), bar * STEPS * step, 0.1, true);
        for (int i = 0; i < STEPS; ++i) {
            const double start = (bar * STEPS + i) * step;
            if (i % 2 == 0)
                addNote(out, VOICES.at("pluck"), noteOf(ROOTS[bar] - 5 + std::array{0, 3, 5, 3}[i / 2]), start, 0.12,
                        true);
            // The first step always sounds. Bars 3 and 7 leave their last four steps empty to
            // close the phrase. A rest keeps `degree`, so the tune resumes where it paused.
            if (i > 0 && (dice.roll() < 0.35 || (bar % 4 == 3 && i > 3))) continue;
            addNote(out, lead, noteOf(degree), start, 0.2, true);
            // A quiet echo, a step and a half later at a fifth of the volume.
            addNote(out, lead, noteOf(degree), start + step * 1.5, 0.04, true);
            // Moves by at most two degrees, and the clamp keeps the walk from drifting out of the
            // lead's range.
            degree = std::clamp(degree + std::array{-2, -1, -1, 1, 1, 2}[dice.pick(6)], 2, 9);
        }
    }
    return out;
}

}  // namespace

std::vector<float> synthesise(const Recipe& recipe) {
    static const Names<Samples (*)(const Layer&)> SOURCES{
        {"notes", notes},
        {"music", music},
        {"tone", [](const Layer& layer) { return glide(layer, false); }},
        {"noise", [](const Layer& layer) { return glide(layer, true); }},
    };
    Samples mix;
    for (const Layer& layer : recipe.layers) {
        const Samples part = named(SOURCES, layer.kind(), "sound")(layer);
        const std::size_t first = sampleCount(layer.number("after", 0));
        const auto volume = static_cast<float>(layer.number("volume", 1));
        // Grows the mix with silence before adding: 0.2 s of sound after 0.5 s needs 0.7 s. A
        // shorter layer leaves the length alone.
        mix.resize(std::max(mix.size(), first + part.size()));
        for (std::size_t i = 0; i < part.size(); ++i) mix[first + i] += part[i] * volume;
    }
    // Overlapping layers can sum past 1. The curve bends them under 0.9 without hard clipping: a
    // sum of 2 becomes about 0.87.
    for (float& sample : mix) sample = std::tanh(sample) * 0.9f;
    return mix;
}

}  // namespace art
