#pragma once

#include <string>

#include "content/builder/sounds/Samples.h"

namespace content {

/// The first frame tells a decoder how much padding to drop at each end, so that the sound starts at once and
/// a loop has no gap.
std::string encodeMp3(const Stereo& sound);

}  // namespace content
