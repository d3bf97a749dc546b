// The damage pass: the game starts on a player's folder with one file damaged, or with one path of its
// server answering badly, and must neither crash nor hang, and must either play or show the failure and let
// the player go on.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Classes/model/levels/PuzzleStore.h"
#include "desktop/host/TempFolder.h"
#include "server/LocalServer.h"
#include "tests/soak/FileDamage.h"
#include "tests/soak/ForkedRound.h"
#include "tests/soak/Passes.h"
#include "tests/soak/PlayerSteps.h"
#include "tests/soak/ServerFaults.h"

namespace soak {

namespace {

using namespace std::chrono_literals;
using tests::Game;
namespace fs = std::filesystem;

/// Far more than a round takes; past it, the game counts as hung.
constexpr auto kRoundLimit = 180s;
constexpr int kShortFileRounds = 6;
constexpr int kShortPathRounds = 10;
/// After which a late reply is let go, on the game's clock.
constexpr tests::Seconds kLateness = 8s;
/// Between two glances of the game while it waits for a reply that never comes.
constexpr auto kRealGlance = 100ms;
constexpr int kFirstFinds = 3;
/// Taken modulo the pictures of the catalogue.
constexpr int kPictureChoice = 99;
constexpr int kLaterFinds = 1;
/// The player claimed the first before; the rounds claim the second.
constexpr char kClaimedToken[] = "WELCOME100";
constexpr char kNewToken[] = "HINTS5";
/// The local server's accounts, which are not the game's.
constexpr char kServerFolder[] = "local_server";
/// What the game downloads and keeps.
constexpr const char* kCacheFolders[] = {"puzzle_cache", "imgCache", "collection_cache"};
/// Left by a round whose server was asked on its path.
constexpr char kReachedMark[] = "reached.mark";

struct Round {
    std::string name;
    std::function<void(const std::string& folder)> work;
    /// For a round of a server path.
    std::string pattern;
};

void copyFolder(const std::string& from, const std::string& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

/// A first launch, finds, a coin hunt, a download and a bonus, so that the folder holds what a player's
/// would.
void playAsAPlayerWould(const std::string& folder) {
    Game game = Game::atHome({.dataFolder = folder});
    playPicture(game, 0, kFirstFinds);
    winPicture(game, 0);
    tryCoinHunt(game);
    playPicture(game, PuzzleStore::shared().getPuzzles().size() - 1, kFirstFinds);
    openBonusLink(game, kClaimedToken);
    leaveAndReturn(game);
}

/// The game's own files, by their paths inside the folder, sorted.
std::vector<std::string> writableFiles(const std::string& folder) {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string relative = fs::relative(entry.path(), folder).string();
        if (entry.is_regular_file() && !relative.starts_with(kServerFolder)) files.push_back(relative);
    }
    std::ranges::sort(files);
    return files;
}

/// What a player who comes back does: plays on, and goes home.
void playOn(Game& game, engine::Random& random) {
    goHome(game);
    playPicture(game, static_cast<size_t>(random.integer(0, kPictureChoice)), kLaterFinds);
}

Round fileRound(const std::string& played, const std::string& file, Harm harm, uint32_t seed) {
    return {file + " " + nameOf(harm), [=](const std::string& folder) {
                engine::Random random(seed);
                copyFolder(played, folder);
                harmFile(folder + file, harm, random);
                Game game = Game::atHome({.dataFolder = folder});
                playOn(game, random);
                openBonusLink(game, kNewToken);
                leaveAndReturn(game);
            }};
}

/// Lets held requests go, so that a server thread never outlives the game.
struct HeldRequestsDropped {
    ~HeldRequestsDropped() {
        if (server) server->dropHeldRequests();
    }
    server::LocalServer* server;
};

Round pathRound(const std::string& played, const ServerPath& path, BadAnswer answer, uint32_t seed) {
    return {std::string(path.pattern) + " " + nameOf(answer),
            [=](const std::string& folder) {
                engine::Random random(seed);
                if (!path.beforeAccount) copyFolder(played, folder);
                if (path.download) {
                    for (const char* cache : kCacheFolders) fs::remove_all(folder + cache);
                }
                Game game = Game::atHome(
                    {.faults = {{path.pattern, faultOf(path, answer, random)}}, .dataFolder = folder});
                server::LocalServer& server = *game.driver().localServer();
                const HeldRequestsDropped dropped{&server};
                const auto letLateOnesGo = [&] {
                    if (server.heldRequestCount() == 0) return;
                    if (answer == BadAnswer::Late) {
                        game.wait(kLateness);
                        server.release(path.pattern);
                    } else {
                        // A transfer that stands still times out in real time, whatever the game's clock
                        // does.
                        std::this_thread::sleep_for(kRealGlance);
                    }
                };
                letLateOnesGo();
                playOn(game, random);
                letLateOnesGo();
                winPicture(game, static_cast<size_t>(random.integer(0, kPictureChoice)));
                letLateOnesGo();
                openBonusLink(game, kNewToken);
                letLateOnesGo();
                leaveAndReturn(game);
                letLateOnesGo();
                if (path.step == ExtraStep::SignIn) signIn(game, letLateOnesGo);
                if (path.step == ExtraStep::DeleteAccount) deleteAccount(game, letLateOnesGo);
                goHome(game);
                if (!server.requests(path.pattern).empty()) std::ofstream(folder + kReachedMark);
            },
            path.pattern};
}

/// The first `count` of them, or all on a long run; in an order of the seed's, so that a budget that runs out
/// leaves a spread of them done.
std::vector<Round> chosen(std::vector<Round> rounds, bool all, size_t count, engine::Random& random) {
    std::shuffle(rounds.begin(), rounds.end(), random);
    if (!all && rounds.size() > count) rounds.resize(count);
    return rounds;
}

void report(const char* what, const std::string& round, const std::string& text) {
    std::printf("damage: %s in round \"%s\": %s\n", what, round.c_str(), text.c_str());
    std::fflush(stdout);
}

PassResult runDamage(const SoakOptions& options) {
    const auto start = std::chrono::steady_clock::now();
    const auto budget = std::chrono::duration<double>(options.budgetSeconds);
    engine::Random random(static_cast<uint32_t>(options.seed));
    PassResult result;

    const desktop::TempFolder played;
    const RoundOutcome playing = runForked([&] { playAsAPlayerWould(played.path()); }, kRoundLimit);
    if (!playing.passed) {
        report("fault", "a player's first hour", playing.failure);
        return {.rounds = 1, .faults = 1};
    }
    const std::vector<std::string> files = writableFiles(played.path());
    std::printf("damage: the player's folder holds %zu files of the game's\n", files.size());
    if (options.longRun) {
        for (const std::string& file : files) std::printf("damage:   %s\n", file.c_str());
    }

    std::vector<Round> fileRounds;
    for (const std::string& file : files) {
        for (const Harm harm : kHarms) fileRounds.push_back(fileRound(played.path(), file, harm, random()));
    }
    std::vector<Round> pathRounds;
    for (const ServerPath& path : serverPaths()) {
        for (const BadAnswer answer : kBadAnswers)
            pathRounds.push_back(pathRound(played.path(), path, answer, random()));
    }
    std::vector<Round> rounds = chosen(std::move(pathRounds), options.longRun, kShortPathRounds, random);
    for (Round& round : chosen(std::move(fileRounds), options.longRun, kShortFileRounds, random))
        rounds.push_back(std::move(round));

    std::set<std::string> struck;
    std::set<std::string> asked;
    for (const Round& round : rounds) {
        if (std::chrono::steady_clock::now() - start > budget) {
            std::printf("damage: the budget ran out with %zu of %zu rounds run\n",
                        static_cast<size_t>(result.rounds), rounds.size());
            break;
        }
        const desktop::TempFolder folder;
        const RoundOutcome outcome = runForked([&] { round.work(folder.path()); }, kRoundLimit);
        ++result.rounds;
        if (!outcome.passed) {
            ++result.faults;
            report("fault", round.name, outcome.failure);
        }
        if (round.pattern.empty()) continue;
        asked.insert(round.pattern);
        if (fs::exists(folder.path() + kReachedMark)) struck.insert(round.pattern);
    }
    std::printf("damage: %zu of the %zu paths asked for were reached by the game\n", struck.size(),
                asked.size());
    for (const std::string& pattern : asked) {
        if (!struck.contains(pattern)) std::printf("damage: no round reached %s\n", pattern.c_str());
    }
    return result;
}

const SoakPass kDamage("damage", runDamage);

}  // namespace

}  // namespace soak
