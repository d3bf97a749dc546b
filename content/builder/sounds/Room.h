#pragma once

#include "content/builder/sounds/Samples.h"

namespace content {

/// Adds the echoes of a soft-walled room, and makes the sound longer by the `seconds` in which they die away.
void addRoom(Stereo& sound, double gain, double seconds);

}  // namespace content
