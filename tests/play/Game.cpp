/*
 * Runs a whole game for a test and gives it short commands for starting, waiting, touching,
 * finding items and looking at the result. Most actions become text commands to the driver through
 * run, which turns a refused command into an exception, so a test stops at the step that failed.
 * Waiting polls a condition in small steps of game time up to a limit. Finding an item combines
 * these parts: the picture is dragged or zoomed until a free point of the item is in reach, which
 * is then tapped. Start options are kept as members so that a restart can build a new driver from
 * them.
 */
#include "tests/play/Game.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "Classes/game/GameLoader.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/picture/PictureWidget.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/model/levels/PuzzleData.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "server/LocalServer.h"
#include "tests/driver/SceneReport.h"

namespace tests {

using namespace std::chrono_literals;
using engine::Director;
using engine::Vec2;
using nlohmann::json;
using qelvar::formatText;

namespace {

constexpr Seconds kGlance = 0.1s;
// Counted in the time asked of wait, not on a real clock; at 0.1 seconds a step this is about 200
// checks.
constexpr Seconds kPatience = 20s;

constexpr int kTutorialItemId = 54;

// Bounds the search, so an item that cannot be reached ends in an exception, not in an endless
// loop.
constexpr int kMostDrags = 40;
/// From the middle of the screen, such a drag stays on it.
constexpr float kLongestDrag = 300;
// Holding and releasing must name the same path, or the held reply would stay held.
constexpr char kUpdateCheckPath[] = "/api/checkUpdate";

// A call without a "java" key yields the empty default and so counts as no event.
bool isEvent(const json& call) {
    return call.value("java", "") == "onFirebaseEvent";
}

void storeStart(const GameStart& start) {
    if (!start.promotions) {
        for (const char* key : {Settings::kEventTaskLastPromotedTime, Settings::kDailyTaskLastPromotedTime}) {
            // Dates the last promotion at the driver's latest clock, so that at the game's own
            // time neither task is due for one.
            Settings::setTime(key, Driver::kLatestClock);
        }
    }
    UserData& player = UserData::shared();
    // An unset amount leaves the player's stored value alone, whereas a set 0 is written.
    if (start.coins) player.setCoin(*start.coins);
    if (start.hints) player.setHint(*start.hints);
    if (start.giftBoxCount > 0) {
        player.setGameGiftBoxStartTime(start.clock);
        player.setGameGiftBoxArrived(start.giftBoxCount);
    }
}

// All three must hold before a test acts: during a change of scenes a lookup or tap could meet the
// scene that is leaving, and with input disabled a tap would be lost.
bool isSettled() {
    const Director& director = Director::shared();
    return director.runningScene() == director.activeScene() && !director.isSceneChangePending() &&
           engine::Input::shared().isEnabled();
}

}  // namespace

// Lets a failed comparison print the amounts, for example "120 coins and 3 hints".
std::ostream& operator<<(std::ostream& out, const Wallet& wallet) {
    return out << wallet.coins << " coins and " << wallet.hints << " hints";
}

// ---- Starting

Game::Game(const GameStart& start, Place place)
    : _options{.dataFolder = start.dataFolder.empty() ? _folder.path() : start.dataFolder,
               .offline = start.offline,
               .serverContent =
                   start.serverContent.empty() ? desktop::serverContentFolder() : start.serverContent,
               .frame = start.frame,
               .clock = start.clock,
               .language = start.language,
               .repeatable = start.repeatable},
      _startCommands(start.commands),
      _updateOffer(start.updateOffer),
      _holdUpdateCheck(start.holdUpdateCheck),
      _faults(start.faults) {
    // The driver comes first, then the stored values, and only then does time run. Start commands
    // are part of makeDriver and so run before the values are stored.
    makeDriver();
    storeStart(start);
    // The tutorial start leaves both flags alone, the home start sets both, and any other start
    // marks just the tutorial as shown.
    if (place != Place::Tutorial) Settings::set(Settings::kTutorialShown, true);
    if (place == Place::Home) Settings::set(Settings::kFirstUse, false);
    waitForFirstScreen();
}

void Game::restart() {
    // Collects the calls recorded so far, which would go with the old driver.
    calls();
    // The new run goes on from the time reached, not from the original start. storeStart is not
    // repeated, so progress comes from the same data folder.
    _options.clock = engine::Clock::shared().now();
    _driver.reset();
    makeDriver();
    waitForFirstScreen();
}

void Game::setUpdateOffer(const json& offer) {
    // Kept even when there is no local server, and handed to the next server after a restart.
    _updateOffer = offer;
    if (server::LocalServer* server = _driver->localServer()) server->setUpdateOffer(offer);
}

void Game::releaseUpdateCheck() {
    // Without clearing the flag, a restart would hold the check again.
    _holdUpdateCheck = false;
    if (server::LocalServer* server = _driver->localServer()) server->release(kUpdateCheckPath);
}

void Game::makeDriver() {
    _driver.emplace(_options);
    // The server gets its offer and faults before the start commands and the first wait. A restart
    // applies them all afresh, so a fault limited to some number of times starts its count again.
    if (server::LocalServer* server = _driver->localServer()) {
        server->setUpdateOffer(_updateOffer);
        if (_holdUpdateCheck) server->addFault(kUpdateCheckPath, {.held = true});
        for (const auto& [pattern, fault] : _faults) server->addFault(pattern, fault);
    }
    for (const std::string& command : _startCommands) run(command);
}

void Game::waitForFirstScreen() {
    // Gives the game a moment to put up its first scene before the condition is tested.
    wait(kGlance);
    waitUntil("the first screen", [this] { return isSettled() && !sees("SplashScene"); });
    if (GameScene::getCurrent()) waitForStillPicture();
}

// ---- Waiting

json Game::run(const std::string& command) {
    json answer = _driver->run(command);
    // A missing "ok" also differs from true and counts as a failure. The message names the
    // command, so the failing step can be told from the exception.
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.value("error", ""));
    return answer;
}

void Game::wait(Seconds time) {
    run(formatText("wait %f", time.count()));
}

void Game::waitUntil(const std::string& goal, const std::function<bool()>& isReached) {
    // The condition is tested before the first wait, so a goal already reached costs no game time.
    for (Seconds waited{}; !isReached(); waited += kGlance) {
        if (waited > kPatience) throw std::runtime_error("waited in vain for " + goal);
        wait(kGlance);
    }
}

void Game::waitFor(const std::string& what) {
    waitUntil(what, [&] { return sees(what); });
}

void Game::waitUntilGone(const std::string& what) {
    // Also returns at once for something that was never there; wait for it to appear first if that
    // matters.
    waitUntil("the end of " + what, [&] { return !sees(what); });
}

void Game::waitForScreen(const std::string& className) {
    // The class name must match in full, and the scene must be settled, so a scene still moving in
    // does not count.
    waitUntil(className, [&] { return isSettled() && describeNode(runningScene())["class"] == className; });
}

void Game::waitForStillPicture() {
    // Camera moves run as actions on the content node, and points worked out during one would be
    // outdated by the time of the tap. Throws if no picture is being played.
    waitUntil("the camera", [this] { return scene().getPicture()->getContentNode()->actionCount() == 0; });
}

// ---- Touches and keys

void Game::tap(const std::string& what) {
    run("tap " + what);
}

void Game::tap(Vec2 point) {
    run(formatText("tap %f %f", point.x, point.y));
}

void Game::moveFinger(const std::string& command, Vec2 point) {
    run(formatText("%s 0 %f %f", command, point.x, point.y));
}

void Game::drag(Vec2 from, Vec2 to) {
    moveFinger("down", from);
    // The stop halfway makes the drag two movements, not a single jump.
    moveFinger("move", (from + to) / 2.0f);
    moveFinger("move", to);
    run("up 0");
}

void Game::turnWheel(Vec2 pointer, float notches) {
    // Goes straight to the engine's input and not through run, so there is no answer to check.
    engine::Input::shared().wheel(pointer, notches);
}

void Game::pressBack() {
    run("key back");
}

// ---- Finding

bool Game::reachesPicture(Vec2 point) const {
    // Tests the boxes of the HUD's direct children, so the empty corner of a round button blocks a
    // point too, and so does a hidden child.
    const auto covers = [point](const engine::Node* button) { return button->worldBox().contains(point); };
    return scene().getContentBounds().contains(point) &&
           std::ranges::none_of(qelvar::findChildById(&scene(), "hud")->children(), covers);
}

Vec2 Game::emptySpot() {
    const Vec2 middle = scene().getContentBounds().center();
    // Steps by 10 away from the middle on both sides, the second side slightly slanted: at offset
    // 50 it tries (0, 50) and (-10, -50) from the middle. A drag that starts on an item could be
    // taken for a touch of it.
    for (float offset = 0; offset < kLongestDrag; offset += 10) {
        for (const Vec2& point : {middle + Vec2{0, offset}, middle - Vec2{offset / 5, offset}}) {
            if (reachesPicture(point) && !scene().getPicture()->findObjectAt(point)) return point;
        }
    }
    throw std::runtime_error("items cover the middle of the screen");
}

Vec2 Game::tutorialItem() const {
    // Gives the item's origin without checking that it can be touched, and needs the picture that
    // holds this item.
    return scene().getPicture()->findObjectById(kTutorialItemId)->toWorld({0, 0});
}

std::optional<Vec2> Game::pointOn(const TreasureWidget& item) const {
    // Shares of the item's size from its origin: the middle first, then four points near the
    // corners. For a 100 by 50 item the last one is (40, 20). The item found at the point must be
    // this one, as another may lie on top.
    for (const Vec2& share : {Vec2{0, 0}, {-0.4f, -0.4f}, {0.4f, -0.4f}, {-0.4f, 0.4f}, {0.4f, 0.4f}}) {
        const Vec2 point = item.toWorld(share * item.contentSize().toVec2());
        if (reachesPicture(point) && scene().getPicture()->findObjectAt(point) == &item) return point;
    }
    return std::nullopt;
}

Vec2 Game::bringIntoReach(const TreasureWidget& item) {
    waitForStillPicture();
    for (int drags = 0; drags < kMostDrags; ++drags) {
        if (const auto point = pointOn(item)) return *point;
        // Remembered to tell afterwards whether the drag moved the picture at all.
        const Vec2 before = item.toWorld({0, 0});
        const Vec2 way = scene().getContentBounds().center() - before;
        // Looked up anew for each drag, since the last one moved the items.
        const Vec2 from = emptySpot();
        // Each axis is limited by itself: a way of (500, -120) becomes a drag of (300, -120), and
        // the next round covers the rest.
        drag(from, from + glm::clamp(way, -kLongestDrag, kLongestDrag));
        // In a corner of the picture only zooming brings an item out from under a button.
        if (glm::distance(before, item.toWorld({0, 0})) < 1) turnWheel(from, 2);
    }
    throw std::runtime_error(formatText("%s (place %d) is out of reach", item.name(), item.getPlace().id));
}

void Game::findItems(int count) {
    for (int i = 0; i < count; ++i) {
        // Fetched again in each round, because a find changes the list.
        const auto& items = scene().getPicture()->getTreasures();
        if (items.empty()) throw std::runtime_error("the picture has no item to find");
        const int before = finds();
        tap(bringIntoReach(*items.front()));
        // The count must rise by exactly one as soon as the tap returns; this catches a tap that
        // missed and one that found more.
        if (finds() != before + 1) throw std::runtime_error("a tap on an item found nothing");
    }
}

void Game::play(size_t pictureIndex, int round) {
    // An index beyond the store's pictures throws through at().
    qelvar::show<GameLoader>(PuzzleStore::shared().getPuzzles().at(pictureIndex), round);
    waitForScreen("GameScene");
    waitForStillPicture();
}

void Game::play(size_t pictureIndex, PuzzleData& level) {
    // The level stays the caller's, and its address goes to the loader, so it must outlive its use
    // there.
    level.puzzle = PuzzleStore::shared().getPuzzles().at(pictureIndex);
    // As the store does before it reports a picture as loaded.
    const auto loaded = std::make_shared<std::optional<bool>>();
    // The callback shares ownership of the result, so it can still write if it comes after the
    // wait has given up. Empty means no answer yet, false a failed load.
    level.loadTextures([loaded](bool ok) { *loaded = ok; });
    waitUntil("the level's textures", [&loaded] { return loaded->has_value(); });
    if (!**loaded) throw std::runtime_error("the level's textures do not load");
    qelvar::show<GameLoader>(level.puzzle.get(), 0)
        ->onPuzzleLoaded(PuzzleLoadResult::Downloaded, level.getId(), &level);
    waitForScreen("GameScene");
    waitForStillPicture();
}

void findAreaByArea(GameData& game, int total) {
    struct Spot {
        const TreasureData* kind;
        // Position among the places of its own kind, starting at 0 for each; setFound needs it
        // together with the kind.
        int index;
        int area;
    };
    std::vector<Spot> spots;
    for (const TreasureData* kind : game.getTreasures()) {
        for (int index = 0; const TreasureItemData& place : kind->places)
            spots.push_back({kind, index++, place.group});
    }
    // Being stable, the sort keeps the game's order within an area, so the same total gives the
    // same finds. For areas 1, 0, 1, 0 and a total of 3 from none, both places in area 0 are
    // marked and then the first in area 1.
    std::ranges::stable_sort(spots, {}, &Spot::area);
    for (const Spot& spot : spots) {
        // Nothing is marked once the total is reached, and a total beyond the number of places
        // marks them all.
        if (game.getTotalFoundCount() < total) game.setFound(spot.kind, spot.index);
    }
    game.save();
}

void Game::skipToFinds(int total) {
    findAreaByArea(data(), total);

    qelvar::SceneState* state = scene().getState();
    // Set before restore(), which builds the new scene from these values. References to the old
    // scene, its picture or its items must not be used after the replacement.
    state->values()["restart"] = true;
    Director::shared().replaceScene(state->restore());
    wait(kGlance);
}

// ---- Seeing

void Game::shotIfAsked(const std::string& name) {
    // Does nothing unless the variable is set. With /tmp/shots and the name "home" the picture
    // goes to /tmp/shots/home.png.
    if (const char* folder = std::getenv("TROVIX_SHOTS"))
        run("shot " + std::string(folder) + "/" + name + ".png");
}

bool Game::sees(const std::string& what) {
    return !findNodes(runningScene(), what).empty();
}

Wallet Game::wallet() const {
    return {.coins = UserData::shared().getCoin(), .hints = UserData::shared().getHint()};
}

GameScene& Game::scene() const {
    GameScene* scene = GameScene::getCurrent();
    // Throwing here spares the helpers that go through scene() a null check and gives the test a
    // readable reason.
    if (!scene) throw std::runtime_error("no picture is being played");
    return *scene;
}

GameData& Game::data() const {
    return *scene().getGameData();
}

int Game::finds() const {
    return data().getTotalFoundCount();
}

const std::vector<json>& Game::calls() {
    const json answer = run("calls");
    // Adds the new answer to what was collected before, so the list spans restarts. The result
    // refers to the member, and a later call may invalidate iterators into it.
    _calls.insert(_calls.end(), answer["calls"].begin(), answer["calls"].end());
    return _calls;
}

std::vector<std::string> Game::events() {
    std::vector<std::string> names;
    for (const json& call : calls()) {
        if (isEvent(call)) names.push_back(call["args"][0]);
    }
    return names;
}

std::vector<json> Game::events(const std::string& name) {
    std::vector<json> parameters;
    for (const json& call : calls()) {
        if (!isEvent(call) || call["args"][0] != name) continue;
        const json& arguments = call["args"];
        // Parameters arrive as JSON text in the second argument, so "{"stars":5}" becomes an
        // object. An event without them adds a null, which keeps the number of entries equal to
        // the number of events.
        parameters.push_back(arguments.size() > 1 ? json::parse(arguments[1].get<std::string>()) : json());
    }
    return parameters;
}

}  // namespace tests
