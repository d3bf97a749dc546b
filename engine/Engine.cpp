/*
 * Owns the engine's services and tells the app when it is launched, sent to the background or
 * brought back. The services exist from construction on, before `launch` runs any of the app's
 * code. Destruction goes in stages: the director shuts down, pending callbacks are dropped while
 * every service still lives, the end callbacks run, and only then do the services go.
 */
#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/actions/ActionRunner.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Singleton.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "engine/io/Preferences.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Network.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/SkeletonFiles.h"
#include "engine/text/Fonts.h"

namespace engine {

/// Each service may use those above it for as long as it lives.
struct Engine::Services {
    explicit Services(const EngineConfig& config)
        : clock(config.manualClock),
          chance(config.seed),
          files(config.assetFolder, config.writableFolder),
          audio(config.silent),
          network(config.serverOrigin, config.offline) {}

    /// Callbacks own things whose destructors may use any service, so they go while all are there.
    void dropPendingCallbacks() {
        // Waits first, so that no task is still at work while the queues below are emptied.
        ioWorker.waitUntilIdle();
        network.dropCallbacks();
        scheduler.clear();
        actionRunner.clear();
        input.clear();
        drainAutoreleasePool();
    }

    // Members are built in this order and destroyed in reverse, whatever the order of the
    // initialisers above. Moving one changes which services it may use.
    Clock clock;
    Chance chance;
    Scheduler scheduler;
    IoWorker ioWorker;
    Files files;
    Preferences preferences;
    Audio audio;
    Network network;
    HttpClient httpClient;
    SkeletonFiles skeletonFiles;

    Renderer renderer;
    TextureCache textureCache;
    SharedSpriteFrames spriteFrames;
    Fonts fonts;

    ActionRunner actionRunner;
    Input input;
    Director director;
};

Engine::Engine(Host& host, const EngineConfig& config) : _host(host) {
    _services = std::make_unique<Services>(config);
}

Engine::~Engine() {
    _services->director.shutDown();
    _services->dropPendingCallbacks();
    _services->ioWorker.waitUntilIdle();  // Its tasks may use any service or singleton.
    runEngineEndCallbacks();
    // A second round, because the end callbacks, and the destructors run since the first, may have
    // left new callbacks behind.
    _services->dropPendingCallbacks();
    _services.reset();
    drainAutoreleasePool();
}

bool Engine::launch() {
    // False as well when no `Application` exists.
    _launched = Application::current() && Application::current()->onLaunched();
    return _launched;
}

void Engine::enterBackground() {
    // The flag is touched only after a successful launch, and a repeated call does nothing. So a
    // game that is closed while minimised hears of the background once, though the frame loop
    // calls this again at its end.
    if (!_launched || std::exchange(_inBackground, true)) return;
    Input::shared().cancelTouches();
    Application::current()->onEnterBackground();
}

void Engine::enterForeground() {
    // Does nothing unless the app was sent to the background, as when a window that was never
    // minimised is maximised.
    if (std::exchange(_inBackground, false)) Application::current()->onEnterForeground();
}

}  // namespace engine
