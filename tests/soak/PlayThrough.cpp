/*
 * Plays the game as a user would, by tapping what is on the screen and waiting for what should
 * follow. The steps run in one fixed order, since each begins on the screen where the one before
 * it ended, which after the first win is mostly the home screen. Random choices, such as how many
 * finds to make or when to leave the app, come from one generator. The clock marks and the
 * server's lists are turned into figures before each relaunch and once more at the end.
 */
#include "tests/soak/PlayThrough.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "Classes/daily/DailyTaskCalendarView.h"
#include "Classes/game/GameScene.h"
#include "Classes/game/picture/PictureWidget.h"
#include "Classes/model/challenge/ChallengeManager.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/play/GameData.h"
#include "Classes/model/player/UserData.h"
#include "Classes/online/AccountStore.h"
#include "Classes/online/SignInDialog.h"
#include "desktop/host/BuildFolder.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "framework/dialogs/LoadingLayer.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Language.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"
#include "server/LocalServer.h"

namespace soak {

using namespace std::chrono_literals;
using nlohmann::json;
using qelvar::L_STR;

namespace {

constexpr double kFramesPerSecond = 60;
constexpr int kFewestFinds = 3;
constexpr int kMostFinds = 8;
/// One find in so many sends the app to the background first.
constexpr int kFindsPerLeave = 4;
/// Of the game's clock, which moves while the app is away.
constexpr float kLongestAway = 90;
constexpr char kFeedbackPicture[] = "assets/res/img_guide_box.png";
constexpr const char* kSignInButtons[] = {"Sign in with Google", "Sign in with Facebook"};
constexpr char kListClass[] = "engine::ListView";
// With half a second's wait after each turn, `tapInList` gives up after about 20 seconds of
// waiting.
constexpr int kMostWheelTurns = 40;

// The labels stand in the order of the actions. `closeUpdateOffer` taps the second by its text,
// "Later", so a change of the label has to be made there too.
json updateOffer() {
    return {{"id", 1},
            {"buttons", {{{"action", "update"}}, {{"action", "cancel"}}, {{"action", "skip"}}}},
            {"texts",
             {{"en",
               {{"title", "A New Version Is Here!"},
                {"msg", "Update now for new pictures."},
                {"buttons", {"Update", "Later", "Don’t show again"}}}}}}};
}

// Past the end of the catalogue `at` throws, which also ends the search in `playDownloadedPicture`
// if no picture is left to download.
Puzzle& puzzleAt(size_t index) {
    return *PuzzleStore::shared().getPuzzles().at(index);
}

}  // namespace

// The rating, which would stop the play after so many finds, is left out.
PlayThrough::PlayThrough(engine::Random& chance, PlayFigures& figures)
    : _chance(chance),
      _figures(figures),
      _game(tests::Game::freshInstall({.commands = {R"(java getStringConfig:rate_interval "")"},
                                       .updateOffer = updateOffer(),
                                       .repeatable = false})),
      _clockAtTally(engine::Clock::shared().now()) {}

void PlayThrough::run(const std::function<void(const std::string& step)>& step) {
    // The order matters: the win leaves "btn_next" on the screen, which the next picture starts
    // from, and the coin hunt needs the home screen that the downloaded picture returns to.
    const std::pair<const char*, void (PlayThrough::*)()> steps[] = {
        {"the tutorial", &PlayThrough::followTutorial},
        {"finds", &PlayThrough::findSome},
        {"the win", &PlayThrough::win},
        {"the next picture", &PlayThrough::playNextPicture},
        {"a later launch", &PlayThrough::restart},
        {"a downloaded picture", &PlayThrough::playDownloadedPicture},
        {"the coin hunt", &PlayThrough::huntCoins},
        {"a challenge", &PlayThrough::playChallenge},
        {"the daily task", &PlayThrough::playDaily},
        {"signing in", &PlayThrough::signIn},
        {"another language", &PlayThrough::playInAnotherLanguage},
        {"feedback", &PlayThrough::sendFeedback},
        {"the last launch", &PlayThrough::restart},
    };
    for (const auto& [name, action] : steps) {
        step(name);
        (this->*action)();
    }
    // `restart` counts only what came before it, so the last launch is counted here.
    tally();
}

// ---- The steps

void PlayThrough::followTutorial() {
    _game.tap(_game.tutorialItem());
    _game.waitFor(L_STR("TUTORIAL_LIST"));
    _game.tap("bg_footer");
    _game.waitFor(L_STR("TUTORIAL_PINCH"));
    _game.tap(_game.emptySpot());
    _game.waitFor("btn_hint");
}

void PlayThrough::findSome() {
    find(_chance.integer(kFewestFinds, kMostFinds));
}

void PlayThrough::win() {
    // With 40 treasures this skips to 39, so that the find which wins the picture is still made by
    // play.
    _game.skipToFinds(_game.data().getTreasureTotalCount() - 1);
    find(1);
    _game.waitFor("btn_claim");
    _game.tap("btn_claim");
    _game.waitFor("btn_next");
}

void PlayThrough::playNextPicture() {
    tapIntoGame("btn_next");
    find(2);
    goHome();
}

void PlayThrough::playDownloadedPicture() {
    // Stops at the first picture without a built-in file: if 0 to 4 have one, the index is 5. It
    // is stored before the restart, so that the new launch starts from it and the picture can be
    // tapped by name.
    size_t index = 0;
    while (engine::Files::shared().exists(puzzleAt(index).getBuiltinFile())) ++index;
    UserData::shared().setPuzzleIndex(static_cast<int>(index));
    restart();
    _game.tap(qelvar::getLocalizedString(puzzleAt(index).names));
    _game.waitForScreen("GameScene");
    find(2);
    goHome();
}

void PlayThrough::huntCoins() {
    _game.tap("btn_event");
    _game.waitFor("EventTaskListView");
    _game.tap("Play");
    _game.waitForScreen("EventTaskGameScene");
    _game.waitFor("EventTaskStartDialog");
    _game.tap("btn_start");
    _game.waitUntilGone("EventTaskStartDialog");
    _game.findItems(2);
    GameData& data = _game.data();
    // Lets the countdown run out by itself: with 60 seconds in all and 12.5 gone, it waits 49,
    // which is 1.5 past the end. Then the revival is declined and the reward claimed.
    _game.wait(tests::Seconds(data.countDown - data.elapsed + 1.5));
    _game.waitFor("btn_revive");
    _game.tap("btn_cancel");
    _game.waitFor("Claim");
    _game.tap("Claim");
    _game.waitForScreen("HomeScene");
}

void PlayThrough::playChallenge() {
    // The pictures are marked as finished in the model, without being played, and the change is
    // announced. The short wait gives the home screen time to take it in before the tap.
    for (Puzzle* picture : PuzzleStore::shared().getPuzzles()) UserData::shared().setPuzzleFinished(picture);
    AccountStore::shared().notifyChanged();
    _game.wait(0.1s);
    _game.tap("btn_challenge");
    _game.wait(0.5s);
    _game.tap(ChallengeManager::shared().collections.at(0)->getName());
    _game.waitForScreen("ChallengeListScene");
    _game.wait(0.5s);
    tapFirst("btn_play");
    _game.waitForScreen("ChallengeGameScene");
    _game.waitFor("btn_start");
    _game.wait(0.5s);
    _game.tap("btn_start");
    _game.wait(1.5s);
    _game.findItems(2);
    GameData& data = _game.data();
    // Unlike the coin hunt, this moves the time on: of 120 seconds 119 are now gone, and the game
    // itself runs out the last one.
    data.elapsed = data.countDown - 1;
    _game.waitFor("btn_cancel");
    _game.wait(0.5s);
    _game.tap("btn_cancel");
    _game.waitForScreen("ChallengeListScene");
    // One press for each of the two taps that led from the home screen to the list.
    _game.pressBack();
    _game.pressBack();
    _game.waitForScreen("HomeScene");
}

/// Today's first round won, which fetches the next one's picture, and the day left in its second.
void PlayThrough::playDaily() {
    _game.tap("btn_daily");
    _game.wait(0.5s);
    auto* calendar = tests::findNode<DailyTaskCalendarView>(engine::Director::shared().activeScene());
    if (!calendar) throw std::runtime_error("no daily calendar");
    const qelvar::FlatButton* play = calendar->getPlayButton();
    // The centre is in the button's own coordinates, while a tap needs a point in the world.
    _game.tap(play->toWorld(play->contentSize().center()));
    _game.waitForScreen("DailyTaskGameScene");
    _game.wait(1s);
    find(1);
    _game.skipToFinds(_game.data().getTreasureTotalCount() - 1);
    find(1);
    // The next round has the same screen name as the one just won, so without this pause the wait
    // below could be met by the old scene.
    _game.wait(1.5s);
    _game.waitForScreen("DailyTaskGameScene");
    _game.wait(1s);
    find(1);
    _game.pressBack();
    _game.waitFor("btn_yes");
    _game.tap("btn_yes");
    _game.waitForScreen("HomeScene");
    closeUpdateOffer();
}

/// Binds the guest's account, which takes the progress that the server keeps for it.
void PlayThrough::signIn() {
    const std::string button =
        kSignInButtons[_chance.integer(0, static_cast<int>(std::size(kSignInButtons)) - 1)];
    qelvar::show<SignInDialog>();
    _game.waitFor(button);
    _game.wait(0.5s);
    _game.tap(button);
    _game.waitFor("Signed In");
    _game.wait(0.5s);
    _game.tap("OK");
    _game.waitUntilGone("SignResultDialog");
}

/// Any language that the game has besides English, and back, in the middle of a picture.
void PlayThrough::playInAnotherLanguage() {
    std::vector<qelvar::Language> others;
    for (const qelvar::Language language : qelvar::getSupportedLangs()) {
        if (language != qelvar::Language::English) others.push_back(language);
    }
    const qelvar::Language language =
        others.at(static_cast<size_t>(_chance.integer(0, static_cast<int>(others.size()) - 1)));
    tapIntoGame(L_STR("Play"));
    find(1);
    switchLanguage(qelvar::getLangName(language));
    find(1);
    // Back to English before going home, because `closeUpdateOffer` and the feedback step look for
    // English labels.
    switchLanguage(qelvar::getLangName(qelvar::Language::English));
    goHome();
}

/// With a picture attached, which the form uploads before it sends the report.
void PlayThrough::sendFeedback() {
    _game.tap("btn_setting");
    _game.wait(1s);
    _game.tap("Contact Us");
    _game.wait(1s);
    const std::string picture = engine::Files::shared().writablePath() + "picked.png";
    // Overwriting matters where an earlier copy is still there: without it `copy_file` would
    // throw.
    std::filesystem::copy_file(desktop::buildFolder() + kFeedbackPicture, picture,
                               std::filesystem::copy_options::overwrite_existing);
    // Stands in for the phone's picture picker by making its callback directly. Going through JSON
    // quotes and escapes the path.
    _game.run("native Zumbra_onImagePicked " + json::array({picture, 0}).dump());
    _game.wait(0.1s);
    _game.tap("Crash, freeze or bug");
    _game.tap("edit_email");
    _game.run("type player.one@mail.example");
    _game.tap("btn_submit");
    _game.waitUntilGone("qelvar::FeedbackDialog");
    _game.waitUntilGone(qelvar::exp::LoadingLayer::kName);
    _game.pressBack();
    _game.waitUntilGone("SettingDialog");
}

void PlayThrough::restart() {
    leaveAndComeBack();
    // Has to come before the relaunch, since the server's lists are read through the driver that
    // is about to go.
    tally();
    _game.restart();
    // Marked afresh, so that clock time spent on relaunching is not counted as frames.
    _clockAtTally = engine::Clock::shared().now();
    if (_game.sees("HomeScene")) closeUpdateOffer();
}

// ---- Pieces of steps

void PlayThrough::find(int count) {
    for (int i = 0; i < count; ++i) {
        if (_chance.integer(1, kFindsPerLeave) == 1) leaveAndComeBack();
        _game.findItems();
        const GameData& data = _game.data();
        // An empty field with treasures still to find means that only this area is done. The
        // dialog for the next area must be passed before another find is possible.
        if (_game.scene().getPicture()->getTreasures().empty() && !data.isAllTreasuresFound()) {
            _game.waitFor("NewAreaDialog");
            _game.wait(0.7s);
            _game.tap("btn_next");
            _game.waitUntilGone("NewAreaDialog");
            _game.wait(1s);
        }
    }
}

void PlayThrough::leaveAndComeBack() {
    _game.run("background");
    const std::time_t left = engine::Clock::shared().now();
    _game.wait(tests::Seconds(_chance.real(0, kLongestAway)));
    // Added up, since the app may leave several times between two tallies. Leaving at 1000 and
    // returning at 1045 adds 45 seconds.
    _secondsAway += engine::Clock::shared().now() - left;
    _game.run("foreground");
    _game.wait(0.5s);
}

void PlayThrough::switchLanguage(const std::string& name) {
    // The new scene has the same name as the old one, so the name alone would not show that the
    // game was rebuilt. The address is compared for that.
    const GameScene* before = &_game.scene();
    _game.tap("btn_setting");
    _game.wait(1s);
    _game.tap(L_STR("Language"));
    _game.waitFor(name);
    _game.wait(1s);
    tapInList(name);
    _game.waitForScreen("GameScene");
    if (&_game.scene() == before) throw std::runtime_error("the game was not built again in " + name);
    _game.wait(1s);
}

void PlayThrough::goHome() {
    _game.tap("btn_home");
    _game.waitForScreen("HomeScene");
    closeUpdateOffer();
}

void PlayThrough::closeUpdateOffer() {
    // Gives the offer time to appear. If none does, that is no fault and the play goes on.
    _game.wait(1s);
    if (!_game.sees("UpdateDialog")) return;
    _game.tap("Later");
    _game.waitUntilGone("UpdateDialog");
    _game.wait(0.5s);
}

void PlayThrough::tapIntoGame(const std::string& button) {
    _game.tap(button);
    _game.waitUntilGone("GameLoader");
    _game.waitForScreen("GameScene");
    // Nothing here taps this dialog; the step waits until it has gone by itself, so that it does
    // not take the next tap.
    _game.waitUntilGone("ExtraEnterDialog");
}

/// Unlike `Game::tap`, which takes the last.
void PlayThrough::tapFirst(const std::string& what) {
    _game.tap(boxesOf(what).front().center());
}

/// By the wheel, which moves the list by a set length and lets it stand, where a drag would let it glide on.
void PlayThrough::tapInList(const std::string& what) {
    for (int turn = 0; turn < kMostWheelTurns; ++turn) {
        // The topmost list is the dialog's.
        const engine::Rect row = boxesOf(what).back();
        const engine::Rect list = boxesOf(kListClass).back();
        // Boxes are measured again on each turn, as the list has moved. In a list from 200 to 800,
        // a row centred at 850 turns the wheel by 1, one at 150 by -1, and one at 300 is tapped.
        if (row.center().y > list.y && row.center().y < list.y + list.height) return _game.tap(row.center());
        // Turned towards the start, it brings down the rows above.
        _game.turnWheel(list.center(), row.center().y > list.center().y ? 1.0f : -1.0f);
        _game.wait(0.5s);
    }
    throw std::runtime_error("no way to bring " + what + " into its list");
}

std::vector<engine::Rect> PlayThrough::boxesOf(const std::string& what) {
    std::vector<engine::Rect> boxes;
    const json found = _game.run("find " + what);
    for (const json& node : found["nodes"]) {
        const json& box = node["box"];
        boxes.emplace_back(box[0].get<float>(), box[1].get<float>(), box[2].get<float>(),
                           box[3].get<float>());
    }
    // Callers take `front()` or `back()` unchecked and rely on the result never being empty.
    if (boxes.empty()) throw std::runtime_error("no " + what);
    return boxes;
}

void PlayThrough::tally() {
    const std::time_t now = engine::Clock::shared().now();
    // Frames are worked out from time, not counted: 60 seconds since the last tally with 20 of
    // them away give 40 * 60 = 2400.
    _figures.frames +=
        std::lround(static_cast<double>(now - _clockAtTally - _secondsAway) * kFramesPerSecond);
    _clockAtTally = now;
    _secondsAway = 0;
    const server::LocalServer* server = _game.driver().localServer();
    if (!server) return;
    // The lists are added whole, with no mark of what was counted before, so a second tally in the
    // same launch would add the same entries again. Downloads are counted among the requests too.
    _figures.requests += static_cast<long>(server->requests().size());
    _figures.downloads +=
        static_cast<long>(server->requests("/files/*").size() + server->requests("/patches/*").size());
    _figures.events += static_cast<long>(server->events().size());
}

}  // namespace soak
