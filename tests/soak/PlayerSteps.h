#pragma once

// What a player does in a round of the damage pass, through `tests::Game`. Each step ends where the player
// can go on, or throws with what stood in the way.

#include <functional>
#include <string>

#include "tests/play/Game.h"

namespace soak {

/// Called at each glance while a step waits for the server, so that a round can let a late reply go, or let
/// real time pass for one that never comes.
using WhileWaiting = std::function<void()>;

/// From wherever the game is, by the ways a player has.
void goHome(tests::Game& game);

/// Opens this picture of the catalogue and finds so many items in it, then goes home. A picture that cannot
/// be loaded must say so; the player then dismisses that. Gives whether it was played.
bool playPicture(
    tests::Game& game, size_t pictureIndex, int finds, const WhileWaiting& whileWaiting = [] {});

/// Opens this picture, finds all but one of its items at a stroke and the last by a tap, and goes on from
/// the win to the next picture, and then home.
void winPicture(
    tests::Game& game, size_t pictureIndex, const WhileWaiting& whileWaiting = [] {});

/// Starts the day's coin hunt, if it is open, and gives it up.
void tryCoinHunt(
    tests::Game& game, const WhileWaiting& whileWaiting = [] {});

/// Opens a bonus link and claims what it offers, if anything comes while the player waits for it.
void openBonusLink(
    tests::Game& game, const std::string& token, const WhileWaiting& whileWaiting = [] {});

/// Signs the guest in with Google. Whether the server binds the account or not, the result must be shown.
void signIn(tests::Game& game, const WhileWaiting& whileWaiting);

/// Deletes the account, after both questions. Either the game starts over for a new guest or it says that
/// it failed.
void deleteAccount(tests::Game& game, const WhileWaiting& whileWaiting);

/// The platform hands over a push token, which the game passes on to its server with the device's details.
void reportPushToken(tests::Game& game);

/// The platform hands over where the app was installed from, which the game passes on to its server.
void reportInstallReferrer(tests::Game& game);

/// Gives the game two stars and a comment, which go to the server; whatever it answers, the dialog thanks the
/// player and closes.
void rateTheGame(tests::Game& game, const WhileWaiting& whileWaiting);

/// Sends a report from the settings' contact form, with a picture attached. Once the form has sent it, it
/// closes; once it has failed, it stays open and takes touches, and the player closes it.
void sendFeedback(tests::Game& game, const WhileWaiting& whileWaiting);

/// The app leaves for a while and comes back, which sends what it has queued.
void leaveAndReturn(tests::Game& game);

}  // namespace soak
