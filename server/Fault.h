#pragma once

#include <limits>
#include <optional>
#include <string>

namespace server {

enum class Damage {
    None,
    /// The body keeps its length, but every bit of its second half is flipped.
    Garbled,
    /// The connection ends after half of the body.
    Cut,
};

/// How a test wants requests to go wrong. With a status or a body, the server does not act on the request.
struct Fault {
    std::optional<int> status;
    std::optional<std::string> body;
    Damage damage = Damage::None;
    /// The request hangs until `LocalServer::release`, and only then is it looked at.
    bool held = false;
    /// How many requests it strikes.
    int times = std::numeric_limits<int>::max();
};

}  // namespace server
