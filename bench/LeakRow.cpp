// leak: the live nodes and texture bytes at home after entering and leaving a game of every mode many times,
// over those after the first time; the larger of the two ratios.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "Classes/daily/DailyTaskCalendarView.h"
#include "Classes/model/challenge/ChallengeManager.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/player/Settings.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "bench/Rows.h"
#include "engine/scene/Director.h"
#include "framework/text/Format.h"
#include "framework/widgets/FlatButton.h"
#include "tests/play/Game.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using tests::Game;

constexpr int kRounds = 50;
constexpr int kBriefRounds = 3;
/// A day, so that the coin hunt, which closes once it is left, opens again.
constexpr char kNextDay[] = "skip 86400";
constexpr char kPutOff[] = "Later";
constexpr int kMostPopups = 5;
constexpr double kGoal = 1.0;

/// The first of the visible nodes, unlike `Game::tap`, which takes the last.
void tapFirst(Game& game, const std::string& what) {
    const nlohmann::json box = game.run("find " + what)["nodes"].at(0)["box"];
    game.tap(engine::Vec2(box[0].get<float>() + box[2].get<float>() / 2,
                          box[1].get<float>() + box[3].get<float>() / 2));
}

/// What greets a player who comes home, such as a mode's introduction, is put off.
void comeHome(Game& game) {
    game.waitForScreen("HomeScene");
    game.wait(1s);
    for (int popups = 0; game.sees(kPutOff); ++popups) {
        if (popups > kMostPopups) throw std::runtime_error("the home screen keeps greeting");
        game.tap(kPutOff);
        game.wait(1s);
    }
}

/// A mode's game that asks before it is left.
void leaveAfterAsking(Game& game) {
    game.pressBack();
    game.waitFor("btn_yes");
    game.tap("btn_yes");
}

void playClassic(Game& game) {
    game.play(0);
    game.pressBack();
    comeHome(game);
}

void playChallenge(Game& game) {
    game.tap("btn_challenge");
    game.wait(0.5s);
    game.tap(ChallengeManager::shared().collections.at(0)->getName());
    game.waitForScreen("ChallengeListScene");
    game.wait(0.5s);
    // A challenge that was left is offered again under another button.
    tapFirst(game, game.sees("btn_retry") ? "btn_retry" : "btn_play");
    game.waitForScreen("ChallengeGameScene");
    game.waitFor("btn_start");
    game.tap("btn_start");
    game.wait(1s);
    leaveAfterAsking(game);
    game.waitForScreen("ChallengeListScene");
    game.pressBack();
    comeHome(game);
}

void playDaily(Game& game) {
    game.tap("btn_daily");
    game.wait(0.5s);
    auto* calendar = tests::findNode<DailyTaskCalendarView>(engine::Director::shared().activeScene());
    if (!calendar) throw std::runtime_error("no daily calendar");
    const qelvar::FlatButton& play = *calendar->getPlayButton();
    game.tap(play.toWorld(play.contentSize().center()));
    game.waitForScreen("DailyTaskGameScene");
    game.wait(1s);
    leaveAfterAsking(game);
    comeHome(game);
}

/// With the day's promotions behind it, as on the first.
void nextDay(Game& game) {
    game.run(kNextDay);
    for (const char* key : {Settings::kEventTaskLastPromotedTime, Settings::kDailyTaskLastPromotedTime})
        Settings::set(key, std::numeric_limits<int>::max());
}

void playCoinHunt(Game& game) {
    game.tap("btn_event");
    game.waitFor("EventTaskListView");
    game.tap("Play");
    game.waitForScreen("EventTaskGameScene");
    game.waitFor("EventTaskStartDialog");
    game.tap("btn_start");
    game.waitUntilGone("EventTaskStartDialog");
    leaveAfterAsking(game);
    comeHome(game);
    nextDay(game);
}

struct Alive {
    int nodes = 0;
    size_t textureBytes = 0;
};

Alive playEveryMode(Game& game) {
    for (const auto& play : {playClassic, playChallenge, playDaily, playCoinHunt}) play(game);
    game.wait(1s);
    const nlohmann::json stats = game.run("stats");
    return {.nodes = stats.at("liveNodes"), .textureBytes = stats.at("textureBytes")};
}

/// Every mode is open to a player who has won every picture.
void winEveryPicture(Game& game) {
    for (Puzzle* picture : PuzzleStore::shared().getPuzzles()) UserData::shared().setPuzzleFinished(picture);
    AccountStore::shared().notifyChanged();
    game.wait(0.1s);
}

Row measureLeak(const BenchOptions& options) {
    Game game = Game::atHome();
    winEveryPicture(game);
    const int rounds = options.brief ? kBriefRounds : kRounds;
    const Alive first = playEveryMode(game);
    Alive last = first;
    for (int round = 1; round < rounds; ++round) last = playEveryMode(game);

    const double nodes = static_cast<double>(last.nodes) / first.nodes;
    const double bytes = static_cast<double>(last.textureBytes) / static_cast<double>(first.textureBytes);
    return {.value = std::max(nodes, bytes),
            .goal = kGoal,
            .detail = qelvar::formatText("after %d times: %d nodes over %d, %.1f MB of textures over %.1f MB",
                                         rounds, last.nodes, first.nodes, last.textureBytes / 1e6,
                                         first.textureBytes / 1e6)};
}

const BenchRow row("leak", measureLeak);

}  // namespace
}  // namespace bench
