// How a classic game is saved and restored.

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/model/play/GameData.h"
#include "Classes/model/play/GameProgressData.h"
#include "Classes/model/player/UserData.h"
#include "engine/io/Files.h"
#include "framework/text/Format.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kFilePrefix[] = "game_";

/// Empty when the level's package lacks that round.
RefPtr<ExtraTreasureData> loadExtraRound(const PuzzleData& level, int round) {
    auto extra = makeRef<ExtraTreasureData>();
    from_json(level.getResLoader()->loadMsgPack(formatText("extra_%d", round)), *extra);
    extra->assignTreasureImages(&level);
    return extra;
}

}  // namespace

std::string GameData::getDataFile(int ofRound) const {
    if (mode != GameMode::Classic) return {};

    const std::string path = Files::shared().writablePath() + kFilePrefix + std::to_string(getPuzzleId());
    return ofRound == 0 ? path : path + "_e" + std::to_string(ofRound);
}

void GameData::applyStoredFile() {
    if (mode != GameMode::Classic) return;

    moveMisplacedFile();
    const int extraRound = puzzleData->getExtraLevel();
    if (extraRound != 0 && resumeRound(extraRound)) return;

    resumeRound(0);
    firstPlay = UserData::shared().getPuzzleFinishCount(getPuzzleId()) == 0;
}

/// Older versions kept every round in the classic round's file.
void GameData::moveMisplacedFile() const {
    const int storedRound = opt(parseMsgPackFile(getDataFile(0)), "e", 0);
    if (storedRound > 0) Files::shared().rename(getDataFile(0), getDataFile(storedRound));
}

bool GameData::resumeRound(int wantedRound) {
    round = wantedRound;
    extraData = round == 0 ? nullptr : loadExtraRound(*puzzleData, round);
    readFile();
    fixFoundIfUpdated();
    if (getTotalFoundCount() < getTreasureTotalCount()) return true;

    // A classic round kept with every place found is a win that could not be stored when it was played.
    if (round == 0 && getTotalFoundCount() > 0) storeWin();
    reset();
    return false;
}

/// The file's name tells its round. Its "e" is not believed, or a damaged one could open a locked round.
void GameData::readFile() {
    const Json file = parseMsgPackFile(getDataFile(round));
    for (const auto& [imageId, indexes] : members(member(file, "s"))) {
        for (const int index : listOf<int>(indexes)) foundMap[imageId].insert(index);
    }
    opt_to(file, "d", elapsed);
    opt_to(file, "h", hintsUsed);
}

/// A newer build of the level may have fewer kinds or places than the one that was saved.
void GameData::fixFoundIfUpdated() {
    const auto stored = std::exchange(foundMap, {});
    for (const TreasureData* kind : getTreasures()) {
        const auto found = stored.find(kind->imageId);
        if (found == stored.end()) continue;
        for (const int index : found->second) {
            if (index >= 0 && index < std::ssize(kind->places)) setFound(kind, index);
        }
    }
}

void GameData::save() const {
    if (mode != GameMode::Classic) return;

    const Json file = {{"s", foundMap}, {"d", elapsed}, {"h", hintsUsed}, {"e", round}};
    const uint64_t number = ++_saves->latest;
    _saves->isStored = false;
    Files::shared().queueWrite(getDataFile(round), toMsgPack(file), [saves = _saves, number](bool stored) {
        if (number == saves->latest) saves->isStored = stored;
    });
}

void GameData::clean() const {
    if (mode != GameMode::Classic) return;
    Files::shared().remove(getDataFile(round));
    // A save still under way no longer counts.
    ++_saves->latest;
    _saves->isStored = true;
}

bool GameData::storeWin() const {
    UserData& player = UserData::shared();
    const bool stored =
        player.setPuzzleFinished(puzzleData->puzzle) && player.setPuzzleExtraLevel(getPuzzleId(), round + 1);
    if (stored) clean();
    return stored;
}

void GameData::reset() {
    foundMap.clear();
    elapsed = 0;
    hintsUsed = 0;
    clean();
}

void GameData::saveProgression() const {
    if (mode != GameMode::Classic) return;

    if (!_saves->isStored) save();
    // A classic round that is won can be played again, from nothing.
    const int found = round == 0 && isAllTreasuresFound() ? 0 : getTotalFoundCount();
    GameProgressData::shared().setGameProgress(getPuzzleId(), {round, found, getTreasureTotalCount()});
}

void GameData::clearData() {
    Files& files = Files::shared();
    for (const std::string& path : files.list(files.writablePath())) {
        // A folder's path ends in "/", which leaves it no name here.
        const std::string name = path.substr(path.rfind('/') + 1);
        if (name.find(kFilePrefix) != std::string::npos) files.remove(path);
    }
}
