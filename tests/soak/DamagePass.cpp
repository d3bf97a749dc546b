// The damage pass: the game starts on a player's folder with one file damaged, or with one path of its
// server answering badly, and must neither crash nor hang, and must either play or show the failure and let
// the player go on.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Classes/model/levels/PuzzleStore.h"
#include "desktop/host/BuildFolder.h"
#include "desktop/host/TempFolder.h"
#include "server/LocalServer.h"
#include "tests/soak/FileDamage.h"
#include "tests/soak/ForkedRound.h"
#include "tests/soak/Passes.h"
#include "tests/soak/PlayerSteps.h"
#include "tests/soak/ServerContent.h"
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
constexpr const char* kCacheFolders[] = {"puzzle_cache", "imgCache", "collection_cache", "online_release"};
/// Where the game keeps each picture's package, in a folder named by the picture's id.
constexpr char kPictureCache[] = "puzzle_cache/";
/// Left by a round whose server was asked on its path.
constexpr char kReachedMark[] = "reached.mark";

/// What the rounds share: the folder of a player's first hour, and the server's content after it.
struct Setting {
    std::string played;
    std::string content;
    /// In the catalogue, of the picture that has a newer build after the first hour.
    size_t updatedPicture = 0;
};

struct Round {
    std::string name;
    std::function<void(const std::string& folder)> work;
    /// For a round of a server path.
    std::string pattern;
    std::string answer;
};

void copyFolder(const std::string& from, const std::string& to) {
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

/// A first launch, finds, a coin hunt, a download and a bonus, so that the folder holds what a player's
/// would.
void playAsAPlayerWould(const std::string& folder, const std::string& content) {
    Game game = Game::atHome({.serverContent = content, .dataFolder = folder});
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

/// What a player who comes back does: plays on, and goes home. Gives the picture that was opened.
size_t playOn(Game& game, engine::Random& random, const WhileWaiting& whileWaiting) {
    goHome(game);
    const auto picture = static_cast<size_t>(random.integer(0, kPictureChoice));
    playPicture(game, picture, kLaterFinds, whileWaiting);
    return picture;
}

/// A failure that the player saw must not outlast its cause: with nothing in the way any more, the picture
/// plays, be it at the first try or at the second.
void playsOnceNothingStandsInTheWay(Game& game, size_t picture) {
    if (playPicture(game, picture, kLaterFinds)) return;
    if (!playPicture(game, picture, kLaterFinds)) {
        throw std::runtime_error("picture " +
                                 std::to_string(picture % PuzzleStore::shared().getPuzzles().size()) +
                                 " fails again and again once its cause has gone");
    }
}

/// The catalogue's index of the picture whose package the file is, or else the one given.
size_t pictureOfFile(const std::string& file, size_t otherwise) {
    if (!file.starts_with(kPictureCache)) return otherwise;
    const int id = std::stoi(file.substr(std::string_view(kPictureCache).size()));
    const auto& pictures = PuzzleStore::shared().getPuzzles();
    const auto picture = std::ranges::find(pictures, id, [](const auto& each) { return each->id; });
    return picture == pictures.end() ? otherwise : static_cast<size_t>(picture - pictures.begin());
}

Round fileRound(const Setting& setting, const std::string& file, Harm harm, uint32_t seed) {
    return {file + " " + nameOf(harm), [=](const std::string& folder) {
                engine::Random random(seed);
                copyFolder(setting.played, folder);
                harmFile(folder + file, harm, random);
                Game game = Game::atHome({.serverContent = setting.content, .dataFolder = folder});
                const size_t picture = playOn(game, random, [] {});
                openBonusLink(game, kNewToken);
                leaveAndReturn(game);
                // The server answers well all along.
                playsOnceNothingStandsInTheWay(game, pictureOfFile(file, picture));
                playsOnceNothingStandsInTheWay(game, setting.updatedPicture);
            }};
}

/// Lets held requests go, so that a server thread never outlives the game.
struct HeldRequestsDropped {
    ~HeldRequestsDropped() {
        if (server) server->dropHeldRequests();
    }
    server::LocalServer* server;
};

void takeStep(Game& game, ExtraStep step, const WhileWaiting& whileWaiting, size_t updatedPicture) {
    switch (step) {
        case ExtraStep::None: break;
        case ExtraStep::SignIn: signIn(game, whileWaiting); break;
        case ExtraStep::DeleteAccount: deleteAccount(game, whileWaiting); break;
        case ExtraStep::PushToken: reportPushToken(game); break;
        case ExtraStep::InstallReferrer: reportInstallReferrer(game); break;
        case ExtraStep::RateTheGame: rateTheGame(game, whileWaiting); break;
        case ExtraStep::SendFeedback: sendFeedback(game, whileWaiting); break;
        case ExtraStep::PlayUpdated: playPicture(game, updatedPicture, kLaterFinds, whileWaiting); break;
        case ExtraStep::CoinHunt: tryCoinHunt(game, whileWaiting); break;
    }
}

Round pathRound(const Setting& setting, const ServerPath& path, BadAnswer answer, uint32_t seed) {
    return {std::string(path.pattern) + " " + nameOf(answer),
            [=](const std::string& folder) {
                engine::Random random(seed);
                if (!path.beforeAccount) copyFolder(setting.played, folder);
                if (path.download) {
                    for (const char* cache : kCacheFolders) fs::remove_all(folder + cache);
                }
                std::vector<std::pair<std::string, server::Fault>> faults = {
                    {path.pattern, faultOf(path, answer, random)}};
                if (path.fallsBackFrom)
                    faults.emplace_back(path.fallsBackFrom, faultOf(path, BadAnswer::Garbled, random));
                Game game =
                    Game::atHome({.serverContent = setting.content, .faults = faults, .dataFolder = folder});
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
                const size_t picture = playOn(game, random, letLateOnesGo);
                letLateOnesGo();
                winPicture(game, static_cast<size_t>(random.integer(0, kPictureChoice)), letLateOnesGo);
                letLateOnesGo();
                openBonusLink(game, kNewToken, letLateOnesGo);
                letLateOnesGo();
                leaveAndReturn(game);
                letLateOnesGo();
                takeStep(game, path.step, letLateOnesGo, setting.updatedPicture);
                letLateOnesGo();
                goHome(game);
                if (!server.requests(path.pattern).empty()) std::ofstream(folder + kReachedMark);
                server.clearFaults();
                server.dropHeldRequests();
                playsOnceNothingStandsInTheWay(game, picture);
                playsOnceNothingStandsInTheWay(game, setting.updatedPicture);
            },
            path.pattern, nameOf(answer)};
}

/// The first `count` of them, or all on a long run; in an order of the seed's, so that a budget that runs out
/// leaves a spread of them done.
std::vector<Round> chosen(std::vector<Round> rounds, bool all, size_t count, engine::Random& random) {
    std::shuffle(rounds.begin(), rounds.end(), random);
    if (!all && rounds.size() > count) rounds.resize(count);
    return rounds;
}

/// One of each in turn while both last, so that a budget that runs out leaves both kinds done.
std::vector<Round> takenInTurn(std::vector<Round> first, std::vector<Round> second) {
    std::vector<Round> rounds;
    for (size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        if (i < first.size()) rounds.push_back(std::move(first[i]));
        if (i < second.size()) rounds.push_back(std::move(second[i]));
    }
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
    const desktop::TempFolder server;
    Setting setting{.played = played.path(), .content = server.path() + "content/"};
    ServerContent content(desktop::serverContentFolder(), setting.content);
    const RoundOutcome playing =
        runForked([&] { playAsAPlayerWould(setting.played, setting.content); }, kRoundLimit);
    if (!playing.passed) {
        report("fault", "a player's first hour", playing.failure);
        return {.rounds = 1, .faults = 1};
    }
    setting.updatedPicture = content.publishSameBytesAnew();
    const std::vector<std::string> files = writableFiles(played.path());
    std::printf("damage: the player's folder holds %zu files of the game's\n", files.size());
    if (options.longRun) {
        for (const std::string& file : files) std::printf("damage:   %s\n", file.c_str());
    }

    std::vector<Round> fileRounds;
    for (const std::string& file : files) {
        for (const Harm harm : kHarms) fileRounds.push_back(fileRound(setting, file, harm, random()));
    }
    std::vector<Round> pathRounds;
    for (const ServerPath& path : serverPaths()) {
        for (const BadAnswer answer : kBadAnswers)
            pathRounds.push_back(pathRound(setting, path, answer, random()));
    }
    const std::vector<Round> rounds =
        takenInTurn(chosen(std::move(pathRounds), options.longRun, kShortPathRounds, random),
                    chosen(std::move(fileRounds), options.longRun, kShortFileRounds, random));

    /// The bad answers by the paths that they reached.
    std::map<std::string, std::vector<std::string>> struck;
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
        if (fs::exists(folder.path() + kReachedMark)) struck[round.pattern].push_back(round.answer);
    }
    std::printf("damage: %zu of the %zu paths asked for were reached by the game\n", struck.size(),
                asked.size());
    for (const std::string& pattern : asked) {
        if (!struck.contains(pattern)) {
            std::printf("damage: no round reached %s\n", pattern.c_str());
            continue;
        }
        std::string answers;
        for (const std::string& answer : struck[pattern]) answers += (answers.empty() ? "" : ", ") + answer;
        std::printf("damage: reached %s with %s\n", pattern.c_str(), answers.c_str());
    }
    return result;
}

const SoakPass kDamage("damage", runDamage);

}  // namespace

}  // namespace soak
