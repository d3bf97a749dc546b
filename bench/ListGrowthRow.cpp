// list_growth: a frame of the home screen's picture list, scrolled by a finger while it is measured, with a
// catalogue of 1,000 pictures over one with 8. A frame is the engine thread's work for it, without
// rasterising, run as a host runs it, so that nothing but the frame is timed.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

#include "Classes/model/levels/PuzzleStore.h"
#include "bench/PlayFrames.h"
#include "bench/Rows.h"
#include "bench/Timing.h"
#include "desktop/host/TempFolder.h"
#include "engine/input/Input.h"
#include "framework/text/Format.h"
#include "tests/play/Game.h"

namespace bench {
namespace {

using nlohmann::json;
using tests::Game;

constexpr int kFewPictures = 8;
constexpr int kManyPictures = 1000;
constexpr int kFinger = 0;
/// In the middle of the list, clear of the bars above and below it.
constexpr engine::Vec2 kGrip{375, 667};
/// Design points a frame, and the frames in one direction: well inside even the short list.
constexpr float kStep = 20;
constexpr int kFramesOneWay = 10;
/// A frame takes tens of microseconds, so many are cheap, and they keep the median steady.
constexpr int kRuns = 300;
constexpr double kGoal = 1.2;

/// The catalogue that the app comes with, its entries repeated under new ids up to `count`, kept where the
/// game keeps the server's last one.
void writeCatalogue(const std::string& buildFolder, const std::string& dataFolder, int count) {
    std::ifstream builtinFile(buildFolder + "assets/data/puzzles", std::ios::binary);
    const json builtin = json::from_msgpack(builtinFile);
    const json& entries = builtin.at("puzzles");
    json puzzles = json::array();
    for (int index = 0; index < count; ++index) {
        json entry = entries.at(static_cast<size_t>(index) % entries.size());
        entry["id"] = index + 1;
        puzzles.push_back(std::move(entry));
    }
    const std::vector<uint8_t> file = json::to_msgpack({{"puzzles", puzzles}});
    std::ofstream(dataFolder + "puzzles.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
}

/// Up and down again, so that the list moves in every frame and never reaches its end.
class Scrolling {
public:
    Scrolling() { engine::Input::shared().touchDown(kFinger, kGrip); }
    ~Scrolling() { engine::Input::shared().touchUp(kFinger); }
    Scrolling(const Scrolling&) = delete;
    Scrolling& operator=(const Scrolling&) = delete;

    void frame() {
        const bool up = (_frames++ / kFramesOneWay) % 2 == 0;
        _point.y += up ? kStep : -kStep;
        engine::Input::shared().touchMove(kFinger, _point);
        runFrame(false);
    }

private:
    engine::Vec2 _point = kGrip;
    int _frames = 0;
};

double scrollingFrame(int pictures, const BenchOptions& options) {
    const desktop::TempFolder folder;
    writeCatalogue(options.buildFolder, folder.path(), pictures);
    Game game = Game::atHome({.offline = true, .dataFolder = folder.path()});
    if (PuzzleStore::shared().getPuzzles().size() != static_cast<size_t>(pictures))
        throw std::runtime_error("the game did not take the bench's catalogue");
    Scrolling scrolling;
    return medianSeconds({.label = qelvar::formatText("a frame of %d pictures", pictures),
                          .work = [&] { scrolling.frame(); },
                          .runs = kRuns},
                         options);
}

/// The rows before this one can leave the process slower for the first game that follows, so each catalogue
/// is played twice, in turns, and keeps its faster median.
Row measureListGrowth(const BenchOptions& options) {
    double few = scrollingFrame(kFewPictures, options);
    double many = scrollingFrame(kManyPictures, options);
    few = std::min(few, scrollingFrame(kFewPictures, options));
    many = std::min(many, scrollingFrame(kManyPictures, options));
    return {.value = many / few,
            .goal = kGoal,
            .detail = qelvar::formatText("a frame %s with %d pictures over %s with %d", formatSeconds(many),
                                         kManyPictures, formatSeconds(few), kFewPictures)};
}

const BenchRow row("list_growth", measureListGrowth);

}  // namespace
}  // namespace bench
