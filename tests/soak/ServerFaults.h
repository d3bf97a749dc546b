#pragma once

// The ways in which the game's server answers badly, and the paths of it that the game asks (docs/server.md).

#include <vector>

#include "engine/core/Random.h"
#include "server/Fault.h"

namespace soak {

enum class BadAnswer {
    Forbidden,
    ServerError,
    /// Bytes of no format, with 200.
    Garbage,
    /// JSON of the path's own shape whose values have the wrong kinds, or are out of any range.
    Mistyped,
    /// JSON of another shape altogether.
    OtherShape,
    /// The real answer, with its second half's bits flipped.
    Garbled,
    /// The real answer, ending halfway.
    Cut,
    /// Held, and let go after a while.
    Late,
    /// Held until the game has ended.
    Never,
};

inline constexpr BadAnswer kBadAnswers[] = {
    BadAnswer::Forbidden, BadAnswer::ServerError, BadAnswer::Garbage,
    BadAnswer::Mistyped,  BadAnswer::OtherShape,  BadAnswer::Garbled,
    BadAnswer::Cut,       BadAnswer::Late,        BadAnswer::Never,
};

const char* nameOf(BadAnswer answer);

/// What a round does, past playing on, to make the game ask a path that play alone does not.
enum class ExtraStep {
    None,
    SignIn,
    DeleteAccount,
    PushToken,
    InstallReferrer,
    RateTheGame,
    SendFeedback,
    /// Plays the picture that the server has a newer build of.
    PlayUpdated,
    CoinHunt,
};

struct ServerPath {
    /// As `server::LocalServer` matches them.
    const char* pattern;
    /// A reply of its shape with values of the wrong kinds.
    const char* mistyped;
    /// Asked only by a game that has no account yet.
    bool beforeAccount = false;
    ExtraStep step = ExtraStep::None;
    /// Of files that a player's caches already hold, as after a clean-up of the device, which these rounds
    /// begin with.
    bool download = false;
    /// A path whose answers come garbled in these rounds, for a path that the game asks only once what it
    /// got from that one has failed.
    const char* fallsBackFrom = nullptr;
};

const std::vector<ServerPath>& serverPaths();

server::Fault faultOf(const ServerPath& path, BadAnswer answer, engine::Random& random);

}  // namespace soak
