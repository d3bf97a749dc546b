#pragma once

#include <string>

/// "Classic", "Adventure" or "Mastermind" for round 0, 1 or 2, in the player's language; otherwise empty.
std::string getRoundName(int round);
