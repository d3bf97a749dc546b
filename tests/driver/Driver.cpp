/*
 * Sets up an engine without a window and answers command lines with JSON. `run` wraps a line in
 * `Arguments`, `dispatch` looks up the command's method in a table, and that method reads its own
 * arguments. The first `wait` launches the game, and commands that need a running game are refused
 * until then. In repeatable mode `runFrame` first waits for the worker and the transfers;
 * otherwise it keeps to real time while the player is present.
 */
#include "tests/driver/Driver.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <thread>

#include "bridge/Links.h"
#include "engine/audio/Audio.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "engine/io/IoWorker.h"
#include "engine/net/Network.h"
#include "engine/scene/Director.h"
#include "tests/driver/Arguments.h"
#include "tests/driver/CommandError.h"

namespace tests {

using namespace engine;
using nlohmann::json;

namespace {

/// How long a transfer that hangs holds up the run.
constexpr std::chrono::seconds kTransferPatience{3};

// The hook has to make the application before `current` is asked for it, and the host's
// constructor needs the attributes, so this runs while the driver's members are being initialised.
GlContextAttributes makeApplication(const DriverOptions& options) {
    options.appInit(nullptr);
    return Application::current()->glContextAttributes();
}

std::string absoluteFolder(const std::string& path) {
    // Joining an empty part adds the closing slash. From the folder /work, "data/../assets"
    // becomes "/work/assets/".
    return (std::filesystem::absolute(path) / "").lexically_normal();
}

EngineConfig configFor(const DriverOptions& options, const std::string& dataFolder,
                       const std::string& serverOrigin) {
    return {.assetFolder = absoluteFolder(options.assetFolder),
            .writableFolder = dataFolder,
            .manualClock = options.clock,
            .seed = options.seed,
            .serverOrigin = serverOrigin,
            .offline = options.offline,
            .silent = true};
}

void checkTimeSpan(double seconds) {
    // Compares with the time that is left instead of adding to the clock, so a huge number cannot
    // overflow. With 10 s left, 10 passes and 11 throws.
    if (seconds > static_cast<double>(Driver::kLatestClock - Clock::shared().now())) {
        throw CommandError("the clock does not go that far");
    }
}

double readTimeSpan(Arguments& arguments) {
    const double seconds = arguments.seconds();
    arguments.expectEnd();
    checkTimeSpan(seconds);
    return seconds;
}

}  // namespace

Driver::Host::Host(const DriverOptions& options, const GlContextAttributes& attributes)
    : HeadlessHost(options.frame, attributes) {
    language = options.language;
}

void Driver::Host::openUrl(const std::string& url) {
    zumbra::openLink(url);
}

// Members are initialised in the order of the header, not of this list. `_temporaryData` comes
// before `_dataFolder`, so it exists when `emplace` fills it, and `_calls` comes before `_java`,
// which refers to it. In reverse, the engine goes before the host and the temporary folder goes
// last.
Driver::Driver(const DriverOptions& options)
    : _dataFolder(options.dataFolder.empty() ? _temporaryData.emplace().path()
                                             : absoluteFolder(options.dataFolder)),
      _connection(options.offline, options.serverOrigin, _dataFolder, options.serverContent),
      _java({.languageTag = options.language, .offline = options.offline}, _calls),
      _host(options, makeApplication(options)),
      _engine(_host, configFor(options, _dataFolder, _connection.origin())),
      _repeatable(options.repeatable) {
    if (!Files::shared().isFolder(Files::shared().writablePath())) {
        throw std::runtime_error("cannot make the data folder " + options.dataFolder);
    }
    if (_repeatable) {
        IoWorker::shared().holdWork();
        Network::shared().holdResults();
    }
    Network::shared().setObserver([this](const HttpRequest& request) { _calls.noteRequest(request); });
    Audio::shared().setObserver([this](const std::string& path) { _calls.noteSound(path); });
}

// Only a `CommandError` becomes an answer; other exceptions pass through to the caller.
json Driver::run(std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    try {
        Arguments arguments(line);
        json answer = dispatch(arguments);
        if (_repeatable) IoWorker::shared().waitUntilIdle();
        // A command that has nothing to tell returns null, which turns into an object at this
        // first assignment.
        answer["ok"] = true;
        if (_host.hasQuit) answer["quit"] = true;
        return answer;
    } catch (const CommandError& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

json Driver::dispatch(Arguments& arguments) {
    struct Command {
        json (Driver::*run)(Arguments&);
        bool worksBeforeLaunch = false;
    };
    // Leaving out the flag means that the command is refused before launch.
    static const std::map<std::string, Command> kCommands = {
        {"wait", {&Driver::wait, true}},
        {"skip", {&Driver::skip, true}},
        {"java", {&Driver::java, true}},
        {"ads", {&Driver::ads, true}},
        {"native", {&Driver::native, true}},
        {"calls", {&Driver::calls, true}},
        {"background", {&Driver::background}},
        {"foreground", {&Driver::foreground}},
        {"tap", {&Driver::tap}},
        {"down", {&Driver::down}},
        {"move", {&Driver::move}},
        {"up", {&Driver::up}},
        {"key", {&Driver::key}},
        {"type", {&Driver::type}},
        {"tree", {&Driver::tree}},
        {"find", {&Driver::find}},
        {"shot", {&Driver::shot}},
        {"stats", {&Driver::stats}},
    };
    const std::string name = arguments.word("a command");
    const auto found = kCommands.find(name);
    if (found == kCommands.end()) throw CommandError("unknown command \"" + name + '"');
    if (!_launched && !found->second.worksBeforeLaunch) {
        throw CommandError("the game has not launched: it does so at the first wait");
    }
    return (this->*found->second.run)(arguments);
}

json Driver::wait(Arguments& arguments) {
    // Both numbers are read and checked before the launch, so a malformed line does not start the
    // game.
    const double seconds = arguments.seconds();
    const double frame = arguments.isAtEnd() ? kFrame : arguments.seconds();
    arguments.expectEnd();
    checkTimeSpan(seconds);
    if (frame <= 0 || frame > kLongestFrame)
        throw CommandError("a frame lasts more than 0 and at most 0.1 s");
    // Rounds because a quotient can fall just short: 0.3 / 0.1 is slightly under 3 in doubles, yet
    // gives 3 frames. "wait 0" launches the game and runs none.
    const int64_t frames = std::llround(seconds / frame);
    // A refusal leaves `_launched` false, so the next `wait` tries again.
    if (!_launched) _launched = _engine.launch();
    if (!_launched) throw CommandError("the game refused to launch");
    for (int64_t done = 0; done < frames && !_host.hasQuit; ++done) runFrame(frame);
    return {};
}

json Driver::skip(Arguments& arguments) {
    // The clock jumps in one step and no frame runs, so the scene stays as it was until the next
    // one.
    Clock::shared().advance(readTimeSpan(arguments));
    return {};
}

json Driver::background(Arguments& arguments) {
    arguments.expectEnd();
    _playerIsAway = true;
    _engine.enterBackground();
    return {};
}

json Driver::foreground(Arguments& arguments) {
    arguments.expectEnd();
    _playerIsAway = false;
    // While an advertisement is open the engine is not brought forward here. Clearing
    // `_playerIsAway` lets `runFrame` advance that advertisement again.
    if (!_ads.isOpen()) _engine.enterForeground();
    return {};
}

void Driver::runFrame(double seconds) {
    // `tap` runs two frames without looking at `hasQuit`, so the check is needed here as well as
    // in the loop of `wait`.
    if (_host.hasQuit) return;
    if (_repeatable) {
        IoWorker::shared().waitUntilIdle();
        Network::shared().waitForTransfers(kTransferPatience);
    } else if (!_playerIsAway) {
        keepPace(seconds);
    }
    // The clock moves first, so that the frame sees the new time. Advertisements and a sign-in
    // follow the scene, which keeps their steps out of the middle of a frame.
    Clock::shared().advance(seconds);
    Director::shared().runFrame(static_cast<float>(seconds), false);
    if (!_playerIsAway) _ads.advance();
    if (const auto signIn = _java.standIn().takeSignIn()) signIn->give();
}

void Driver::keepPace(double seconds) {
    const auto now = std::chrono::steady_clock::now();
    if (now < _nextFrame) std::this_thread::sleep_until(_nextFrame);
    // Counting from the due time keeps a late wake-up from adding to the length of later frames.
    // Counting from `now` after a stall drops the lost time: 2 s late, the next frame is still due
    // one frame from now, with no burst to catch up.
    _nextFrame = std::max(now, _nextFrame) + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                 std::chrono::duration<double>(seconds));
}

}  // namespace tests
