#pragma once

#include "content/builder/pictures/compose/Scenery.h"

namespace content {

/// The place that the tutorial points at.
inline constexpr int kTutorialPlace = 54;

/// Finds the places of all rounds: where each kind might lie, far from each other, many partly behind
/// scenery. Throws for a kind that has no room.
void hideObjects(Picture& picture, const Footprints& footprints);

/// Whether the player can see and tap a place whenever it is to be found.
bool isWithinReach(const Place& place);

}  // namespace content
