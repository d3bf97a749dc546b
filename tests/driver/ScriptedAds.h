#pragma once

#include <chrono>
#include <optional>

#include "desktop/java/JavaStandIn.h"

namespace tests {

/// Ends the advertisements that the game asks the stand-in for, one at a time and each after a second.
class ScriptedAds {
public:
    enum class Ending { Watch, Skip, Fail, Silent };

    explicit ScriptedAds(desktop::JavaStandIn& standIn) : _standIn(standIn) {}

    /// For those that have not begun yet.
    void setEnding(Ending ending) { _ending = ending; }

    /// Ends the one that is due, and begins the next.
    void advance();

    /// Whether one keeps the game in the background.
    bool isOpen() const { return _current && _current->ending != Ending::Fail; }

private:
    struct Playing {
        desktop::Advertisement advertisement;
        Ending ending;
        std::chrono::steady_clock::time_point due;
    };

    void begin(desktop::Advertisement advertisement);
    void end();

    desktop::JavaStandIn& _standIn;
    Ending _ending = Ending::Watch;
    std::optional<Playing> _current;
};

}  // namespace tests
