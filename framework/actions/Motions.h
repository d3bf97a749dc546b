#pragma once

// Ready-made motions. Times are seconds, and the actions are autoreleased.

#include <string_view>

#include "engine/actions/Actions.h"

namespace qelvar {

/// The sprite frames that `format` names for the numbers `from` to `to`, both included. One that is missing
/// is logged and left out.
engine::Animation createAnimation(std::string_view format, int from, int to, float delay);

// There and back, each way in `duration`, for ever.
engine::Action* flutterAction(float duration, engine::Vec2 offset);
engine::Action* shakeAction(float duration, float degrees);

/// Shakes the running scene, if any, in place of a shake that is under way.
void shakeScreen(float delay, int times, engine::Vec2 amplitude);

}  // namespace qelvar
