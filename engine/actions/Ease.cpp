#include "engine/actions/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr double kUsualRate = 2;
constexpr double kUsualPeriod = 0.3;

/// `Ease` lists each curve in these three forms, in this order.
enum Form { In, Out, InOut, FormCount };

/// A swing that grows as the exponential ease does, and ends on a crest.
double elasticIn(double time, double period) {
    return glm::exponentialEaseIn(time) * std::cos(2 * std::numbers::pi * (1 - time) / period);
}

double easeIn(Ease ease, double time, double parameter) {
    switch (ease) {
        case Ease::InSine: return glm::sineEaseIn(time);
        case Ease::InQuad: return glm::quadraticEaseIn(time);
        case Ease::InCubic: return glm::cubicEaseIn(time);
        case Ease::InQuart: return glm::quarticEaseIn(time);
        case Ease::InQuint: return glm::quinticEaseIn(time);
        case Ease::InExpo: return glm::exponentialEaseIn(time);
        case Ease::InCirc: return glm::circularEaseIn(time);
        case Ease::InBack: return glm::backEaseIn(time);
        case Ease::InElastic: return elasticIn(time, parameter > 0 ? parameter : kUsualPeriod);
        case Ease::InBounce: return glm::bounceEaseIn(time);
        default: return std::pow(time, parameter > 0 ? parameter : kUsualRate);
    }
}

}  // namespace

float Easing::operator()(float time) const {
    if (!(time > 0)) return 0;
    if (time >= 1) return 1;

    const int form = static_cast<int>(_ease) % FormCount;
    const auto curve = static_cast<Ease>(static_cast<int>(_ease) - form);
    const auto in = [&](double t) { return static_cast<float>(easeIn(curve, t, _parameter)); };
    if (form == In) return in(time);
    if (form == Out) return 1 - in(1.0 - time);
    return time < 0.5f ? in(2.0 * time) / 2 : 1 - in(2 - 2.0 * time) / 2;
}

}  // namespace engine
