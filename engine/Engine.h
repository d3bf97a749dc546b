#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "engine/Host.h"
#include "engine/core/Service.h"

namespace engine {

struct EngineConfig {
    std::string assetFolder;
    /// The game's own folder; it is made when missing.
    std::string writableFolder;
    /// Seconds since the epoch. When given, time passes only through `Clock::advance`.
    std::optional<std::time_t> manualClock;
    std::optional<uint32_t> seed;
    /// When not empty, every request goes to this origin instead of its own, path and query unchanged.
    std::string serverOrigin;
    /// Every request fails as if there were no connection.
    bool offline = false;
    /// The sound card is left alone.
    bool silent = false;
};

/// Owns the engine's services, which the game reaches through their `shared()`. The thread that makes it
/// is the engine thread. Destroying it finishes queued writes and drops all else that is pending.
class Engine : public Service<Engine> {
public:
    Engine(Host& host, const EngineConfig& config);
    ~Engine();

    Host& host() const { return _host; }

    /// Launches the current application. False when there is none or it refuses.
    bool launch();

    // The application hears these in turn, starting with the background; a repeat does nothing.
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return _inBackground; }

private:
    struct Services;

    Host& _host;
    std::unique_ptr<Services> _services;
    bool _launched = false;
    bool _inBackground = false;
};

}  // namespace engine
