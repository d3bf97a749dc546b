#pragma once

#include <glm/common.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/actions/Ease.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"

namespace engine {

/// Red, green, blue and alpha from 0 to 1, not premultiplied.
using SkeletonColor = glm::vec4;

/// How a value travels from one key to the next; evenly unless set.
struct KeyCurve {
    /// It stays until the next key.
    bool stepped = false;
    std::optional<Easing> easing;
};

template <class Value>
struct Keyframe {
    float time = 0;
    Value value{};
    KeyCurve curve;
};

/// One property of one bone or slot over time. It has at least one key, and they are in order.
template <class Value>
struct KeyLine {
    /// The index of the bone or the slot.
    size_t target = 0;
    std::vector<Keyframe<Value>> keys;

    /// The last key at or before `time`, or null.
    const Keyframe<Value>* keyAt(float time) const {
        const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe<Value>::time);
        return next == keys.begin() ? nullptr : &next[-1];
    }

    /// Outside the keys, the nearest one holds.
    Value valueAt(float time) const {
        const Keyframe<Value>* key = keyAt(time);
        if (!key) return keys.front().value;
        if (key == &keys.back() || key->curve.stepped) return key->value;
        const Keyframe<Value>& next = key[1];
        const float share = (time - key->time) / (next.time - key->time);
        return glm::mix(key->value, next.value, key->curve.easing ? (*key->curve.easing)(share) : share);
    }
};

/// One animation of a skeleton. Times are in seconds, and none lies beyond the duration.
struct KeyedAnimation : RefCounted {
    explicit KeyedAnimation(std::string name) : name(std::move(name)) {}

    std::string name;
    float duration = 0;

    // Relative to the bone's set-up: moves and turns add to it, scales multiply it.
    std::vector<KeyLine<Vec2>> moves;
    std::vector<KeyLine<float>> turns;
    std::vector<KeyLine<Vec2>> scales;

    // In place of the slot's set-up. An empty attachment name shows nothing.
    std::vector<KeyLine<SkeletonColor>> colors;
    std::vector<KeyLine<std::string>> switches;

    /// Their names, in order of time.
    std::vector<Keyframe<std::string>> events;
};

}  // namespace engine
