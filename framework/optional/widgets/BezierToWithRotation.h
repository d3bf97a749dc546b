#pragma once

#include "engine/actions/Actions.h"

namespace qelvar {

/// Moves its node along a cubic curve from where it starts, and turns it along the curve. Only the slope
/// counts, so the turn is the same whichever way the curve is travelled; a vertical slope turns the node by
/// 90 degrees. Where the curve has no direction, as at an end that coincides with its control point, the
/// node keeps the turn that it had.
class BezierToWithRotation : public engine::TimedAction {
public:
    /// Autoreleased.
    static BezierToWithRotation* create(float duration, const engine::Bezier& config);

    bool initWithDuration(float duration, const engine::Bezier& config);
    /// A new action, autoreleased, of the same time and points.
    BezierToWithRotation* clone() const;

    const engine::Bezier& config() const { return _config; }

    void start(engine::Node* target) override;

protected:
    void update(float progress) override;

private:
    engine::Bezier _config;
    engine::Vec2 _startPosition;
};

}  // namespace qelvar
