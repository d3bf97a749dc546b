#include "tests/soak/WriteFailureRun.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "tests/soak/NearWin.h"

namespace soak {

namespace {

namespace fs = std::filesystem;

// Steps of play in each part.
constexpr int kFirstSteps = 20;
constexpr int kMostWinSteps = 80;
constexpr int kStepsAfterWin = 8;
/// Once space has returned: at most so many to reach a picture with items left, which a win leaves behind,
/// and then to make a find in it, aiming at its items.
constexpr int kMostStepsToPicture = 40;
constexpr int kMostStepsWithSpace = 20;
constexpr char kGameFilePrefix[] = "game_";
constexpr char kFinishCountPrefix[] = "id.";
constexpr char kLevelFolder[] = "puzzle_cache";
/// What the game shows once a picture is won, whether the win could be stored or not.
constexpr char kWinDialog[] = "WinRewardDialog";
/// Of "properties.db": the finds of all time.
constexpr char kTotalFound[] = "total";

constexpr auto kHang = std::chrono::seconds(60);
constexpr double kRingTime = 2;
constexpr char kLibrary[] = "lib/trovix-failing-writes.so";
// The failing library's report: a line when the first call fails, and one with the count at the end.
constexpr char kFirstFailure[] = "first";
constexpr char kEndCount[] = "end";
/// Its line at the first call made once there is space again.
constexpr char kSpaceCount[] = "space";

/// "7" of a kind "p7/cat".
std::string pictureOfKind(const std::string& kind) {
    return kind.substr(1, kind.find('/') - 1);
}

/// "game_7" for the picture "p7".
std::string gameFileOf(const Player::Kind& picture) {
    return kGameFilePrefix + picture.name.substr(1);
}

/// "id.7" for the picture "p7".
std::string winsOf(const Player::Kind& picture) {
    return kFinishCountPrefix + picture.name.substr(1);
}

}  // namespace

std::string WriteFailure::describe() const {
    if (call == 0) return "no call failing";
    return "call " + std::to_string(call) + (forever ? " and every later one" : " alone") + " failing with " +
           (io ? "EIO" : "ENOSPC");
}

WriteFailureRun::WriteFailureRun(const SoakOptions& options, const WriteFailure& failure)
    : _options(options), _failure(failure), _chance(static_cast<uint32_t>(options.seed)) {
    _folder = _root.path() + "data/";
    fs::create_directories(_folder);
}

WriteFailureOutcome WriteFailureRun::run() {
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
        // A win that cannot be stored is never saved: that the game showed it is as far as play can go.
        play(kMostWinSteps, [&] { return isWon() || showsWin(); });
        _outcome.won = isWon();
        play(kStepsAfterWin);
    }

    _part = "the play once space had returned";
    std::ofstream(_root.path() + "space").put('\n');
    if (_drive && !_drive->hasEnded()) {
        // Else rough play may leave the picture before it finds anything, and the check below not run.
        _player->headForFinds();
        const auto showsItemsLeft = [this] {
            const auto& shown = _player->progress();
            return shown && shown->found < shown->total;
        };
        // The ring counts up to a find for a while: one short of its total may be counting up to a win.
        play(kMostStepsToPicture, [&] { return showsItemsLeft() && settle() && showsItemsLeft(); });
        settle();
        const auto shownBefore = _player->progress();
        const int keptBefore = shownBefore ? _saved.findsIn(gameFileOf(*shownBefore)) : 0;
        _winsBeforeSpace = shownBefore ? _saved.number(winsOf(*shownBefore)) : 0;
        const int64_t countedBefore = _saved.number(kTotalFound);
        play(kMostStepsWithSpace, [&] {
            const auto& shown = _player->progress();
            return shownBefore && shown && shown->name == shownBefore->name &&
                   shown->found > shownBefore->found;
        });
        settle();
        const auto shownAfter = _player->progress();
        if (shownBefore && shownAfter && shownAfter->name == shownBefore->name &&
            shownAfter->total == shownBefore->total) {
            const int made = shownAfter->found - shownBefore->found;
            // A find saves the whole game, with the finds that the full disk kept from it before.
            _foundWithSpace = {gameFileOf(*shownAfter), made > 0 ? shownAfter->found : keptBefore};
            _countedWithSpace = countedBefore + made;
            _madeWithSpace = made;
        }
    }
    endGame();
    checkSavesAgain();

    _part = "the restart with space";
    startGame(false);
    endGame();

    _outcome.failed = hasFailed();
    _outcome.calls = _counted;
    _outcome.failable = failable();
    _outcome.downloaded = fs::exists(_folder + kLevelFolder) && !fs::is_empty(_folder + kLevelFolder);
    return _outcome;
}

std::vector<std::string> WriteFailureRun::environment() const {
    // The calls of the games before this one count too.
    long relative = 0;
    if (_failure.call > 0) {
        const long left = _failure.call - _counted;
        relative = left >= 1 ? left : _failure.forever ? 1 : 0;
    }
    return {"LD_PRELOAD=" + _options.buildFolder + kLibrary,
            "TROVIX_FAILING_FOLDER=" + _folder,
            "TROVIX_FAILING_CALL=" + std::to_string(relative),
            std::string("TROVIX_FAILING_FOREVER=") + (_failure.forever ? "1" : "0"),
            std::string("TROVIX_FAILING_ERROR=") + (_failure.io ? "EIO" : "ENOSPC"),
            "TROVIX_FAILING_SPACE=" + _root.path() + "space",
            "TROVIX_FAILING_REPORT=" + _root.path() + "report"};
}

bool WriteFailureRun::startGame(bool failing) {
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

void WriteFailureRun::play(int steps) {
    play(steps, [] { return false; });
}

void WriteFailureRun::play(int steps, const std::function<bool()>& isDone) {
    for (int step = 0; step < steps && !isDone(); ++step) {
        if (!_player->step(RealClock::now() + kHang)) {
            fault(_part + ": the game stopped answering");
            return;
        }
        keepSaved();
    }
}

bool WriteFailureRun::settle() {
    return _player->wait(kRingTime, RealClock::now() + kHang) && _player->tree(RealClock::now() + kHang);
}

bool WriteFailureRun::showsWin() {
    const auto found = _drive->run(std::string("find ") + kWinDialog, RealClock::now() + kHang);
    return found && found->contains("nodes") && !(*found)["nodes"].empty();
}

void WriteFailureRun::keepSaved() {
    _saved = SavedGame::read(_folder, false);
    if (!hasFailed()) _savedBefore = _saved;
}

std::vector<std::string> WriteFailureRun::report() const {
    std::vector<std::string> lines;
    std::ifstream file(_root.path() + "report");
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

long WriteFailureRun::failable() const {
    long before = 0;
    for (const std::string& line : report()) {
        const long count = std::stol(line.substr(line.find(' ') + 1));
        if (line.starts_with(kSpaceCount)) return before + count - 1;
        if (line.starts_with(kEndCount)) before += count;
    }
    return before;
}

bool WriteFailureRun::hasFailed() const {
    return std::ranges::any_of(report(),
                               [](const std::string& line) { return line.starts_with(kFirstFailure); });
}

void WriteFailureRun::endGame() {
    if (!_drive) return;
    if (!_drive->hasEnded()) {
        switch (_drive->finish(RealClock::now() + kHang)) {
            case DriveProcess::Ending::Well: break;
            case DriveProcess::Ending::Badly: fault(_part + ": the game did not end well"); break;
            case DriveProcess::Ending::Killed:
                fault(_part + ": the game did not end by itself, and was killed");
                break;
        }
    }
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

void WriteFailureRun::check(const SavedGame& now, const SavedGame& before, const std::string& when) {
    for (const std::string& damage : now.damage(before)) fault(_part + ": " + damage);
    for (const std::string& loss : now.losses(before)) fault(_part + ": lost, of " + when + ", " + loss);
}

/// Once there is space again, what the game shows is what it keeps.
void WriteFailureRun::checkSavesAgain() {
    if (!_foundWithSpace) return;
    _outcome.checkedSavesAgain = _madeWithSpace > 0;
    const auto& [file, wanted] = *_foundWithSpace;
    const int kept = _saved.findsIn(file);
    // A win, stored at last, rightly deletes the file.
    const bool won =
        _saved.number(kFinishCountPrefix + file.substr(std::strlen(kGameFilePrefix))) > _winsBeforeSpace;
    if (kept < wanted && !won) {
        fault(_part + ": " + file + " kept " + std::to_string(kept) + " finds where the game had made " +
              std::to_string(wanted));
    }
    if (const int64_t counted = _saved.number(kTotalFound); counted < _countedWithSpace) {
        fault(_part + ": the finds counted in all stayed at " + std::to_string(counted) +
              " where the game had made " + std::to_string(_countedWithSpace));
    }
}

}  // namespace soak
