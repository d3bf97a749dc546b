#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "Classes/app/AppDelegate.h"
#include "desktop/host/BuildFolder.h"
#include "desktop/host/Connection.h"
#include "desktop/host/TempFolder.h"
#include "engine/Engine.h"
#include "tests/driver/CallLog.h"
#include "tests/driver/ScriptedAds.h"
#include "tests/driver/ScriptedJava.h"
#include "tests/support/HeadlessHost.h"

namespace tests {

class Arguments;

struct DriverOptions {
    /// Makes the `engine::Application`, and sees to it that it outlives the driver.
    std::function<void(JNIEnv*)> appInit = trovix_app_init;
    /// When empty, a new temporary folder.
    std::string dataFolder;
    std::string assetFolder = desktop::buildFolder() + "assets/";
    /// Where every request goes. When empty, to a local server of the driver's own.
    std::string serverOrigin;
    bool offline = false;
    /// What the driver's own local server publishes.
    std::string serverContent = desktop::serverContentFolder();
    /// In pixels.
    engine::Size frame{750, 1334};
    /// Seconds since the epoch, up to `Driver::kLatestClock`.
    std::time_t clock = std::time(nullptr);
    uint32_t seed = 1;
    std::string language = "en";
    /// Whether the worker and the transfers' results wait for the engine thread between frames, so that a
    /// run repeats exactly. Without, they run alongside the game, as on a phone: no frame or command waits
    /// for them, and frames in the foreground keep to real time, so that they do not outrun them.
    bool repeatable = true;
};

/// Runs the game with no window and on a clock of its own, one command at a time (see docs/driver.md).
/// Making one throws when the machine cannot run it. Destroying it lets queued writes finish.
class Driver {
public:
    /// Well inside what the engine's clock can count.
    static constexpr std::time_t kLatestClock = 7'000'000'000;
    /// A frame's length, unless a wait asks for longer ones; and the longest that it may ask for, the
    /// desktop's longest step after a stall.
    static constexpr double kFrame = 1.0 / 60;
    static constexpr double kLongestFrame = 0.1;

    explicit Driver(const DriverOptions& options);

    /// The answer is {"ok":true, ...} or {"ok":false,"error":"..."}. Its texts need not be valid UTF-8.
    nlohmann::json run(std::string_view line);

    /// Null when the driver is offline or was given a server.
    server::LocalServer* localServer() { return _connection.localServer(); }

    /// For measurements that look below the commands, such as the time of one frame.
    engine::Engine& engine() { return _engine; }

private:
    /// Links leave through the Java part, as they do on a phone.
    class Host : public HeadlessHost {
    public:
        Host(const DriverOptions& options, const engine::GlContextAttributes& attributes);
        void openUrl(const std::string& url) override;
    };

    nlohmann::json dispatch(Arguments& arguments);

    // The commands. Each gives the fields of its answer, or null.
    nlohmann::json wait(Arguments& arguments);
    nlohmann::json skip(Arguments& arguments);
    nlohmann::json background(Arguments& arguments);
    nlohmann::json foreground(Arguments& arguments);
    nlohmann::json tap(Arguments& arguments);
    nlohmann::json down(Arguments& arguments);
    nlohmann::json move(Arguments& arguments);
    nlohmann::json up(Arguments& arguments);
    nlohmann::json key(Arguments& arguments);
    nlohmann::json type(Arguments& arguments);
    nlohmann::json java(Arguments& arguments);
    nlohmann::json ads(Arguments& arguments);
    nlohmann::json native(Arguments& arguments);
    nlohmann::json calls(Arguments& arguments);
    nlohmann::json tree(Arguments& arguments);
    nlohmann::json find(Arguments& arguments);
    nlohmann::json shot(Arguments& arguments);
    nlohmann::json stats(Arguments& arguments);

    void runFrame(double seconds = kFrame);
    /// Sleeps until the next frame, this long after the last, is due by real time.
    void keepPace(double seconds);

    std::optional<desktop::TempFolder> _temporaryData;
    const std::string _dataFolder;
    desktop::Connection _connection;
    CallLog _calls;
    ScriptedJava _java;
    engine::JavaLink _javaLink{_java};
    ScriptedAds _ads{_java.standIn()};
    Host _host;
    engine::Engine _engine;
    const bool _repeatable;
    std::chrono::steady_clock::time_point _nextFrame = std::chrono::steady_clock::now();
    bool _launched = false;
    /// Between `background` and `foreground`; advertisements wait meanwhile.
    bool _playerIsAway = false;
};

}  // namespace tests
