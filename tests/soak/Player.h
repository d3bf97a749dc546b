#pragma once

// A rough player of the real game through trovix-drive: it taps what it sees, drags the picture, goes back
// and leaves the app, at random, and tells when a screen can be played.

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "tests/soak/DriveProcess.h"

namespace soak {

class Player {
public:
    Player(DriveProcess& drive, engine::Random& chance) : _drive(drive), _chance(chance) {}

    /// What a screen shows that can be touched.
    struct Seen {
        /// On screen, where a tap can find them.
        std::vector<nlohmann::json> items;
        std::vector<nlohmann::json> outOfReach;
        /// Of both, those that the picture still hides: a found one leaves it to fly to the list.
        std::vector<nlohmann::json> hidden;
        std::vector<nlohmann::json> buttons;
        /// The play buttons of the home screen's pictures, and the box of their list, which they may lie
        /// outside of.
        std::vector<nlohmann::json> pictures;
        nlohmann::json pictureList;
        /// Where the tutorial points.
        std::optional<std::pair<float, float>> arrow;
    };

    /// One touch, key or trip away, and then a short wait. False when the game did not answer by `deadline`.
    bool step(RealClock::time_point deadline);
    enum class Reached { Playable, Stuck, CutOff };
    /// Waits until a screen has come that takes touches: Stuck when none did within a while of the game's
    /// time, CutOff when the game did not answer by `deadline`. `afterWait` runs after each wait.
    Reached reachPlayable(RealClock::time_point deadline, const std::function<void()>& afterWait);
    /// Runs frames for so long of the game's time; false when it did not answer by `deadline`.
    bool wait(double seconds, RealClock::time_point deadline);

    /// The running scene, as the driver's `tree` gives it.
    std::optional<nlohmann::json> tree(RealClock::time_point deadline);
    struct Kind {
        std::string name;
        int found = 0;
        int total = 0;
    };
    /// Each kind of item of the picture last on screen that was not all found, as the list under it showed.
    const std::vector<Kind>& kinds() const { return _kinds; }
    /// The picture on screen when the game last showed its tree, such as "p1", and what its ring of
    /// progress showed; nothing off the picture.
    const std::optional<Kind>& progress() const { return _progress; }

    /// The scene's class when the game last showed its tree.
    const std::string& screen() const { return _screen; }
    /// Whether that tree showed a reward being paid: a dialog that pays one, or coins or hints in flight.
    bool showsReward() const { return _showsReward; }

    /// From now on most steps open the home screen's picture and claim the rewards offered, with an
    /// advertisement or without; the others tap at random as before, so that what stands in the way closes.
    void headForRewards() { _eager = true; }
    /// From now on each step where the picture hides an item goes for it: a tap on one that a tap reaches,
    /// or else a drag that brings one nearer. Elsewhere the steps are as before.
    void headForFinds() { _hunting = true; }

private:
    void readPicture(const nlohmann::json& scene);

    bool act(const Seen& seen, RealClock::time_point deadline);
    /// What a player who heads for rewards does first where the screen offers it: nothing where it does not.
    std::optional<bool> aim(const Seen& seen, RealClock::time_point deadline);
    /// What a player who heads for finds does where the picture hides an item: nothing where it hides none.
    std::optional<bool> hunt(const Seen& seen, RealClock::time_point deadline);
    const nlohmann::json& pick(const std::vector<nlohmann::json>& nodes);
    bool tap(const nlohmann::json& node, RealClock::time_point deadline);
    /// Somewhere at random.
    bool drag(RealClock::time_point deadline);
    /// So that the item comes nearer the middle.
    bool dragToward(const nlohmann::json& item, RealClock::time_point deadline);
    bool drag(float dx, float dy, RealClock::time_point deadline);
    bool run(const std::string& command, RealClock::time_point deadline);

    DriveProcess& _drive;
    engine::Random& _chance;
    std::string _screen;
    bool _showsReward = false;
    bool _eager = false;
    bool _hunting = false;
    std::vector<Kind> _kinds;
    std::optional<Kind> _progress;
};

}  // namespace soak
