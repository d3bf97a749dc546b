// The pass "writes": the real game plays a first launch with its downloads, some finds and a win, while the
// Nth call that changes one of its files (a write, a sync or a rename) fails as on a full or failing disk,
// once or from then on. Nothing saved before may be lost, no file torn and no database damaged; once there
// is space again the game must save again, and a restart must reach a screen to play.
//
// A first run counts the calls; then each case runs the same play, which the pass's seed fixes, with one
// call failing. The long run takes the calls in an order of the seed's, until its time is up; the short one
// a few of them.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "desktop/host/TempFolder.h"
#include "engine/core/Random.h"
#include "tests/soak/DriveProcess.h"
#include "tests/soak/NearWin.h"
#include "tests/soak/Passes.h"
#include "tests/soak/Player.h"
#include "tests/soak/SavedGame.h"

namespace soak {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kShortCases = 16;
/// Cases run side by side in the long run.
constexpr int kLongWorkers = 4;

// Steps of play in each part.
constexpr int kFirstSteps = 20;
constexpr int kMostWinSteps = 80;
constexpr int kStepsAfterWin = 8;
constexpr int kStepsWithSpace = 8;
constexpr char kGameFilePrefix[] = "game_";
constexpr char kFinishCountPrefix[] = "id.";
constexpr char kLevelFolder[] = "puzzle_cache";

constexpr auto kHang = std::chrono::seconds(60);
constexpr char kLibrary[] = "lib/trovix-failing-writes.so";
constexpr char kFirstFailure[] = "first";
constexpr char kEndCount[] = "end";

struct Case {
    /// Counting from 1; 0 fails nothing.
    long call = 0;
    bool forever = false;
    bool io = false;

    std::string describe() const {
        if (call == 0) return "no call failing";
        return "call " + std::to_string(call) + (forever ? " and every later one" : " alone") +
               " failing with " + (io ? "EIO" : "ENOSPC");
    }
};

struct Outcome {
    long calls = 0;
    bool failed = false;
    bool won = false;
    bool downloaded = false;
    std::vector<std::string> faults;
};

/// "7" of a kind "p7/cat".
std::string pictureOfKind(const std::string& kind) {
    return kind.substr(1, kind.find('/') - 1);
}

/// "game_7" for the picture "p7".
std::string gameFileOf(const Player::Kind& picture) {
    return kGameFilePrefix + picture.name.substr(1);
}

/// One run of the play, with one case of failing calls, in a folder of its own.
class CaseRun {
public:
    CaseRun(const SoakOptions& options, const Case& failing)
        : _options(options), _case(failing), _chance(static_cast<uint32_t>(options.seed)) {
        _folder = _root.path() + "data/";
        fs::create_directories(_folder);
    }

    Outcome run();

private:
    std::vector<std::string> environment() const;
    bool startGame(bool failing);
    void endGame();
    void play(
        int steps, const std::function<bool()>& isDone = [] { return false; });
    void keepSaved();
    std::vector<std::string> report() const;
    bool hasFailed() const;
    void checkSavesAgain();
    void check(const SavedGame& now, const SavedGame& before, const std::string& when);
    void fault(const std::string& what) { _outcome.faults.push_back(what); }

    const SoakOptions& _options;
    const Case _case;
    engine::Random _chance;
    desktop::TempFolder _root;
    std::string _folder;
    std::optional<DriveProcess> _drive;
    std::optional<Player> _player;
    std::string _part;
    bool _spaceReturned = false;
    /// As it was on disk before the first call failed.
    SavedGame _savedBefore;
    /// After the latest wait.
    SavedGame _saved;
    /// The game file of the picture played once space had returned, and how many finds it must then hold.
    std::optional<std::pair<std::string, int>> _foundWithSpace;
    Outcome _outcome;
    /// By the processes that have ended.
    long _counted = 0;
};

Outcome CaseRun::run() {
    _part = "the first launch";
    if (startGame(true)) play(kFirstSteps);
    const auto kinds = _player ? _player->kinds() : std::vector<Player::Kind>();
    endGame();

    _part = "the win";
    if (!kinds.empty()) {
        storeNearWin(_folder, kinds);
        // What the pass stored counts as saved.
        _saved = SavedGame::read(_folder);
        _savedBefore = _saved;
    }
    if (startGame(true)) {
        const auto isWon = [&] {
            return !kinds.empty() && _saved.number(kFinishCountPrefix + pictureOfKind(kinds[0].name)) > 0;
        };
        play(kMostWinSteps, isWon);
        _outcome.won = isWon();
        play(kStepsAfterWin);
    }

    _part = "the play once space had returned";
    std::ofstream(_root.path() + "space").put('\n');
    _spaceReturned = true;
    if (_drive && !_drive->hasEnded()) {
        _player->tree(RealClock::now() + kHang);
        const auto shownBefore = _player->progress();
        const int keptBefore = shownBefore ? _saved.findsIn(gameFileOf(*shownBefore)) : 0;
        play(kStepsWithSpace);
        _player->tree(RealClock::now() + kHang);
        const auto shownAfter = _player->progress();
        if (shownBefore && shownAfter && shownAfter->name == shownBefore->name &&
            shownAfter->total == shownBefore->total) {
            _foundWithSpace = {gameFileOf(*shownAfter), keptBefore + shownAfter->found - shownBefore->found};
        }
    }
    endGame();
    checkSavesAgain();

    _part = "the restart with space";
    startGame(false);
    endGame();

    _outcome.failed = hasFailed();
    _outcome.calls = _counted;
    _outcome.downloaded = fs::exists(_folder + kLevelFolder) && !fs::is_empty(_folder + kLevelFolder);
    return _outcome;
}

std::vector<std::string> CaseRun::environment() const {
    // The calls of the games before this one count too.
    long relative = 0;
    if (_case.call > 0) {
        const long left = _case.call - _counted;
        relative = left >= 1 ? left : _case.forever ? 1 : 0;
    }
    return {"LD_PRELOAD=" + _options.buildFolder + kLibrary,
            "TROVIX_FAILING_FOLDER=" + _folder,
            "TROVIX_FAILING_CALL=" + std::to_string(relative),
            std::string("TROVIX_FAILING_FOREVER=") + (_case.forever ? "1" : "0"),
            std::string("TROVIX_FAILING_ERROR=") + (_case.io ? "EIO" : "ENOSPC"),
            "TROVIX_FAILING_SPACE=" + _root.path() + "space",
            "TROVIX_FAILING_REPORT=" + _root.path() + "report"};
}

bool CaseRun::startGame(bool failing) {
    _drive.emplace(DriveStart{.buildFolder = _options.buildFolder,
                              .dataFolder = _folder,
                              .environment = failing ? environment() : std::vector<std::string>()});
    _player.emplace(*_drive, _chance);
    switch (_player->reachPlayable(RealClock::now() + kHang, [this] { keepSaved(); })) {
        case Player::Reached::Playable: return true;
        case Player::Reached::Stuck:
            fault(_part + " reached no screen to play, but " + _player->screen());
            break;
        case Player::Reached::CutOff: fault(_part + ": the game stopped answering"); break;
    }
    return false;
}

void CaseRun::play(int steps, const std::function<bool()>& isDone) {
    for (int step = 0; step < steps && !isDone(); ++step) {
        if (!_player->step(RealClock::now() + kHang)) {
            fault(_part + ": the game stopped answering");
            return;
        }
        keepSaved();
    }
}

void CaseRun::keepSaved() {
    _saved = SavedGame::read(_folder, false);
    if (!hasFailed()) _savedBefore = _saved;
}

std::vector<std::string> CaseRun::report() const {
    std::vector<std::string> lines;
    std::ifstream file(_root.path() + "report");
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

bool CaseRun::hasFailed() const {
    return std::ranges::any_of(report(),
                               [](const std::string& line) { return line.starts_with(kFirstFailure); });
}

void CaseRun::endGame() {
    if (!_drive) return;
    const bool ended = _drive->hasEnded() || _drive->finish();
    if (!ended) fault(_part + ": the game did not end well");
    _drive.reset();
    _player.reset();
    _counted = 0;
    for (const std::string& line : report()) {
        if (line.starts_with(kEndCount)) _counted += std::stol(line.substr(line.find(' ') + 1));
    }
    const SavedGame now = SavedGame::read(_folder);
    check(now, _savedBefore, "what was saved before the first failure");
    _saved = now;
}

void CaseRun::check(const SavedGame& now, const SavedGame& before, const std::string& when) {
    for (const std::string& damage : now.damage(before)) fault(_part + ": " + damage);
    for (const std::string& loss : now.losses(before)) fault(_part + ": lost, of " + when + ", " + loss);
}

/// Once there is space again, what the game shows is what it keeps.
void CaseRun::checkSavesAgain() {
    if (!_foundWithSpace) return;
    const auto& [file, wanted] = *_foundWithSpace;
    const int kept = _saved.findsIn(file);
    if (kept < wanted) {
        fault(_part + ": " + file + " kept " + std::to_string(kept) + " finds where the game had made " +
              std::to_string(wanted));
    }
}

class WritesPass {
public:
    explicit WritesPass(const SoakOptions& options)
        : _options(options), _chance(static_cast<uint32_t>(options.seed)) {}

    PassResult run();

private:
    std::vector<Case> casesOf(long calls);
    void runCases(const std::vector<Case>& cases, int workers);
    void report(const Case& failing, const Outcome& outcome);

    const SoakOptions& _options;
    engine::Random _chance;
    RealClock::time_point _start = RealClock::now();
    std::mutex _lock;
    PassResult _result;
    int _failedRuns = 0;
    int _wins = 0;
};

PassResult WritesPass::run() {
    const Outcome counted = CaseRun(_options, {}).run();
    std::printf("writes: the play makes %ld calls that change files; %s, %s\n", counted.calls,
                counted.won ? "it wins" : "it does not win",
                counted.downloaded ? "it downloads" : "it downloads nothing");
    report({}, counted);
    runCases(casesOf(counted.calls), _options.longRun ? kLongWorkers : 1);
    std::printf("writes: %d cases failed a call, %d of them won\n", _failedRuns, _wins);
    return _result;
}

std::vector<Case> WritesPass::casesOf(long calls) {
    std::vector<Case> cases;
    for (long call = 1; call <= calls; ++call) {
        for (const bool forever : {false, true})
            cases.push_back({.call = call, .forever = forever, .io = _chance.integer(0, 1) == 1});
    }
    std::shuffle(cases.begin(), cases.end(), _chance);
    if (!_options.longRun && cases.size() > kShortCases) cases.resize(kShortCases);
    return cases;
}

void WritesPass::runCases(const std::vector<Case>& cases, int workers) {
    const auto budget = std::chrono::duration<double>(_options.budgetSeconds);
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index; (index = next++) < cases.size() && RealClock::now() - _start < budget;) {
            report(cases[index], CaseRun(_options, cases[index]).run());
        }
    };
    std::vector<std::jthread> threads;
    for (int worker = 0; worker < workers; ++worker) threads.emplace_back(work);
}

void WritesPass::report(const Case& failing, const Outcome& outcome) {
    const std::lock_guard locked(_lock);
    ++_result.rounds;
    if (outcome.failed) ++_failedRuns;
    if (outcome.failed && outcome.won) ++_wins;
    for (const std::string& fault : outcome.faults) {
        ++_result.faults;
        std::printf("writes: fault with %s: %s\n", failing.describe().c_str(), fault.c_str());
    }
    std::fflush(stdout);
}

const SoakPass registered("writes", [](const SoakOptions& options) { return WritesPass(options).run(); });

}  // namespace

}  // namespace soak
