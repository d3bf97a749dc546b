/*
 * Keeps how far the rounds of each picture have got, in memory and in one MessagePack file. The
 * constructor loads that file, `setDefaultValueIfNeeded` gives a new picture its starting records,
 * and `setGameProgress` replaces one record and saves. It ignores a picture without records, so
 * the defaults must be set first. The getters read through `progressOf`, which falls back to a
 * default record for an unknown picture or round.
 */
#include "Classes/model/play/GameProgressData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/model/player/UserData.h"
#include "engine/core/Singleton.h"
#include "engine/io/Files.h"
#include "framework/util/Json.h"

namespace {

/// The totals are guesses, until a game of that round stores its own.
constexpr GameProgress kUnplayedRounds[] = {{0, 0, 175}, {1, 0, 80}, {2, 0, 30}};

/// A bar stops this far, less its margin, so that only a won round looks full.
constexpr float kFullestPercentage = 95;

std::vector<GameProgress> readRounds(const Json& list) {
    std::vector<GameProgress> rounds;
    for (const Json& record : qelvar::recordsOf(list)) {
        // A field that is absent reads as 0. The keys must match those that `to_json` writes.
        rounds.push_back({opt(record, "e", 0), opt(record, "n", 0), opt(record, "d", 0)});
    }
    return rounds;
}

}  // namespace

static void to_json(Json& json, const GameProgress& progress) {
    json = {{"e", progress.round}, {"n", progress.found}, {"d", progress.total}};
}

GameProgressData& GameProgressData::shared() {
    return engine::singleton<GameProgressData>();
}

GameProgressData::GameProgressData() {
    load();
}

std::string GameProgressData::getDataFile() {
    return engine::Files::shared().writablePath() + "game_progress";
}

void GameProgressData::load() {
    const Json file = qelvar::parseMsgPackFile(getDataFile());
    for (const Json& picture : qelvar::elements(qelvar::member(file, "p"))) {
        const JsonRefs idAndRounds = qelvar::elements(picture);
        // A picture is stored as a pair, its id and then the list of its rounds.
        const auto id = idAndRounds.size() == 2 ? qelvar::valueOf<int>(idAndRounds[0]) : std::nullopt;
        if (!id) return;
        // A picture kept with no records would never be given any.
        if (auto rounds = readRounds(idAndRounds[1]); !rounds.empty()) _pictures[*id] = std::move(rounds);
    }
}

void GameProgressData::save() const {
    engine::Files::shared().queueWrite(getDataFile(), qelvar::toMsgPack({{"p", _pictures}}));
}

bool GameProgressData::setDefaultValueIfNeeded(int puzzleId) {
    const auto [picture, isNew] =
        _pictures.try_emplace(puzzleId, std::begin(kUnplayedRounds), std::end(kUnplayedRounds));
    // Records that are already there, loaded or set earlier, are left alone.
    if (!isNew) return false;

    const UserData& user = UserData::shared();
    // An older overall percentage is carried over into the one round in play, capped so that
    // `found` cannot exceed `total`.
    if (const int percentage = std::min(user.getPuzzleProgression(puzzleId), 100); percentage > 0) {
        const int level = user.getPuzzleExtraLevel(puzzleId);
        // The level serves as an index, which works because the default records stand in the order
        // of their rounds. Any level but 1 or 2 falls back to the classic round.
        GameProgress& inPlay = picture->second[level == 1 || level == 2 ? level : 0];
        // Multiplying first keeps the integer division from losing the fraction: 40 percent of 80
        // is 3200 / 100, or 32.
        inPlay.found = inPlay.total * percentage / 100;
    }
    return true;
}

void GameProgressData::setGameProgress(int puzzleId, const GameProgress& progress) {
    const auto picture = _pictures.find(puzzleId);
    if (picture == _pictures.end()) return;
    const auto stored = std::ranges::find(picture->second, progress.round, &GameProgress::round);
    // Unchanged progress causes no write, so calling this often is cheap. A round without a record
    // is not added.
    if (stored == picture->second.end() || *stored == progress) return;

    *stored = progress;
    save();
}

GameProgress GameProgressData::progressOf(int puzzleId, int round) const {
    const auto picture = _pictures.find(puzzleId);
    if (picture == _pictures.end()) return {};
    const auto stored = std::ranges::find(picture->second, round, &GameProgress::round);
    return stored != picture->second.end() ? *stored : GameProgress();
}

int GameProgressData::getNumerator(int puzzleId, int round) const {
    return progressOf(puzzleId, round).found;
}

int GameProgressData::getDenominator(int puzzleId, int round) const {
    return progressOf(puzzleId, round).total;
}

float GameProgressData::getFixedPercentage(int puzzleId, int round, float margin) const {
    const GameProgress progress = progressOf(puzzleId, round);
    // An untouched round gives a plain 0, without the margin, and a total of 0 is not divided by.
    if (progress.found <= 0 || progress.total <= 0) return 0;

    const float percentage = static_cast<float>(progress.found) * 100 / static_cast<float>(progress.total);
    // Squeezes 0 to 100 into the span from `margin` to 95 less `margin`. With a margin of 2, half
    // found gives 50 * 91 / 100 + 2 = 47.5, and all found gives 93.
    return percentage * (kFullestPercentage - 2 * margin) / 100 + margin;
}

void GameProgressData::clearData() {
    for (auto& [id, rounds] : _pictures) {
        // Just the finds go. The records and their totals stay, so `setGameProgress` still has
        // something to update.
        for (GameProgress& progress : rounds) progress.found = 0;
    }
    save();
}
