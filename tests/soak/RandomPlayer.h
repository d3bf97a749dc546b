#pragma once

// A player who does whatever comes to hand on the real game: taps buttons, lists and hidden items, drags,
// pinches, goes back, leaves and returns, lets advertisements end every way and jumps the clock. Every
// choice comes from its seed and the driver's, so that one seed plays the same game again.

#include <nlohmann/json_fwd.hpp>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "desktop/host/TempFolder.h"
#include "engine/core/Geometry.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "tests/driver/Driver.h"

namespace soak {

class RandomPlayer {
public:
    /// Launches the game on a new data folder, as a player at a start of the seed's choosing.
    explicit RandomPlayer(uint32_t seed);
    ~RandomPlayer();

    RandomPlayer(const RandomPlayer&) = delete;
    RandomPlayer& operator=(const RandomPlayer&) = delete;

    /// One event of the player's choosing, with the frames that it takes.
    void play();

    /// Leaves wherever the player is by back keys and close buttons, as a lost player would, and tells
    /// whether the home screen came within a bounded number of steps.
    bool findWayHome();

    /// The player's latest commands, oldest first, for a report.
    const std::deque<std::string>& lastCommands() const { return _lastCommands; }
    /// The screens and dialogs that the player has seen, by class.
    const std::vector<std::string>& placesSeen() const { return _placesSeen; }
    int events() const { return _events; }
    /// The most items found in one game, which tells how near the player came to a win.
    int mostFinds() const { return _mostFinds; }
    /// The running screen and the buttons on it, for a report.
    std::string describePlace() const;

    /// Prints the latest commands of whichever player is playing, for a report that ends the process.
    static void printLastCommandsOfCurrent();

private:
    /// Something on screen that takes a tap.
    struct Target {
        const engine::Node* node;
        engine::Vec2 point;
        /// The share of the player's taps that it draws.
        int weight;
    };

    void launch();
    void restart();
    void prepareStart();

    /// The driver's answer; an answer that the game has ended itself starts it again, as a player would.
    nlohmann::json run(const std::string& command);
    void wait(float seconds);
    /// A pause in which animations end. Its frames are mostly as long as a busy phone's, which ends them in
    /// a fraction of the frames.
    void pause(float seconds);
    /// Keeps a step for the report.
    void note(const std::string& step);

    void tapSomething();
    void tapAnywhere();
    void tapTwoAtOnce();
    void drag();
    void pinch();
    void moveFinger(int finger, engine::Vec2 point);
    void lift(int finger);
    void pressBack();
    void leaveAndReturn();
    void chooseAdEnding();
    void endSilentAd();
    void jumpClock();
    void typeText();
    void skipAhead();

    std::vector<Target> targets();
    bool isAtHome() const;
    bool tapCloseButton();
    void notePlace();

    engine::Random _chance;
    desktop::TempFolder _folder;
    tests::DriverOptions _options;
    std::optional<tests::Driver> _driver;
    bool _silentAds = false;
    /// Stays in a picture and looks for its items, rather than roaming.
    bool _diligent = false;
    bool _skippedAhead = false;
    int _events = 0;
    int _mostFinds = 0;
    std::deque<std::string> _lastCommands;
    std::vector<std::string> _placesSeen;
};

}  // namespace soak
