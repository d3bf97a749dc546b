// find: the frame that handles a tap on a hidden item, over a quiet frame of the same game plus the database
// commits that the find makes, run bare on copies of the databases at the same pace. Frames are the engine
// thread's alone: the game runs repeatably, so the worker's writes, of the saved game and the analytics, wait
// for the game's next wait, after the frame, and are neither in it nor among the commits. The game is
// offline, so that no download of the coming pictures writes to the disk meanwhile.

#include <filesystem>
#include <vector>

#include "Classes/game/GameScene.h"
#include "Classes/game/picture/PictureWidget.h"
#include "bench/DatabaseCopies.h"
#include "bench/PlayFrames.h"
#include "bench/Rows.h"
#include "bench/SqlTrace.h"
#include "bench/Timing.h"
#include "desktop/host/TempFolder.h"
#include "engine/input/Input.h"
#include "framework/text/Format.h"
#include "tests/play/Game.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using tests::Game;

/// Long enough for the popup and the footer's flight of one find.
constexpr tests::Seconds kAfterFind = 1.5s;
constexpr int kFinger = 0;
constexpr double kGoal = 2;

std::vector<std::string> databasesIn(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".db") files.push_back(entry.path().string());
    return files;
}

/// Taps items one at a time: each run is the frame of one find, with the item in reach beforehand.
class Finds {
public:
    Finds(Game& game, SqlTrace& trace) : _game(game), _trace(trace) {}

    void prepare() {
        endFind();
        const auto& items = _game.scene().getPicture()->getTreasures();
        if (items.empty()) throw std::runtime_error("the picture has no item left to find");
        _point = _game.bringIntoReach(*items.front());
        _before = _game.finds();
        _trace.start();
        _tapping = true;
    }

    void find() {
        engine::Input::shared().touchDown(kFinger, _point);
        runFrame(false);
    }

    /// The statements of each find, in order.
    const std::vector<std::vector<TracedStatement>>& end() {
        endFind();
        return _statements;
    }

private:
    void endFind() {
        if (!std::exchange(_tapping, false)) return;
        _statements.push_back(_trace.stop());
        engine::Input::shared().touchUp(kFinger);
        if (_game.finds() != _before + 1) throw std::runtime_error("a tap on an item found nothing");
        _game.wait(kAfterFind);
    }

    Game& _game;
    SqlTrace& _trace;
    engine::Vec2 _point;
    int _before = 0;
    bool _tapping = false;
    std::vector<std::vector<TracedStatement>> _statements;
};

Row measureFind(const BenchOptions& options) {
    SqlTrace trace;
    Game game = Game::inFirstPicture({.offline = true});
    const double quiet = medianSeconds({.label = "a quiet frame", .work = [] { runFrame(false); }}, options);

    const desktop::TempFolder folder;
    DatabaseCopies copies(databasesIn(game.dataFolder()), folder.path());
    Finds finds(game, trace);
    const double find = medianSeconds(
        {.label = "a find", .work = [&] { finds.find(); }, .prepare = [&] { finds.prepare(); }}, options);

    // Each run of the commits follows the same stretch of play as a find, since the disk takes a commit right
    // after another faster than one after a pause.
    const auto& statements = finds.end();
    size_t next = 0;
    size_t statementCount = 0;
    for (const auto& ofOneFind : statements) statementCount += ofOneFind.size();
    const double commits = medianSeconds({.label = "its commits",
                                          .work = [&] { copies.run(statements.at(next++)); },
                                          .prepare = [&] { game.wait(kAfterFind); },
                                          .runs = static_cast<int>(statements.size())},
                                         options);
    return {.value = find / (quiet + commits),
            .goal = kGoal,
            .detail = qelvar::formatText("%s over %s + %s for %.1f statements", formatSeconds(find),
                                         formatSeconds(quiet), formatSeconds(commits),
                                         static_cast<double>(statementCount) / statements.size())};
}

const BenchRow row("find", measureFind);

}  // namespace
}  // namespace bench
