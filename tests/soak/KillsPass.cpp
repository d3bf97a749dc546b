// The pass "kills": the real game is killed with SIGKILL at random real moments, during a first launch and
// during play, rewards, downloads and patches, and started again on the same files. Every restart must reach
// a screen that can be played, both databases must pass their integrity check, every file must hold its old
// content or a whole new one, and nothing that the game had finished saving may be gone, neither at the kill
// nor while the game runs again.
//
// The game talks to a local server of the pass's own, whose content the pass changes between rounds: a new
// build of the picture being played, which the game patches, or fetches whole where the server keeps no older
// build. A kill aimed at such work comes a random while after the server is first asked for it.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "desktop/host/TempFolder.h"
#include "engine/core/Random.h"
#include "server/Addresses.h"
#include "server/LocalServer.h"
#include "tests/soak/DriveProcess.h"
#include "tests/soak/KillTrigger.h"
#include "tests/soak/NearGift.h"
#include "tests/soak/NearWin.h"
#include "tests/soak/Passes.h"
#include "tests/soak/Player.h"
#include "tests/soak/SavedGame.h"
#include "tests/soak/ServerContent.h"

namespace soak {

namespace {

using nlohmann::json;

constexpr int kShortKills = 40;
constexpr int kLongKills = 1000;
/// Every so many kills the player installs the game anew.
constexpr int kKillsPerInstall = 12;
/// At this kill of each install the picture is stored all but won.
constexpr int kNearWinAt = 4;
/// Real milliseconds from the start to the kill: a first launch is cut short sooner.
constexpr int kLatestKill = 2000;
constexpr int kLatestFirstLaunchKill = 1500;
/// Real milliseconds from the moment that a kill aims at to the kill: from a reward dialog's coming, so that
/// about half the kills come after the coins have been written, or from the question for a patch, with
/// which a download also begins.
constexpr int kLatestRewardKill = 4000;
constexpr int kLatestPatchKill = 100;
constexpr int kLatestDownloadKill = 60;
/// A round that aims at a moment ends with a kill after so long if the moment has not come by then.
constexpr auto kLongestAimedRound = std::chrono::seconds(4);
/// A restart that does not answer in this long is stuck.
constexpr auto kHang = std::chrono::seconds(60);
/// How the stand-in ends the rewarded advertisements of a round, as the driver's `ads` command takes it.
const char* const kAdEndings[] = {"watch", "watch", "skip", "fail"};

/// The versions file of the level packages.
constexpr char kVersionsFile[] = "versions.dat";
/// What the game asks the server when it patches a picture, and when it downloads one whole.
constexpr char kPatchQuestions[] = "/api/puzzles/dataWithPatch/*";
constexpr char kPackages[] = "/files/levels/*";

enum class Moment { FirstLaunch, Play, Reward, Download, Patch };
constexpr std::array kMoments{Moment::FirstLaunch, Moment::Play, Moment::Reward, Moment::Download,
                              Moment::Patch};
/// Of the rounds that are no first launch, in percent: those aimed at each moment, in the order above from
/// play on.
constexpr std::array<int, 4> kAimShares{30, 30, 20, 20};

const char* nameOf(Moment moment) {
    switch (moment) {
        case Moment::FirstLaunch: return "first launch";
        case Moment::Play: return "play";
        case Moment::Reward: return "rewards";
        case Moment::Download: return "downloads";
        case Moment::Patch: return "patches";
    }
    return "";
}

struct Round {
    int number = 0;
    Moment aim = Moment::Play;
    int killAfterMs = 0;
    /// Of `kAdEndings`, in a round that aims at a moment.
    size_t adEnding = 0;
    /// Of the player's chance in the round.
    uint32_t playSeed = 0;
};

/// The addresses of the level packages that the game has recorded as on disk.
std::set<std::string> recordedPackages(const std::string& folder) {
    std::ifstream file(folder + kVersionsFile, std::ios::binary);
    const json versions =
        json::from_msgpack(std::vector<uint8_t>(std::istreambuf_iterator<char>(file), {}), true, false);
    std::set<std::string> urls;
    if (!versions.is_object() || !versions.contains("v") || !versions["v"].is_array()) return urls;
    for (const json& record : versions["v"]) {
        if (record.is_object() && record.contains("url") && record["url"].is_string())
            urls.insert(record["url"]);
    }
    return urls;
}

class KillsPass {
public:
    explicit KillsPass(const SoakOptions& options)
        : _options(options),
          _chance(static_cast<uint32_t>(options.seed)),
          _content(options.buildFolder + "server/", _root.path() + "content/"),
          _server({.contentFolder = _content.folder(), .stateFolder = _root.path() + "server/"}) {}

    PassResult run();

private:
    Round nextRound(int number);
    void prepare(const Round& round);
    DriveStart driveStart() const;
    void playAndKill(const Round& round);
    /// Starts the game again after the kill of `round` and checks it as the next round on a folder does.
    void restart(const Round& round);
    /// Checks what the game has saved while it runs.
    void checkWhileRunning(const Round& round);
    /// Checks the files after the kill of `round`.
    void checkKilled(const Round& round);
    /// Until the kill, which comes at `killAt` at the latest.
    void play(const Round& round, Player& player, RealClock::time_point killAt,
              const std::function<void()>& keepSaved, const std::optional<KillTrigger>& trigger);
    /// `coinsWritten`: whether the game had written coins earned in the round.
    Moment momentOfKill(const Round& round, const Player& player, bool coinsWritten) const;
    void fault(const Round& round, const std::string& what);

    const SoakOptions& _options;
    /// The rounds' plans alone, so that a seed repeats each however far the earlier rounds played.
    engine::Random _chance;
    desktop::TempFolder _root;
    ServerContent _content;
    server::LocalServer _server;
    std::string _folder;
    SavedGame _saved;
    /// Of the picture last played.
    std::vector<Player::Kind> _kinds;
    PassResult _result;
    std::map<Moment, int> _aimed;
    std::map<Moment, int> _fell;
    int _finds = 0;
    int _coins = 0;
    int _wins = 0;
    /// Kills that came after the game had written coins earned in the same round.
    int _killsAfterCoins = 0;
    /// Of the last kills of an install, which no next round restarts.
    int _lastRestarts = 0;
};

PassResult KillsPass::run() {
    const int kills = _options.longRun ? kLongKills : kShortKills;
    const auto start = RealClock::now();
    const auto budget = std::chrono::duration<double>(_options.budgetSeconds);
    for (int number = 0; number < kills; ++number) {
        Round round = nextRound(number);
        prepare(round);
        playAndKill(round);
        ++_aimed[round.aim];
        ++_result.rounds;
        const bool last = number + 1 == kills || RealClock::now() - start >= budget;
        // Else a new install, or the end, would follow the kill, and nothing would start the game after it.
        if (last || (number + 1) % kKillsPerInstall == 0) restart(round);
        if (last) break;
    }
    std::printf("kills: at most %d finds, %d coins earned and %d wins in one install\n", _finds, _coins,
                _wins);
    std::printf("kills: %d came after coins earned in their round were written\n", _killsAfterCoins);
    std::printf("kills: %d restarts after the last kill of an install\n", _lastRestarts);
    for (const Moment moment : kMoments) {
        std::printf("kills: %d aimed at %s, %d fell in %s\n", _aimed[moment], nameOf(moment), _fell[moment],
                    nameOf(moment));
    }
    return _result;
}

Round KillsPass::nextRound(int number) {
    Round round{.number = number};
    if (number % kKillsPerInstall == 0) {
        round.aim = Moment::FirstLaunch;
    } else if (number % kKillsPerInstall == kNearWinAt) {
        // So that kills fall on wins and their rewards too.
        round.aim = Moment::Reward;
    } else {
        int roll = _chance.integer(0, 99);
        size_t share = 0;
        while (share + 1 < kAimShares.size() && roll >= kAimShares[share]) roll -= kAimShares[share++];
        round.aim = kMoments[share + 1];
    }
    round.killAfterMs = _chance.integer(0, round.aim == Moment::FirstLaunch ? kLatestFirstLaunchKill
                                           : round.aim == Moment::Reward    ? kLatestRewardKill
                                           : round.aim == Moment::Patch     ? kLatestPatchKill
                                           : round.aim == Moment::Download  ? kLatestDownloadKill
                                                                            : kLatestKill);
    round.adEnding = static_cast<size_t>(_chance.integer(0, std::size(kAdEndings) - 1));
    round.playSeed = static_cast<uint32_t>(_chance());
    return round;
}

void KillsPass::prepare(const Round& round) {
    if (round.aim == Moment::FirstLaunch) {
        _folder = _root.path() + "install" + std::to_string(round.number / kKillsPerInstall) + "/";
        std::filesystem::create_directories(_folder);
        _saved = SavedGame::read(_folder);
        _kinds.clear();
    }
    if (round.number % kKillsPerInstall == kNearWinAt) {
        storeNearWin(_folder, _kinds);
        _saved = SavedGame::read(_folder);
    } else if (round.aim == Moment::Reward) {
        storeNearGift(_folder);
        _saved = SavedGame::read(_folder);
    }
    // Whichever picture the player opens then is patched or downloaded.
    if (round.aim == Moment::Download || round.aim == Moment::Patch)
        _content.publishAll(round.aim == Moment::Patch);
    _server.clearRequests();
}

DriveStart KillsPass::driveStart() const {
    return {.buildFolder = _options.buildFolder,
            .dataFolder = _folder,
            .options = {"--server", _server.origin()}};
}

void KillsPass::checkWhileRunning(const Round& round) {
    SavedGame now = SavedGame::read(_folder, false);
    for (const std::string& loss : now.losses(_saved)) fault(round, "lost while the game ran: " + loss);
    _saved = std::move(now);
    _finds = std::max(_finds, _saved.finds());
    _coins = std::max(_coins, _saved.earnedCoins());
    _wins = std::max(_wins, _saved.wins());
}

void KillsPass::checkKilled(const Round& round) {
    const SavedGame after = SavedGame::read(_folder);
    for (const std::string& damage : after.damage(_saved)) fault(round, damage);
    for (const std::string& loss : after.losses(_saved)) fault(round, "lost " + loss);
    _saved = after;
}

void KillsPass::playAndKill(const Round& round) {
    DriveProcess drive(driveStart());
    engine::Random chance(round.playSeed);
    Player player(drive, chance);
    const auto keepSaved = [this, &round] { checkWhileRunning(round); };
    const int coinsAtStart = _saved.earnedCoins();
    const auto started = RealClock::now();
    const bool aimed = round.aim != Moment::FirstLaunch && round.aim != Moment::Play;
    const auto killAt =
        aimed ? started + kLongestAimedRound : started + std::chrono::milliseconds(round.killAfterMs);
    {
        std::optional<KillTrigger> trigger;
        const auto delay = std::chrono::milliseconds(round.killAfterMs);
        if (round.aim == Moment::Patch || round.aim == Moment::Download)
            trigger.emplace(_server, drive, kPatchQuestions, delay);
        if (aimed) {
            player.headForRewards();
            drive.run(std::string("ads ") + kAdEndings[round.adEnding], killAt);
        }
        play(round, player, killAt, keepSaved, trigger);
    }
    drive.kill();
    const bool coinsWritten = _saved.earnedCoins() > coinsAtStart;
    if (coinsWritten) ++_killsAfterCoins;
    if (!player.kinds().empty()) _kinds = player.kinds();
    ++_fell[momentOfKill(round, player, coinsWritten)];
    checkKilled(round);
}

void KillsPass::restart(const Round& round) {
    ++_lastRestarts;
    DriveProcess drive(driveStart());
    engine::Random chance(round.playSeed);
    Player player(drive, chance);
    switch (player.reachPlayable(RealClock::now() + kHang, [&] { checkWhileRunning(round); })) {
        case Player::Reached::Playable: break;
        case Player::Reached::Stuck:
            fault(round, "the restart reached no screen to play, but " + player.screen());
            break;
        case Player::Reached::CutOff: fault(round, "the restart did not answer"); break;
    }
    drive.kill();
    checkKilled(round);
}

void KillsPass::play(const Round& round, Player& player, RealClock::time_point killAt,
                     const std::function<void()>& keepSaved, const std::optional<KillTrigger>& trigger) {
    // The restart is checked in full however soon the kill is due: only a first launch is cut short in it.
    const bool firstLaunch = round.aim == Moment::FirstLaunch;
    const auto startDeadline = firstLaunch ? killAt : RealClock::now() + kHang;
    const Player::Reached reached = player.reachPlayable(startDeadline, keepSaved);
    if (reached == Player::Reached::Stuck)
        fault(round, "the restart reached no screen to play, but " + player.screen());
    // A kill that a trigger sent during the start also cuts it off.
    if (reached == Player::Reached::CutOff && !firstLaunch && !(trigger && trigger->fired()))
        fault(round, "the restart did not answer");
    if (reached != Player::Reached::Playable) return;
    bool rewardSeen = false;
    while (RealClock::now() < killAt && player.step(killAt)) {
        keepSaved();
        if (round.aim == Moment::Reward && !rewardSeen && player.showsReward()) {
            rewardSeen = true;
            killAt = RealClock::now() + std::chrono::milliseconds(round.killAfterMs);
        }
    }
}

Moment KillsPass::momentOfKill(const Round& round, const Player& player, bool coinsWritten) const {
    if (round.aim == Moment::FirstLaunch) return Moment::FirstLaunch;
    const std::set<std::string> recorded = recordedPackages(_folder);
    const auto unfinished = [&](const std::string& pattern) {
        return std::ranges::any_of(_server.requests(pattern), [&](const server::Request& request) {
            return !recorded.contains(server::publicUrl(request.path));
        });
    };
    // A patch or a download is done once the game has recorded the new build. Each begins with the question
    // for a patch, which the server answers with none in a round that aims at downloads.
    const bool patching =
        std::ranges::any_of(_server.requests(kPatchQuestions), [&](const server::Request& asked) {
            const int picture = std::stoi(asked.path.substr(asked.path.rfind('/') + 1));
            return !recorded.contains(server::publicUrl(server::levelPath(picture, _content.build(picture))));
        });
    if (patching) return round.aim == Moment::Patch ? Moment::Patch : Moment::Download;
    if (unfinished(kPackages)) return Moment::Download;
    if (player.showsReward() || coinsWritten) return Moment::Reward;
    return Moment::Play;
}

void KillsPass::fault(const Round& round, const std::string& what) {
    ++_result.faults;
    std::printf("kills: fault in round %d (aimed at %s, killed after %d ms; folder %s): %s\n", round.number,
                nameOf(round.aim), round.killAfterMs, _folder.c_str(), what.c_str());
    std::fflush(stdout);
}

const SoakPass registered("kills", [](const SoakOptions& options) { return KillsPass(options).run(); });

}  // namespace

}  // namespace soak
