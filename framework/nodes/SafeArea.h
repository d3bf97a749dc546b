#pragma once

#include "engine/core/Geometry.h"

namespace qelvar {

/// The design area without what a display cutout takes. It is worked out once.
engine::Rect getSafeAreaRect();
/// Has it worked out again.
void resetSafeAreaRect();

/// What is lost at the bottom of the screen: the cutout, and the banner advertisement unless that is on top.
float getBottomInset();

}  // namespace qelvar
