#pragma once

// A short cut for the passes: a picture stored as a player leaves it who has found all but one place, so
// that rough play soon wins it.

#include <string>
#include <vector>

#include "tests/soak/Player.h"

namespace soak {

/// Into the data folder, which ends in "/", while no game runs on it. The places found already stay found;
/// the one left is the first place of the first of `kinds`, which the first picture opens on. `kinds` are
/// those of one picture, as `Player::kinds` gives them.
void storeNearWin(const std::string& folder, const std::vector<Player::Kind>& kinds);

}  // namespace soak
