#include "tests/soak/RandomPlayer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <stdexcept>

#include "Classes/game/GameScene.h"
#include "Classes/game/picture/PictureWidget.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/menus/LanguageItem.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/dialogs/LoadingLayer.h"
#include "framework/scenes/SceneState.h"
#include "framework/text/Format.h"
#include "server/LocalServer.h"
#include "tests/driver/SceneReport.h"
#include "tests/play/Game.h"

namespace soak {

using engine::Vec2;
using nlohmann::json;
using qelvar::formatText;

namespace {

/// Near noon in most time zones, so that the first day does not end by accident.
constexpr std::time_t kStartTime = 1'750'075'200;
/// The rounds start on days spread over some years, so that calendars and events differ.
constexpr int kStartDays = 1500;
constexpr int kDay = 24 * 60 * 60;

constexpr float kWidth = 750;
constexpr float kHeight = 1334;
constexpr float kFrame = 1.0f / 60;
/// Enough for most animations to end.
constexpr float kLongestWait = 1.5f;
/// One pause in so many has frames of 1/60 s.
constexpr int kSmoothPauseOdds = 10;

/// Kept for a report.
constexpr size_t kCommandsKept = 40;

constexpr int kMostCoins = 20000;
constexpr int kMostHints = 30;

// What a tap draws: a hidden item counts for more than a button, so that pictures get won.
constexpr int kButtonWeight = 10;
constexpr int kItemWeight = 40;
constexpr int kDiligentItemWeight = 200;
/// A diligent player's first picture starts with all but so many items found, so that rounds reach a win.
constexpr int kMostItemsLeft = 4;
/// What a diligent player gives the buttons that leave a picture.
constexpr int kDiligentWayOutWeight = 1;
/// The settings are one button among many, and the way to the languages.
constexpr int kSettingsWeight = 20;
constexpr int kLanguageWeight = 20;
/// Where the picture shows between the bars of a game, in which items can be tapped.
constexpr float kPictureBottom = 260;
constexpr float kPictureTop = 1200;

constexpr std::array kAdEndings{"watch", "skip", "fail", "silent"};
/// What the advertising side may say of an advertisement that it has been silent about.
const std::array<std::vector<const char*>, 6> kSilentAdEnds{{
    {"AdProvider_onRewardAdShowing", "AdProvider_onRewardAdCompleted", "AdProvider_onRewardAdClosed"},
    {"AdProvider_onRewardAdShowing", "AdProvider_onRewardAdClosed"},
    {"AdProvider_onRewardAdClosed"},
    {"AdProvider_onRewardAdFailed"},
    {"AdProvider_onInterstitialShowing", "AdProvider_onInterstitialClosed"},
    {"OpenAd_onOpenAdShowing", "OpenAd_onOpenAdClosed"},
}};
constexpr std::array kTexts{"hello",      "Grüße aus Köln", "...",
                            "1234567890", "<b>&amp;</b>",   "日本語のテキスト"};

RandomPlayer* current = nullptr;

bool isOnScreen(Vec2 point) {
    return point.x >= 0 && point.x <= kWidth && point.y >= 0 && point.y <= kHeight;
}

bool isAdPending() {
    return engine::Engine::shared().isInBackground() ||
           !tests::findNodes(tests::runningScene(), "qelvar::exp::LoadingLayer").empty();
}

}  // namespace

RandomPlayer::RandomPlayer(uint32_t seed)
    : _chance(seed),
      _options{.dataFolder = _folder.path(),
               .clock = kStartTime + _chance.integer(0, kStartDays) * kDay + _chance.integer(0, kDay),
               .seed = seed} {
    current = this;
    launch();
    prepareStart();
    wait(1);
}

RandomPlayer::~RandomPlayer() {
    if (current == this) current = nullptr;
}

void RandomPlayer::printLastCommandsOfCurrent() {
    if (!current) return;
    std::fprintf(stderr, "the player's last commands, after %d events:\n", current->_events);
    for (const std::string& command : current->_lastCommands) std::fprintf(stderr, "  %s\n", command.c_str());
}

// ---- Starting

namespace {

/// The offer that the local server makes to a player whom a round asks to update.
json updateOffer() {
    std::ifstream file(UPDATE_OFFER);
    return json::parse(file);
}

}  // namespace

void RandomPlayer::launch() {
    _driver.emplace(_options);
    if (_chance.integer(0, 2) == 0) {
        if (server::LocalServer* server = _driver->localServer()) server->setUpdateOffer(updateOffer());
    }
    if (_chance.integer(0, 1)) run("java isAdReady true");
    if (_chance.integer(0, 3) == 0) run("java getBannerHeight 100");
    chooseAdEnding();
}

/// A new player, one past the tutorial, or one well on with coins to spend.
void RandomPlayer::prepareStart() {
    _diligent = _chance.integer(0, 1);
    const int start = _chance.integer(0, 2);
    if (start == 0) return;
    Settings::set(Settings::kTutorialShown, true);
    Settings::set(Settings::kFirstUse, false);
    if (start == 1) return;
    const int pictures = static_cast<int>(PuzzleStore::shared().getPuzzles().size());
    UserData::shared().setPuzzleIndex(_chance.integer(1, std::max(1, pictures - 1)));
    UserData::shared().setCoin(_chance.integer(0, kMostCoins));
    UserData::shared().setHint(_chance.integer(0, kMostHints));
}

/// As when the game ends itself or is swiped away: the same files, and the clock goes on.
void RandomPlayer::restart() {
    _options.clock = engine::Clock::shared().now();
    _driver.reset();
    launch();
    wait(1);
}

// ---- Doing

json RandomPlayer::run(const std::string& command) {
    note(command);
    json answer = _driver->run(command);
    if (answer.value("quit", false)) {
        restart();
        return json::object();
    }
    if (answer["ok"] != true) throw std::runtime_error(command + ": " + answer.value("error", ""));
    return answer;
}

void RandomPlayer::note(const std::string& step) {
    if (_lastCommands.size() >= kCommandsKept) _lastCommands.pop_front();
    _lastCommands.push_back(formatText("%d: %s", _events, step));
}

void RandomPlayer::wait(float seconds) {
    run(formatText("wait %.3f", seconds));
}

void RandomPlayer::pause(float seconds) {
    if (_chance.integer(0, kSmoothPauseOdds - 1) == 0) return wait(seconds);
    run(formatText("wait %.3f %.3f", seconds, tests::Driver::kLongestFrame));
}

void RandomPlayer::play() {
    ++_events;
    const bool typing = engine::Input::shared().textFocus() != nullptr;
    const bool adPending = _silentAds && isAdPending();
    // Out of a thousand; a diligent player seldom goes back, and wins pictures.
    const std::array<int, 13> weights{
        450, 120, 40, 120, _diligent ? 5 : 60, 40, 20, 20, adPending ? 80 : 0, 20, typing ? 50 : 0, 3, 20,
    };
    int pick = _chance.integer(0, std::accumulate(weights.begin(), weights.end(), 0) - 1);
    size_t kind = 0;
    while (pick >= weights[kind]) pick -= weights[kind++];
    switch (kind) {
        case 0: tapSomething(); break;
        case 1: drag(); break;
        case 2: pinch(); break;
        case 3: pause(_chance.real(kFrame, kLongestWait)); break;
        case 4: pressBack(); break;
        case 5: tapAnywhere(); break;
        case 6: leaveAndReturn(); break;
        case 7: chooseAdEnding(); break;
        case 8: endSilentAd(); break;
        case 9: jumpClock(); break;
        case 10: typeText(); break;
        case 11: restart(); break;
        default: tapTwoAtOnce(); break;
    }
    if (_diligent && !_skippedAhead) skipAhead();
    notePlace();
}

/// Finds all but a few items of the picture being played, area by area, and has the scene built again from
/// its saved state, as a player who comes back to a picture nearly won.
void RandomPlayer::skipAhead() {
    GameScene* game = GameScene::getCurrent();
    const engine::Director& director = engine::Director::shared();
    if (!game || !game->getGameData() || director.runningScene() != game || director.isSceneChangePending())
        return;
    _skippedAhead = true;
    GameData& data = *game->getGameData();
    tests::findAreaByArea(data, data.getTreasureTotalCount() - _chance.integer(1, kMostItemsLeft));
    qelvar::SceneState* state = game->getState();
    state->values()["restart"] = true;
    engine::Director::shared().replaceScene(state->restore());
    note(formatText("(all but %d items found)", data.getTreasureTotalCount() - data.getTotalFoundCount()));
    wait(kFrame);
}

void RandomPlayer::tapSomething() {
    const std::vector<Target> choices = targets();
    if (choices.empty()) return tapAnywhere();
    const int total = std::accumulate(choices.begin(), choices.end(), 0,
                                      [](int sum, const Target& target) { return sum + target.weight; });
    int pick = _chance.integer(0, total - 1);
    size_t index = 0;
    while (pick >= choices[index].weight) pick -= choices[index++].weight;
    run(formatText("tap %.1f %.1f", choices[index].point.x, choices[index].point.y));
}

/// Two fingers on two things, lifted one after the other, as when a hasty player hits two buttons.
void RandomPlayer::tapTwoAtOnce() {
    const std::vector<Target> choices = targets();
    if (choices.size() < 2) return tapAnywhere();
    const Vec2 first = choices[_chance.integer(0, choices.size() - 1)].point;
    const Vec2 second = choices[_chance.integer(0, choices.size() - 1)].point;
    run(formatText("down 0 %.1f %.1f", first.x, first.y));
    if (_chance.integer(0, 1)) wait(kFrame);
    run(formatText("down 1 %.1f %.1f", second.x, second.y));
    wait(kFrame);
    const int lifted = _chance.integer(0, 1);
    lift(lifted);
    if (_chance.integer(0, 1)) wait(kFrame);
    lift(1 - lifted);
    wait(kFrame);
}

void RandomPlayer::tapAnywhere() {
    run(formatText("tap %.1f %.1f", _chance.real(0, kWidth), _chance.real(0, kHeight)));
}

void RandomPlayer::drag() {
    Vec2 point{_chance.real(0, kWidth), _chance.real(0, kHeight)};
    run(formatText("down 0 %.1f %.1f", point.x, point.y));
    const Vec2 way{_chance.real(-400, 400), _chance.real(-400, 400)};
    const int steps = _chance.integer(1, 8);
    for (int step = 0; step < steps; ++step) {
        point += way / static_cast<float>(steps);
        moveFinger(0, point);
        if (_chance.integer(0, 1)) wait(kFrame);
    }
    lift(0);
    if (_chance.integer(0, 1)) wait(kFrame);
}

void RandomPlayer::pinch() {
    const Vec2 middle{_chance.real(100, kWidth - 100), _chance.real(300, kHeight - 300)};
    Vec2 half{_chance.real(20, 200), _chance.real(-100, 100)};
    run(formatText("down 0 %.1f %.1f", middle.x + half.x, middle.y + half.y));
    run(formatText("down 1 %.1f %.1f", middle.x - half.x, middle.y - half.y));
    const float spread = _chance.real(0.3f, 2.5f);
    const int steps = _chance.integer(1, 6);
    const Vec2 step = half * (spread - 1) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        half += step;
        moveFinger(0, middle + half);
        moveFinger(1, middle - half);
        wait(kFrame);
    }
    const int first = _chance.integer(0, 1);
    lift(first);
    wait(kFrame);
    lift(1 - first);
    wait(kFrame);
}

// A restart on the way lifts every finger.
void RandomPlayer::moveFinger(int finger, Vec2 point) {
    if (engine::Input::shared().isFingerDown(finger))
        run(formatText("move %d %.1f %.1f", finger, point.x, point.y));
}

void RandomPlayer::lift(int finger) {
    if (engine::Input::shared().isFingerDown(finger)) run(formatText("up %d", finger));
}

void RandomPlayer::pressBack() {
    run("key back");
    if (_chance.integer(0, 1)) wait(kFrame);
}

void RandomPlayer::leaveAndReturn() {
    run("background");
    if (_chance.integer(0, 1)) wait(_chance.real(kFrame, 2));
    if (_chance.integer(0, 3) == 0) run(formatText("skip %d", _chance.integer(1, 2 * kDay)));
    run("foreground");
    wait(kFrame);
}

void RandomPlayer::chooseAdEnding() {
    const char* ending = kAdEndings[_chance.integer(0, kAdEndings.size() - 1)];
    run(std::string("ads ") + ending);
    _silentAds = std::string(ending) == "silent";
}

void RandomPlayer::endSilentAd() {
    for (const char* call : kSilentAdEnds[_chance.integer(0, kSilentAdEnds.size() - 1)]) {
        run(formatText("native %s []", call));
        if (_chance.integer(0, 1)) wait(kFrame);
    }
}

void RandomPlayer::jumpClock() {
    static constexpr std::array<int, 5> kSpans{5, 60, 60 * 60, kDay, 7 * kDay};
    run(formatText("skip %d", _chance.integer(1, kSpans[_chance.integer(0, kSpans.size() - 1)])));
    wait(kFrame);
}

void RandomPlayer::typeText() {
    run(std::string("type ") + kTexts[_chance.integer(0, kTexts.size() - 1)]);
}

// ---- Seeing

namespace {

/// Whatever takes a tap, from the topmost dialog up: a dialog hides from touches all that is drawn before it.
void collectTargets(const engine::Node& node, std::vector<const engine::Node*>& found) {
    if (!node.isVisible()) return;
    if (dynamic_cast<const qelvar::DialogBase*>(&node) ||
        dynamic_cast<const qelvar::exp::LoadingLayer*>(&node))
        found.clear();
    // A clear backdrop may carry a panel that is seen.
    const auto* widget = dynamic_cast<const engine::Widget*>(&node);
    const bool takesTaps = widget && widget->isTouchEnabled() && widget->isEnabled() &&
                           node.displayedOpacity() > 0 && !dynamic_cast<const engine::ScrollView*>(&node);
    if (takesTaps || dynamic_cast<const TreasureWidget*>(&node)) found.push_back(&node);
    for (const auto& child : node.children()) collectTargets(*child, found);
}

}  // namespace

/// Those of the open areas: the others lie under clouds.
std::vector<const TreasureWidget*> findableItems() {
    const GameScene* game = GameScene::getCurrent();
    if (!game || !game->getPicture()) return {};
    const auto& items = game->getPicture()->getTreasures();
    return {items.begin(), items.end()};
}

bool isWayOutOfGame(const engine::Node& node) {
    return node.name() == "btn_home" || node.name() == "btn_setting";
}

std::vector<RandomPlayer::Target> RandomPlayer::targets() {
    std::vector<const engine::Node*> found;
    collectTargets(tests::runningScene(), found);
    const std::vector<const TreasureWidget*> findable = findableItems();
    const bool inGame = GameScene::getCurrent() != nullptr;
    std::vector<Target> choices;
    for (const engine::Node* node : found) {
        const Vec2 point = node->worldBox().center();
        if (!isOnScreen(point)) continue;
        int weight = kButtonWeight;
        if (const auto* item = dynamic_cast<const TreasureWidget*>(node)) {
            if (point.y < kPictureBottom || point.y > kPictureTop) continue;
            if (std::ranges::find(findable, item) == findable.end()) continue;
            weight = _diligent ? kDiligentItemWeight : kItemWeight;
        }
        if (dynamic_cast<const LanguageItem*>(node)) weight = kLanguageWeight;
        if (node->name() == "btn_setting") weight = kSettingsWeight;
        if (_diligent && inGame && isWayOutOfGame(*node)) weight = kDiligentWayOutWeight;
        choices.push_back({node, point, weight});
    }
    return choices;
}

std::string RandomPlayer::describePlace() const {
    const engine::Node* scene = engine::Director::shared().runningScene();
    if (!scene) return "no scene";
    std::string place = tests::describeNode(*scene)["class"].get<std::string>();
    for (const engine::Node* node : tests::findNodes(*scene, "qelvar::FlatButton")) {
        const Vec2 point = node->worldBox().center();
        if (isOnScreen(point))
            place += formatText(", button %s at %.0f %.0f", node->name(), point.x, point.y);
    }
    for (const auto& child : scene->children()) {
        if (child->isVisible() && dynamic_cast<const qelvar::DialogBase*>(child.get()))
            place += ", under " + tests::describeNode(*child)["class"].get<std::string>();
    }
    return place;
}

void RandomPlayer::notePlace() {
    const engine::Node* scene = engine::Director::shared().runningScene();
    if (!scene) return;
    if (const GameScene* game = GameScene::getCurrent(); game && game->getGameData())
        _mostFinds = std::max(_mostFinds, game->getGameData()->getTotalFoundCount());
    std::vector<std::string> places{tests::describeNode(*scene)["class"].get<std::string>()};
    for (const auto& child : scene->children()) {
        if (dynamic_cast<const qelvar::DialogBase*>(child.get()))
            places.push_back(tests::describeNode(*child)["class"].get<std::string>());
    }
    for (const std::string& place : places) {
        if (std::ranges::find(_placesSeen, place) == _placesSeen.end()) _placesSeen.push_back(place);
    }
}

}  // namespace soak
