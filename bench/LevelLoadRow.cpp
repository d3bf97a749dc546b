// level_load: the loader's own work for a picture whose package is on disk, over unzipping, decoding and
// uploading that package's images alone.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Classes/game/GameScene.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "Classes/model/play/GameData.h"
#include "bench/LevelPackage.h"
#include "bench/Rows.h"
#include "bench/Timing.h"
#include "engine/io/ZipArchive.h"
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Format.h"
#include "tests/play/Game.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using engine::RefPtr;
using tests::Game;

constexpr tests::Seconds kFrame{1.0 / 60};
/// The first of the catalogue, which the app comes with.
constexpr size_t kPicture = 0;
/// Longer than a load takes on the slowest machine.
constexpr int kMostFrames = 6000;
/// A load takes most of a second on a busy machine.
constexpr int kRuns = 10;
constexpr double kGoal = 1.5;

/// As the game loader does it for a classic round: the store reads the package and has its images decoded
/// and uploaded, frame by frame; the game's scene is then built on the level.
class LevelLoad : public PuzzleLoadListener {
public:
    LevelLoad(Game& game, Puzzle& puzzle) : _game(game), _puzzle(puzzle) {
        PuzzleStore::shared().addLoadListener(this);
    }
    ~LevelLoad() { PuzzleStore::shared().removeLoadListener(this); }
    LevelLoad(const LevelLoad&) = delete;
    LevelLoad& operator=(const LevelLoad&) = delete;

    /// The last level's textures go, so that this load starts from none.
    void prepare() {
        if (_level) _level->unloadTextures();
        _level = nullptr;
        _scene = nullptr;
        _game.wait(kFrame);
    }

    void load() {
        PuzzleStore::shared().loadPuzzleData(&_puzzle);
        _failure.clear();
        for (int frame = 0; !_scene && _failure.empty(); ++frame) {
            if (frame > kMostFrames) throw std::runtime_error("the picture did not load");
            _game.wait(kFrame);
        }
        if (!_failure.empty()) throw std::runtime_error(_failure);
    }

    /// Inside a frame, where nothing may throw.
    void onPuzzleLoaded(PuzzleLoadResult result, int puzzleId, PuzzleData* data) override {
        if (puzzleId != _puzzle.id) return;
        if (result != PuzzleLoadResult::Downloaded) {
            _failure = "the picture failed to load";
            return;
        }
        _level = data;
        GameData* game = GameData::load(data);
        _scene = game ? qelvar::create<GameScene>(game) : nullptr;
        if (!_scene) _failure = "no game could be built on the picture";
    }

private:
    Game& _game;
    Puzzle& _puzzle;
    RefPtr<PuzzleData> _level;
    RefPtr<GameScene> _scene;
    std::string _failure;
};

/// The floor: the same images with the engine's zip, image and texture code, one after the other.
void unpackImages(const std::string& path) {
    const auto package = openPackage(path);
    std::vector<RefPtr<engine::Texture>> textures;
    for (const std::string& name : imagesIn(*package)) {
        const auto encoded = package->read(name);
        const auto image = engine::makeRef<engine::Image>();
        if (!encoded || !image->decode(*encoded, name)) throw std::runtime_error("cannot decode " + name);
        textures.push_back(engine::Texture::fromImage(*image));
    }
}

Row measureLevelLoad(const BenchOptions& options) {
    Game game = Game::atHome();
    Puzzle& puzzle = *PuzzleStore::shared().getPuzzles().at(kPicture);
    std::optional<LevelLoad> level(std::in_place, game, puzzle);
    const double load = medianSeconds({.label = "a level's load",
                                       .work = [&] { level->load(); },
                                       .prepare = [&] { level->prepare(); },
                                       .runs = kRuns},
                                      options);
    level->prepare();
    level.reset();

    const std::string package = packageOf(puzzle);
    const int imageCount = static_cast<int>(imagesIn(*openPackage(package)).size());
    const double floor = medianSeconds(
        {.label = "its images", .work = [&] { unpackImages(package); }, .runs = kRuns}, options);
    return {.value = load / floor,
            .goal = kGoal,
            .detail = qelvar::formatText("the loader's work %s over %s for %d images", formatSeconds(load),
                                         formatSeconds(floor), imageCount)};
}

const BenchRow row("level_load", measureLevelLoad);

}  // namespace
}  // namespace bench
