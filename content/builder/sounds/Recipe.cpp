/*
 * Plays a recipe into a finished stereo sound. Each part's notation becomes chords, whose notes
 * are played and mixed in at their time. The room is added to the whole mix; then the level is
 * set, and only then is the end sought, since its threshold is relative to that level. Faults are
 * thrown as runtime errors without the recipe's name.
 */
#include "content/builder/sounds/Recipe.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "content/builder/sounds/Fields.h"
#include "content/builder/sounds/Notation.h"
#include "content/builder/sounds/Room.h"

namespace content {
namespace {

/// A sound's level is that of its loudest stretch of this length, much as the ear judges it.
constexpr double kLevelSeconds = 0.1;
/// Leaves room for the encoder's overshoot.
constexpr double kHighestPeakDecibels = -3;
/// An effect ends where it has fallen this far below its level.
constexpr double kTailDecibels = -40;
// Also added to the natural length, so that the fade falls after the last sample that counts as
// audible.
constexpr double kEndFadeSeconds = 0.03;

/// One text, or a list of lines.
std::string notationOf(const Json& part) {
    std::string text;
    // Iterating over a single JSON string yields that string once, so both forms take this path.
    // The blank keeps the last word of a line apart from the next.
    for (const Json& line : part.at("notes")) text += line.get<std::string>() + ' ';
    return text;
}

void mixInto(Stereo& mix, const Samples& sound, size_t start, double gain, double pan) {
    // The squares of both gains add up to the same for every pan, which keeps the power even: 1
    // and 1 in the middle, 0 and 1.41 at the far right.
    const std::array gains{gain * std::sqrt(1 - pan), gain * std::sqrt(1 + pan)};
    for (size_t side = 0; side < mix.size(); ++side) {
        Samples& channel = mix[side];
        // The mix grows as needed, and both channels stay equally long.
        channel.resize(std::max(channel.size(), start + sound.size()));
        for (size_t i = 0; i < sound.size(); ++i)
            channel[start + i] += static_cast<float>(gains[side] * sound[i]);
    }
}

const Instrument& instrumentOf(const Json& part, const Instruments& instruments) {
    const Json& name = part.at("play");
    const auto found = instruments.find(name.get<std::string>());
    if (found == instruments.end()) throw std::runtime_error("there is no instrument " + name.dump());
    return found->second;
}

void addPart(Stereo& mix, const Json& part, const Instruments& instruments, double beatSeconds) {
    allowKeys(part, {"play", "notes", "at", "step", "gain", "swell", "vary", "pan", "bend", "glide"});
    const Instrument& instrument = instrumentOf(part, instruments);
    const double start = numberIn(part, "at", 0, 500, 0) * beatSeconds;
    const double step = numberIn(part, "step", 0.005, 16, 0.1) * beatSeconds;
    const double gain = numberIn(part, "gain", -60, 20, 0);
    const double swell = numberIn(part, "swell", -60, 60, 0);
    const double vary = numberIn(part, "vary", 0, 12, 0);
    const double pan = numberIn(part, "pan", -1, 1, 0);
    const double bend = numberIn(part, "bend", -36, 36, 0);
    // A bend needs a "glide", which has no fallback; without a bend the key is not read.
    const double glide = bend == 0 ? 0 : numberIn(part, "glide", 0.005, 16) * beatSeconds;

    // Each part starts from the same default seed, so builds repeat exactly and a new part leaves
    // the others' chance as it was.
    std::mt19937 chance;
    const std::vector<Chord> chords = parseNotation(notationOf(part));
    for (const Chord& chord : chords) {
        // Rises evenly in decibels to the start of the last chord: a swell of 12 over chords at
        // steps 0, 4 and 8 adds 0, 6 and 12. The floor of 1 covers a lone chord at step 0.
        const double swollen = swell * chord.firstStep / std::max(chords.back().firstStep, 1);
        for (const double hertz : chord.hertz) {
            const double decibels = gain + swollen + vary * drawSigned(chance);
            mixInto(mix, instrument.play({hertz, chord.stepCount * step, bend, glide}, chance),
                    sampleCount(start + chord.firstStep * step), gainOf(decibels), pan);
        }
    }
}

/// The root mean square of the loudest stretch.
double levelOf(const Stereo& sound) {
    const size_t window = sampleCount(kLevelSeconds);
    const auto powerAt = [&](size_t i) { return (std::pow(sound[0][i], 2) + std::pow(sound[1][i], 2)) / 2; };
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < sound[0].size(); ++i) {
        // Slides the window along by adding the newest sample's power and taking off the one that
        // drops out.
        energy += powerAt(i) - (i >= window ? powerAt(i - window) : 0);
        most = std::max(most, energy);
    }
    // Divides by the whole window even when the sound is shorter, so a steady sound of half that
    // length has half the power.
    return std::sqrt(most / static_cast<double>(window));
}

void setLevel(Stereo& sound, double decibels) {
    const double level = levelOf(sound);
    // Also catches a sound without samples, and keeps the division below from zero.
    if (level == 0) throw std::runtime_error("it is silent");
    const auto gain = static_cast<float>(gainOf(decibels) / level);
    const double highestPeak = gainOf(kHighestPeakDecibels);
    for (Samples& channel : sound) {
        for (float& sample : channel) {
            sample *= gain;
            // The limit is about 0.71. A sound measured at 0.05 and wanted at -20 decibels, or
            // 0.1, is doubled, so a peak of 0.4 would reach 0.8 and throw.
            if (std::abs(sample) > highestPeak)
                throw std::runtime_error("it would clip: lower its \"level\"");
        }
    }
}

/// The number of samples up to the last that is louder than this.
size_t countAbove(const Stereo& sound, double decibels) {
    const double floor = gainOf(decibels);
    size_t count = sound[0].size();
    while (count > 0 && std::max(std::abs(sound[0][count - 1]), std::abs(sound[1][count - 1])) < floor)
        --count;
    return count;
}

/// Ends the sound where it has died away, or at exactly `seconds` when that is not 0.
void setEnd(Stereo& sound, double level, double seconds) {
    const size_t fade = sampleCount(kEndFadeSeconds);
    // At a level of -20 the sound counts as over below -60 decibels, an amplitude of 0.001.
    const size_t natural = countAbove(sound, level + kTailDecibels) + fade;
    const size_t length = seconds > 0 ? sampleCount(seconds) : natural;
    // A fixed length may add silence but not cut off what can still be heard.
    if (length < natural) throw std::runtime_error("it still sounds at the end of its \"length\"");
    for (Samples& channel : sound) {
        channel.resize(length);
        fadeFromSilence(channel.rbegin(), fade);
    }
}

}  // namespace

Stereo playRecipe(const Json& recipe, const Instruments& instruments) {
    allowKeys(recipe, {"parts", "tempo", "length", "level", "room", "roomSeconds"});
    const double beatSeconds = 60 / numberIn(recipe, "tempo", 30, 300, 60);
    const double level = numberIn(recipe, "level", -60, 0, -20);

    Stereo sound;
    for (const Json& part : recipe.at("parts")) addPart(sound, part, instruments, beatSeconds);
    addRoom(sound, gainOf(numberIn(recipe, "room", -60, 0, -14)),
            numberIn(recipe, "roomSeconds", 0.1, 5, 0.7));
    setLevel(sound, level);
    // The length is given in beats: 8 at a tempo of 120 are 4 seconds.
    setEnd(sound, level, numberIn(recipe, "length", 0, 500, 0) * beatSeconds);
    return sound;
}

}  // namespace content
