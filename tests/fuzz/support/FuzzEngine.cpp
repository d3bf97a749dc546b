/*
 * Builds one engine for the whole process on an offscreen surface, offline and silent, with a
 * fixed seed and start time. Its frames come only from explicit calls, and the first one is run
 * while it is being made.
 */
#include "tests/fuzz/support/FuzzEngine.h"

#include <filesystem>

#include "engine/core/Clock.h"
#include "engine/scene/Director.h"

namespace fuzz {
namespace {

constexpr engine::Size kFrame{360, 640};
constexpr std::time_t kStart = 1'750'000'000;

}  // namespace

FuzzEngine& FuzzEngine::shared() {
    static FuzzEngine engine;
    return engine;
}

// Members are destroyed in reverse order of declaration, so the scene and the engine go before the
// GL surface, and the folder goes last.
FuzzEngine::FuzzEngine() : _surface(desktop::GlSurface::offscreen(kFrame, {})) {
    const engine::EngineConfig config{.assetFolder = _folder.path() + "assets/",
                                      .writableFolder = _folder.path() + "data/",
                                      .manualClock = kStart,
                                      .seed = 1,
                                      .offline = true,
                                      .silent = true};
    std::filesystem::create_directories(config.assetFolder);
    std::filesystem::create_directories(scratchFolder());
    _engine = std::make_unique<engine::Engine>(*this, config);
    engine::Director::shared().createView("fuzz");
    _scene = engine::makeRef<engine::Scene>();
    engine::Director::shared().replaceScene(_scene.get());
    runFrame();
}

void FuzzEngine::runFrame(float seconds) {
    // The clock moves first, so that the frame already sees the new time.
    engine::Clock::shared().advance(seconds);
    engine::Director::shared().runFrame(seconds, false);
}

}  // namespace fuzz
