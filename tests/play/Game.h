#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <ctime>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "tests/driver/Driver.h"

class GameData;
class GameScene;
class PuzzleData;
class TreasureWidget;

namespace tests {

using Seconds = std::chrono::duration<double>;

/// The first node of that class at or below `root`, parents before children; null when there is none.
template <class T>
T* findNode(engine::Node* root) {
    if (auto* node = dynamic_cast<T*>(root)) return node;
    for (engine::Node* child : root->children()) {
        if (T* found = findNode<T>(child)) return found;
    }
    return nullptr;
}

/// How large its letters are on the screen: the font size times the label's scale in the world.
inline float drawnSize(const engine::Label& label) {
    const float height = label.contentSize().height;
    return height > 0 ? label.fontSize() * label.worldBox().height / height : 0;
}

/// Marks places found, area by area, until the game has so many finds in all, and saves it. They count for
/// this game alone, and not for the gift box; the scene shows them once it is built again from its state.
void findAreaByArea(GameData& game, int total);

struct Wallet {
    int coins = 0;
    int hints = 0;

    bool operator==(const Wallet&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Wallet& wallet);

/// What is so before the game first launches. Whatever is left out is as for a new player.
struct GameStart {
    /// Near noon in the time zones where tests mostly run, so that no day ends by accident.
    static constexpr std::time_t kStartTime = 1'750'075'200;

    /// When the game first launches, in seconds since the epoch.
    std::time_t clock = kStartTime;
    std::optional<int> coins;
    std::optional<int> hints;
    /// Finds in today's first gift box.
    int giftBoxCount = 0;
    /// Driver commands, such as "java getIntConfig:ad_break_first 0". They run again at each restart.
    std::vector<std::string> commands;
    bool offline = false;
    /// What the local server publishes; when empty, the built content.
    std::string serverContent;
    /// Whether the home screen promotes the coin hunt and the daily task, once a day each. Without, they
    /// count as promoted until long after any test's clock.
    bool promotions = false;
    /// What the local server offers on the home screen, as `server::UpdateOffer` keeps it; null for nothing.
    nlohmann::json updateOffer;
    /// Whether the question after that offer hangs until `Game::releaseUpdateCheck`.
    bool holdUpdateCheck = false;
    std::string language = "en";
    engine::Size frame{750, 1334};
    /// Faults of the local server, by path pattern, from before the first launch on and again after each
    /// restart.
    std::vector<std::pair<std::string, server::Fault>> faults;
    /// The folder of a player who has played before, ending in "/"; when empty, a new one that goes with the
    /// game.
    std::string dataFolder;
    /// As for `DriverOptions`.
    bool repeatable = true;
};

/// The whole game in the hands of a player, for tests that read as what a player does and sees. There can be
/// one at a time, and meanwhile a test may also ask the game's own classes. What cannot be done throws, which
/// fails the test at that step.
///
/// `what` is a node's class, name or text, as for the driver's `find`.
class Game {
public:
    /// At the tutorial's first step.
    static Game freshInstall(const GameStart& start = {}) { return {start, Place::Tutorial}; }
    /// Ready to play, with nothing found and the tutorial behind.
    static Game inFirstPicture(const GameStart& start = {}) { return {start, Place::FirstPicture}; }
    /// On the home screen, likewise.
    static Game atHome(const GameStart& start = {}) { return {start, Place::Home}; }

    /// Ends the program and starts it again on the same files and the same day, up to its first screen.
    void restart();
    /// Whether the home screen promotes the coin hunt and the daily task, once a day each. Without, they
    /// count as promoted until long after any test's clock.
    bool promotions = false;
    /// What the local server offers on the home screen from now on, also after a restart.
    void setUpdateOffer(const nlohmann::json& offer);
    void releaseUpdateCheck();

    // ---- Doing

    /// Any command of the driver, and its answer.
    nlohmann::json run(const std::string& command);

    void wait(Seconds time);
    // These give up after a while that no animation takes.
    void waitFor(const std::string& what);
    void waitUntilGone(const std::string& what);
    /// Until this screen has come in and takes touches.
    void waitForScreen(const std::string& className);

    void tap(const std::string& what);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void turnWheel(engine::Vec2 pointer, float notches);
    void pressBack();

    /// Drags the picture, touching no item, until this one can be tapped, and gives the point for that.
    engine::Vec2 bringIntoReach(const TreasureWidget& item);
    /// Finds so many items by touches alone. The next step starts straight after the last tap.
    void findItems(int count = 1);
    /// A point of the picture with no item or button on it.
    engine::Vec2 emptySpot();
    /// Where the item is that the tutorial points at.
    engine::Vec2 tutorialItem() const;

    /// A short cut past the list: loads this picture of the catalogue, and waits until it can be played.
    void play(size_t pictureIndex, int round = 0);
    /// The same with a level that the caller has read in place of that picture's package. Its `puzzle` is set
    /// here.
    void play(size_t pictureIndex, PuzzleData& level);
    /// A short cut past the tapping: rebuilds the screen with so many finds in all, area by area. They count
    /// for this game alone, and not for the gift box.
    void skipToFinds(int total);

    // ---- Seeing

    /// Whether it is visible, though perhaps off screen or faded out.
    bool sees(const std::string& what);
    /// Leaves a picture of the screen, named so, in the folder that the variable TROVIX_SHOTS names; nothing
    /// when it is not set. So a test can be looked at as a player sees it.
    void shotIfAsked(const std::string& name);
    Wallet wallet() const;

    GameScene& scene() const;
    GameData& data() const;
    /// In this game.
    int finds() const;

    /// The names of the analytics events since the first launch, in order.
    std::vector<std::string> events();
    /// The parameters of each event of that name; null for one with none.
    std::vector<nlohmann::json> events(const std::string& name);
    /// All that has left the game since the first launch, as the driver's `calls` gives it.
    const std::vector<nlohmann::json>& calls();

    Driver& driver() { return *_driver; }
    /// Ends in "/".
    std::string dataFolder() const { return _options.dataFolder; }

private:
    enum class Place { Tutorial, FirstPicture, Home };

    Game(const GameStart& start, Place place);

    void makeDriver();
    void waitUntil(const std::string& goal, const std::function<bool()>& isReached);
    void waitForFirstScreen();
    void waitForStillPicture();
    void moveFinger(const std::string& command, engine::Vec2 point);
    bool reachesPicture(engine::Vec2 point) const;
    std::optional<engine::Vec2> pointOn(const TreasureWidget& item) const;

    desktop::TempFolder _folder;
    DriverOptions _options;
    std::vector<std::string> _startCommands;
    nlohmann::json _updateOffer;
    bool _holdUpdateCheck = false;
    std::vector<std::pair<std::string, server::Fault>> _faults;
    std::vector<nlohmann::json> _calls;
    std::optional<Driver> _driver;
};

}  // namespace tests
