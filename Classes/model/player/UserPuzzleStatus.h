#pragma once

#include "framework/util/Json.h"

/// How far the player is with one picture, as the cloud sync sends and receives it.
struct UserPuzzleStatus {
    int id = 0;
    /// How many of the three rounds are won.
    int lv = 0;
    /// Wins, in any round.
    int fin = 0;

    bool operator==(const UserPuzzleStatus&) const = default;
};

/// A field whose key is missing or unreadable stays as it is.
void from_json(const Json& json, UserPuzzleStatus& status);
void to_json(Json& json, const UserPuzzleStatus& status);
