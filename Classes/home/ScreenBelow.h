#pragma once

#include "engine/scene/Scene.h"

/// Takes the top state off the back stack, and builds its screen; autoreleased. When there is none, or it
/// cannot be built, this is a fresh home screen, so that going back always leads somewhere.
engine::Scene* popScreenBelow();
