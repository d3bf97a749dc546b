#pragma once

#include "engine/core/Geometry.h"

namespace qelvar {

/// The design area without what a display cutout takes. It is worked out once.
engine::Rect getSafeAreaRect();
/// Has it worked out again.
void resetSafeAreaRect();

}  // namespace qelvar
