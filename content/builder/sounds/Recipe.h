#pragma once

#include "content/builder/core/Json.h"
#include "content/builder/sounds/Instrument.h"

namespace content {

/// Plays a recipe (see docs/content.md), at the level that it asks for and ending in silence. The same recipe
/// gives the same samples. Throws for one that is faulty, is silent or would clip.
Stereo playRecipe(const Json& recipe, const Instruments& instruments);

}  // namespace content
