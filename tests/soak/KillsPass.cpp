// The pass "kills": the real game is killed with SIGKILL at random real moments, during a first launch and
// during play, rewards and downloads, and started again on the same files. Every restart must reach a
// screen that can be played, both databases must pass their integrity check, every file must hold its old
// content or a whole new one, and nothing that the game had finished saving may be gone.

#include <cstdio>
#include <filesystem>

#include "desktop/host/TempFolder.h"
#include "engine/core/Random.h"
#include "tests/soak/DriveProcess.h"
#include "tests/soak/NearWin.h"
#include "tests/soak/Passes.h"
#include "tests/soak/Player.h"
#include "tests/soak/SavedGame.h"

namespace soak {

namespace {

constexpr int kShortKills = 40;
constexpr int kLongKills = 1000;
/// Every so many kills the player installs the game anew.
constexpr int kKillsPerInstall = 12;
/// At this kill of each install the picture is stored all but won.
constexpr int kNearWinAt = 4;
/// Real milliseconds from the start to the kill: a first launch is cut short sooner.
constexpr int kLatestKill = 2000;
constexpr int kLatestFirstLaunchKill = 1500;
/// A restart that does not answer in this long is stuck.
constexpr auto kHang = std::chrono::seconds(60);

struct Round {
    int number = 0;
    int killAfterMs = 0;
    bool firstLaunch = false;
};

class KillsPass {
public:
    explicit KillsPass(const SoakOptions& options)
        : _options(options), _chance(static_cast<uint32_t>(options.seed)) {}

    PassResult run();

private:
    void playAndKill(const Round& round);
    void fault(const Round& round, const std::string& what);

    const SoakOptions& _options;
    engine::Random _chance;
    desktop::TempFolder _root;
    std::string _folder;
    SavedGame _saved;
    /// Of the picture last played.
    std::vector<Player::Kind> _kinds;
    PassResult _result;
    int _finds = 0;
    int _coins = 0;
    int _wins = 0;
};

PassResult KillsPass::run() {
    const int kills = _options.longRun ? kLongKills : kShortKills;
    const auto start = RealClock::now();
    const auto budget = std::chrono::duration<double>(_options.budgetSeconds);
    for (int number = 0; number < kills && RealClock::now() - start < budget; ++number) {
        Round round{.number = number, .firstLaunch = number % kKillsPerInstall == 0};
        if (round.firstLaunch) {
            _folder = _root.path() + "install" + std::to_string(number / kKillsPerInstall) + "/";
            std::filesystem::create_directories(_folder);
            _saved = SavedGame::read(_folder);
            _kinds.clear();
        }
        if (number % kKillsPerInstall == kNearWinAt) {
            // So that kills fall on wins and their rewards too.
            storeNearWin(_folder, _kinds);
            _saved = SavedGame::read(_folder);
        }
        round.killAfterMs = _chance.integer(0, round.firstLaunch ? kLatestFirstLaunchKill : kLatestKill);
        playAndKill(round);
        ++_result.rounds;
    }
    std::printf("kills: at most %d finds, %d coins earned and %d wins in one install\n", _finds, _coins,
                _wins);
    return _result;
}

void KillsPass::playAndKill(const Round& round) {
    DriveProcess drive({.buildFolder = _options.buildFolder, .dataFolder = _folder});
    Player player(drive, _chance);
    const auto started = RealClock::now();
    const auto killAt = started + std::chrono::milliseconds(round.killAfterMs);
    const auto keepSaved = [this] {
        _saved = SavedGame::read(_folder, false);
        _finds = std::max(_finds, _saved.finds());
        _coins = std::max(_coins, _saved.earnedCoins());
        _wins = std::max(_wins, _saved.wins());
    };

    // The restart is checked in full however soon the kill is due: only a first launch is cut short in it.
    const auto startDeadline = round.firstLaunch ? killAt : started + kHang;
    const Player::Reached reached = player.reachPlayable(startDeadline, keepSaved);
    if (reached == Player::Reached::Stuck)
        fault(round, "the restart reached no screen to play, but " + player.screen());
    if (reached == Player::Reached::CutOff && !round.firstLaunch) fault(round, "the restart did not answer");
    if (reached == Player::Reached::Playable) {
        while (RealClock::now() < killAt && player.step(killAt)) keepSaved();
    }
    drive.kill();
    if (!player.kinds().empty()) _kinds = player.kinds();

    const SavedGame after = SavedGame::read(_folder);
    for (const std::string& damage : after.damage(_saved)) fault(round, damage);
    for (const std::string& loss : after.losses(_saved)) fault(round, "lost " + loss);
    _saved = after;
}

void KillsPass::fault(const Round& round, const std::string& what) {
    ++_result.faults;
    std::printf("kills: fault in round %d (%s, killed after %d ms; folder %s): %s\n", round.number,
                round.firstLaunch ? "first launch" : "restart", round.killAfterMs, _folder.c_str(),
                what.c_str());
    std::fflush(stdout);
}

const SoakPass registered("kills", [](const SoakOptions& options) { return KillsPass(options).run(); });

}  // namespace

}  // namespace soak
