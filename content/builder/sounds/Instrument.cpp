/*
 * Reads instruments from JSON and plays notes on them. A note is the sum of its partials, each a
 * decaying sine that may be multiplied by slow noise, and the attack and release are then laid
 * over the whole. The random source is shared by the partials, so their order decides which noise
 * each gets.
 */
#include "content/builder/sounds/Instrument.h"

#include <nlohmann/json.hpp>

#include <complex>
#include <limits>
#include <numeric>

#include "content/builder/core/BuildError.h"
#include "content/builder/sounds/Fields.h"

namespace content {
namespace {

constexpr double kRadiansPerHertz = 2 * std::numbers::pi / kSampleRate;
/// Partials above this are shrill, and would soon fold back as other pitches.
constexpr double kHighestHertz = 12'000;
/// Any quicker start or end is heard as a click.
constexpr double kShortestFade = 0.002;
// Lies beyond the range that a recipe may give, so it is reached only by leaving "decay" out.
constexpr double kSustained = std::numeric_limits<double>::infinity();

/// Noise with a mean square of 1, which spreads a tone that it multiplies over a band this wide.
Samples slowNoise(size_t count, double bandHertz, std::mt19937& chance) {
    const double pull = 1 - std::exp(-bandHertz * kRadiansPerHertz);
    std::array<double, 3> stages{};
    Samples noise(count);
    for (float& sample : noise) {
        double value = drawSigned(chance);
        // Three equal low-pass filters in a row, each fed by the one before, cut off more steeply
        // than one.
        for (double& stage : stages) value = stage += pull * (value - stage);
        sample = static_cast<float>(value);
    }
    const double energy = std::inner_product(noise.begin(), noise.end(), noise.begin(), 0.0);
    // Filtering makes narrow bands quieter, and this makes up for it: four samples of 0.5 have an
    // energy of 1 and get a gain of 2.
    const auto gain = static_cast<float>(std::sqrt(static_cast<double>(count) / energy));
    for (float& sample : noise) sample *= gain;
    return noise;
}

/// A partial is followed until it has fallen by 90 dB.
size_t audibleCount(const Instrument::Partial& partial, size_t most) {
    // Decay is the time for 60 dB, so 90 dB take 1.5 times as long: 0.6 seconds for a decay of
    // 0.4. An infinite decay has no such count and lasts the whole note.
    return partial.decay == kSustained ? most : std::min(most, sampleCount(1.5 * partial.decay));
}

/// Turns a point around the origin, which costs far less than a sine for every sample.
void addPartial(Samples& sound, const Instrument::Partial& partial, const Note& note, std::mt19937& chance) {
    const double hertz = note.hertz * partial.ratio;
    if (hertz > kHighestHertz) return;
    const size_t count = audibleCount(partial, sound.size());
    const Samples noise = partial.noise > 0 ? slowNoise(count, partial.noise, chance) : Samples(count, 1);
    const size_t glide = sampleCount(note.glideSeconds);
    const double shrink = gainAfter(1.0 / kSampleRate, partial.decay);

    // Starts on the real axis, so that the imaginary part, which is what sounds, begins at zero.
    std::complex<double> point = partial.gain;
    std::complex<double> turn;
    for (size_t i = 0; i < count; ++i) {
        // The turn is worked out anew only during the glide and once at its end, then kept. With a
        // bend of 12, halfway leaves 6 semitones, a factor of 1.41. Without a glide the inner test
        // avoids dividing by zero.
        if (i <= glide) {
            const double toGo = i < glide ? 1 - static_cast<double>(i) / static_cast<double>(glide) : 0;
            turn = std::polar(shrink, hertz * std::exp2(note.bend * toGo / 12) * kRadiansPerHertz);
        }
        sound[i] += static_cast<float>(point.imag()) * noise[i];
        point *= turn;
    }
}

Instrument::Partial parsePartial(const Json& json) {
    allowKeys(json, {"ratio", "gain", "decay", "noise"});
    return {.ratio = numberIn(json, "ratio", 0.1, 32, 1),
            .gain = gainOf(numberIn(json, "gain", -60, 20, 0)),
            .decay = numberIn(json, "decay", 0.005, 30, kSustained),
            .noise = numberIn(json, "noise", 0, 5000, 0)};
}

Instrument parseInstrument(const Json& json) {
    allowKeys(json, {"partials", "attack", "release"});
    Instrument instrument;
    instrument.attack = numberIn(json, "attack", kShortestFade, 5);
    instrument.release = numberIn(json, "release", kShortestFade, 10);
    for (const Json& partial : json.at("partials")) instrument.partials.push_back(parsePartial(partial));
    return instrument;
}

}  // namespace

Samples Instrument::play(const Note& note, std::mt19937& chance) const {
    // The release never starts before the attack is over: a note held for 0.05 seconds with an
    // attack of 0.2 and a release of 0.3 lasts 0.5.
    Samples sound(sampleCount(std::max(note.heldSeconds, attack) + release));
    for (const Partial& partial : partials) addPartial(sound, partial, note, chance);
    fadeFromSilence(sound.begin(), sampleCount(attack));
    fadeFromSilence(sound.rbegin(), sampleCount(release));
    return sound;
}

Instruments readInstruments(const Path& file) {
    const Json json = readJson(file);
    Instruments instruments;
    for (const auto& [name, instrument] : json.items()) {
        try {
            instruments[name] = parseInstrument(instrument);
        } catch (const std::exception& error) {
            // Adds the file and the instrument's name to errors that know only the key.
            throw BuildError(file, name + ": " + error.what());
        }
    }
    return instruments;
}

}  // namespace content
