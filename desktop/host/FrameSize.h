#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace desktop {

/// Reads a command line's "750x1334". Throws `std::runtime_error`, with a message for the user, for any
/// other text and for a size that no screen has.
engine::Size parseFrameSize(const std::string& text);

}  // namespace desktop
