#pragma once

// What a player does in a round of the damage pass, through `tests::Game`. Each step ends where the player
// can go on, or throws with what stood in the way.

#include <string>

#include "tests/play/Game.h"

namespace soak {

/// From wherever the game is, by the ways a player has.
void goHome(tests::Game& game);

/// Opens this picture of the catalogue and finds so many items in it, then goes home. A picture that cannot
/// be loaded must say so; the player then dismisses that. Gives whether it was played.
bool playPicture(tests::Game& game, size_t pictureIndex, int finds);

/// Starts the day's coin hunt, if it is open, and gives it up.
void tryCoinHunt(tests::Game& game);

/// Opens a bonus link and claims what it offers, if anything comes.
void openBonusLink(tests::Game& game, const std::string& token);

/// The app leaves for a while and comes back, which sends what it has queued.
void leaveAndReturn(tests::Game& game);

}  // namespace soak
