/*
 * Reads a particle effect from a property list and refuses it whole at the first fault. `fromFile`
 * turns the text into a dictionary, `readEffect` passes its entries to `readKey`, and the `read`
 * overload for the field's type checks and stores the value. Rules that join several fields are
 * tested after the last key, as keys may come in any order. A fault leads to an empty result, so a
 * half-filled effect never gets out.
 */
#include "engine/particles/ParticleEffect.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/FormatError.h"
#include "engine/io/JsonValues.h"
#include "engine/io/Plist.h"
#include "engine/io/TextValues.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr float kLargestNumber = 100'000;
constexpr size_t kMostParticles = 10'000;

// Each `read` is false for a value that does not suit its field.

bool read(const json& value, bool& field) {
    if (value.is_boolean()) field = value.get<bool>();
    return value.is_boolean();
}

bool read(const json& value, std::string& field) {
    if (value.is_string()) field = value.get<std::string>();
    return value.is_string();
}

bool read(const json& value, float& field) {
    const auto number = floatFrom(value, kLargestNumber);
    if (number) field = *number;
    return number.has_value();
}

bool read(const json& value, Vec2& field) {
    return value.is_array() && value.size() == 2 && read(value[0], field.x) && read(value[1], field.y);
}

bool read(const json& value, ParticleEffect::Range& field) {
    // A single number stands for both ends: 5 gives 5 to 5. Of pairs, [2, 5] is taken and [5, 2]
    // refused.
    if (!value.is_array()) return read(value, field.low) && read(value, field.high);
    return value.size() == 2 && read(value[0], field.low) && read(value[1], field.high) &&
           field.low <= field.high;
}

bool read(const json& value, Color& field) {
    const auto color = value.is_string() ? parseHexColor(value.get<std::string>()) : std::nullopt;
    if (color) field = *color;
    return color.has_value();
}

template <class Item>
bool read(const json& value, std::vector<Item>& field) {
    // `Curve::at` needs at least one value, so an empty list is refused here.
    if (!value.is_array() || value.empty()) return false;
    // The list replaces any values the field had before.
    field.clear();
    return std::all_of(value.begin(), value.end(),
                       [&](const json& item) { return read(item, field.emplace_back()); });
}

// Also false for an unknown key, so a misspelt one is reported instead of ignored.
bool readKey(const std::string& key, const json& value, ParticleEffect& effect) {
    if (key == "texture") return read(value, effect.texture);
    if (key == "additive") return read(value, effect.additive);
    if (key == "burst") return read(value, effect.burst) && effect.burst >= 0;
    if (key == "rate") return read(value, effect.rate) && effect.rate >= 0;
    if (key == "duration") return read(value, effect.duration) && effect.duration >= 0;
    if (key == "followsEmitter") return read(value, effect.followsEmitter);
    if (key == "removeWhenFinished") return read(value, effect.removeWhenFinished);
    // Testing `low` is enough, because a range is read only if `low` does not exceed `high`.
    if (key == "life") return read(value, effect.life) && effect.life.low > 0;
    if (key == "area") return read(value, effect.area);
    if (key == "direction") return read(value, effect.direction);
    if (key == "speed") return read(value, effect.speed);
    if (key == "gravity") return read(value, effect.gravity);
    if (key == "drag") return read(value, effect.drag) && effect.drag >= 0;
    if (key == "size") return read(value, effect.size) && effect.size.low >= 0;
    if (key == "rotation") return read(value, effect.rotation);
    if (key == "spin") return read(value, effect.spin);
    if (key == "tumble") return read(value, effect.tumble);
    if (key == "colors") return read(value, effect.colors);
    if (key == "sizeOverLife") return read(value, effect.sizeOverLife.values);
    if (key == "opacityOverLife") return read(value, effect.opacityOverLife.values);
    return false;
}

/// What is wrong with the dictionary, if anything.
std::optional<std::string> readEffect(const json& dictionary, ParticleEffect& effect) {
    for (const auto& [key, value] : dictionary.items()) {
        if (!readKey(key, value, effect)) return inQuotes(key) + " is unknown or has a wrong value";
    }
    if (effect.texture.empty()) return "it names no texture";
    // A burst of 0.5 passes `readKey`, but `capacity` cuts it to 0, so it counts as none.
    if (effect.burst < 1 && effect.rate == 0) return "it has neither a burst nor a rate";
    if (effect.capacity() > kMostParticles) return "it has too many particles at a time";
    return std::nullopt;
}

}  // namespace

// Spreads the values evenly over the ages 0 to 1 and blends the two neighbours. For the values 0,
// 1, 0.5 and age 0.75, `place` is 1.5 and the result lies halfway between 1 and 0.5, at 0.75. The
// age must not be negative.
float ParticleEffect::Curve::at(float age) const {
    const size_t last = values.size() - 1;
    const float place = age * static_cast<float>(last);
    // At age 1 this is already the last index, and the second index below stays there too.
    const size_t before = std::min(static_cast<size_t>(place), last);
    return std::lerp(values[before], values[std::min(before + 1, last)], place - static_cast<float>(before));
}

std::optional<ParticleEffect> ParticleEffect::fromFile(const std::string& path) {
    const auto document = Files::shared().readText(path);
    if (!document) {
        logError("Cannot load the particle effect %s: the file cannot be read", path.c_str());
        return std::nullopt;
    }
    const json dictionary = parsePlist(*document, path);
    if (dictionary.is_null()) return std::nullopt;

    ParticleEffect effect;
    if (const auto fault = readEffect(dictionary, effect)) {
        logError("Cannot load the particle effect %s: %s", path.c_str(), fault->c_str());
        return std::nullopt;
    }
    return effect;
}

size_t ParticleEffect::capacity() const {
    // The rate counts for the longest life or the duration, whichever is shorter. With a burst of
    // 10, a rate of 20, lives up to 2 and a duration of 5, that makes 10 + 40 = 50.
    return static_cast<size_t>(burst) + static_cast<size_t>(std::ceil(rate * std::min(life.high, duration)));
}

}  // namespace engine
