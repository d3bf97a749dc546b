#include "engine/widgets/ScrollPhysics.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// A glide loses speed at this rate a second, and so covers its first speed divided by it.
constexpr float kFriction = 2.4f;
/// The natural frequency of the band, which is critically damped.
constexpr float kStiffness = 14;
/// How much of a finger's movement the band allows where it begins to stretch.
constexpr float kGive = 0.5f;
/// The share of its reach that a glide may stretch the band by.
constexpr float kLongestBounce = 0.25f;
/// Stretching by the whole reach would take an endless pull.
constexpr float kLongestStretch = 0.99f;

constexpr float kSlowestFling = 50;
constexpr float kFastestFling = 8000;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25f;

/// Glide, band, glide and band again are more than any one frame holds.
constexpr int kMostPhasesInAStep = 4;

}  // namespace

float ScrollPhysics::clamped(float position) const {
    return std::clamp(position, min, max);
}

float ScrollPhysics::dragged(float position, float distance) const {
    if (reach <= 0) return clamped(position + distance);
    // Work back to the pull that gave the present stretch, so that a drag can start anywhere.
    const float share = std::clamp(overshoot(position) / reach, -kLongestStretch, kLongestStretch);
    const float pulledTo = clamped(position) + reach * share / (1 - std::abs(share)) / kGive + distance;
    const float pull = overshoot(pulledTo) * kGive;
    return clamped(pulledTo) + pull * reach / (reach + std::abs(pull));
}

ScrollPhysics::Motion ScrollPhysics::released(float position, float fingerVelocity) const {
    const bool pullsOutwards = overshoot(position) * fingerVelocity > 0;
    if (pullsOutwards || std::abs(fingerVelocity) < kSlowestFling) return {position, 0};
    return {position, std::clamp(fingerVelocity, -kFastestFling, kFastestFling)};
}

ScrollPhysics::Motion ScrollPhysics::advanced(Motion motion, float seconds) const {
    for (int i = 0; i < kMostPhasesInAStep && seconds > 0 && !isAtRest(motion); ++i)
        seconds = isOnBand(motion) ? springBack(motion, seconds) : glide(motion, seconds);

    if (std::abs(motion.velocity) < kRestSpeed && std::abs(overshoot(motion.position)) < kRestDistance)
        return {clamped(motion.position), 0};
    return motion;
}

bool ScrollPhysics::isOnBand(Motion motion) const {
    return overshoot(motion.position) != 0 || motion.position == (motion.velocity > 0 ? max : min);
}

float ScrollPhysics::glide(Motion& motion, float seconds) const {
    const float end = motion.velocity > 0 ? max : min;
    // Shares of the present speed: what is left at the end of the range, and after the time.
    const float leftAtEnd = 1 - (end - motion.position) * kFriction / motion.velocity;
    const float leftInTime = std::exp(-kFriction * seconds);
    if (leftAtEnd > leftInTime) {
        const float fastest = kLongestBounce * reach * kStiffness * std::numbers::e_v<float>;
        motion = {end, std::clamp(motion.velocity * leftAtEnd, -fastest, fastest)};
        return seconds + std::log(leftAtEnd) / kFriction;
    }
    motion = {motion.position + motion.velocity * (1 - leftInTime) / kFriction, motion.velocity * leftInTime};
    return 0;
}

float ScrollPhysics::springBack(Motion& motion, float seconds) const {
    const float end = clamped(motion.position);
    if (reach <= 0) {
        motion = {end, 0};
        return 0;
    }
    // The stretch after a time t is (stretch + slope t) exp(-kStiffness t).
    const float stretch = motion.position - end;
    const float slope = motion.velocity + kStiffness * stretch;
    const bool comesInside = stretch * (stretch + slope * seconds) < 0;
    const float time = comesInside ? -stretch / slope : seconds;
    const float decay = std::exp(-kStiffness * time);
    motion = {comesInside ? end : end + (stretch + slope * time) * decay,
              (motion.velocity - kStiffness * slope * time) * decay};
    return seconds - time;
}

}  // namespace engine
