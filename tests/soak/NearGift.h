#pragma once

// A short cut for the passes: today's gift box stored one find short of full, so that the next find in a
// picture opens the dialog that pays it.

#include <string>

namespace soak {

/// Into the data folder, which ends in "/", while no game runs on it. The box keeps its stage. False where
/// the game has not yet made its table of properties.
bool storeNearGift(const std::string& folder);

}  // namespace soak
