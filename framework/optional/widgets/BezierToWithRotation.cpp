#include "framework/optional/widgets/BezierToWithRotation.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRightAngle = 90;

}  // namespace

BezierToWithRotation* BezierToWithRotation::create(float duration, const Bezier& config) {
    auto* action = makeAuto<BezierToWithRotation>();
    action->initWithDuration(duration, config);
    return action;
}

bool BezierToWithRotation::initWithDuration(float duration, const Bezier& config) {
    setDuration(duration);
    _config = config;
    return true;
}

BezierToWithRotation* BezierToWithRotation::clone() const {
    return create(static_cast<float>(duration()), _config);
}

void BezierToWithRotation::start(Node* target) {
    TimedAction::start(target);
    _startPosition = target->position();
}

void BezierToWithRotation::update(float t) {
    const Vec2 p0 = _startPosition;
    const Vec2 p1 = _config.control1;
    const Vec2 p2 = _config.control2;
    const Vec2 p3 = _config.end;
    const float u = 1 - t;

    const Vec2 point = u * u * u * p0 + 3 * t * u * u * p1 + 3 * t * t * u * p2 + t * t * t * p3;
    target()->setPosition(point);

    const Vec2 slope = -3 * u * u * p0 + 3 * u * (1 - 3 * t) * p1 + 3 * t * (2 - 3 * t) * p2 + 3 * t * t * p3;
    if (slope.x != 0) {
        target()->setRotation(-std::atan(slope.y / slope.x) * kDegreesPerRadian);
    } else if (slope.y != 0) {
        target()->setRotation(slope.y > 0 ? -kRightAngle : kRightAngle);
    }
}

}  // namespace qelvar
