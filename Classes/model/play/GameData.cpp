/*
 * Holds the state of a running game and answers from the record of its mode: a challenge, a daily
 * task, an event task, or else the level itself. `setFound` adds to `foundMap`, from which the
 * counts, the progress and the open area are worked out at each call, so there are no totals to
 * keep in step. `update` advances the clock and the advertisement timer, which `isTimeout` and
 * `shouldShowAdBreak` test.
 */
#include "Classes/model/play/GameData.h"

#include <algorithm>

#include "Classes/model/player/UserData.h"
#include "engine/render/SpriteFrameCache.h"

namespace {

constexpr float kReviveSeconds = 30;
/// The least that passes between a newcomer's last spared find and the first advertisement break.
constexpr float kSecondsBeforeFirstBreak = 10;

}  // namespace

GameData* GameData::load(PuzzleData* level, ChallengePuzzleData* challenge, DailyTaskPuzzleData* dailyTask,
                         EventTaskPuzzleData* eventTask) {
    auto* game = new GameData(level, challenge, dailyTask, eventTask);
    // The pool gives up the reference from `new` later, so a caller that keeps the game must hold
    // it in a `RefPtr`.
    game->autorelease();
    return game;
}

GameData::GameData(PuzzleData* level, ChallengePuzzleData* challenge, DailyTaskPuzzleData* dailyTask,
                   EventTaskPuzzleData* eventTask)
    : puzzleData(level), challengeData(challenge), dailyTaskData(dailyTask), eventTaskData(eventTask) {
    if (challenge) {
        mode = GameMode::Challenge;
        countDown = static_cast<float>(challenge->countdown);
    } else if (dailyTask) {
        mode = GameMode::DailyTask;
    } else if (eventTask) {
        mode = GameMode::EventTask;
        countDown = static_cast<float>(eventTask->countdown);
    }
    // Comes last because it depends on `mode`: for anything but a classic game it returns at once,
    // and the game starts with no finds.
    applyStoredFile();
}

const TreasureList& GameData::getTreasures() const {
    if (challengeData) return challengeData->treasures;
    if (dailyTaskData) return dailyTaskData->treasures;
    if (eventTaskData) return eventTaskData->coins;
    return extraData ? extraData->treasures : puzzleData->treasures;
}

engine::SpriteFrameCache* GameData::getSpriteFrameCache() const {
    // A daily round hides the objects of its theme, which keeps their frames apart.
    if (dailyTaskData && dailyTaskData->spriteCache) return dailyTaskData->spriteCache.get();
    return &engine::SpriteFrameCache::shared();
}

void GameData::setFound(const TreasureData* kind, int index) {
    // The indexes form a set, so marking the same place twice counts once.
    foundMap[kind->imageId].insert(index);
}

bool GameData::isFound(const TreasureData* kind, int index) const {
    const auto found = foundMap.find(kind->imageId);
    return found != foundMap.end() && found->second.contains(index);
}

int GameData::getFoundCount(const TreasureData* kind) const {
    const auto found = foundMap.find(kind->imageId);
    return found == foundMap.end() ? 0 : static_cast<int>(found->second.size());
}

bool GameData::isAllFound(const TreasureData* kind) const {
    return getFoundCount(kind) >= std::ssize(kind->places);
}

int GameData::getTotalFoundCount() const {
    size_t count = 0;
    for (const auto& [imageId, indexes] : foundMap) count += indexes.size();
    return static_cast<int>(count);
}

int GameData::getTotalFoundValue() const {
    if (!eventTaskData) return 0;
    int value = 0;
    for (const auto& [imageId, indexes] : foundMap)
        value += static_cast<int>(indexes.size()) * eventTaskData->getItemValue(imageId);
    return value;
}

int GameData::getTreasureTotalCount() const {
    // This may differ from the number of places in the picture, which the other modes count below.
    if (challengeData) return challengeData->requiredCount;
    size_t count = 0;
    for (const TreasureData* kind : getTreasures()) count += kind->places.size();
    return static_cast<int>(count);
}

float GameData::getProgression() const {
    const int found = getTotalFoundCount();
    const int total = getTreasureTotalCount();
    // The comparison also catches a total of 0, which would otherwise be divided by. 20 found of
    // 80 gives 25.
    return found >= total ? 100 : static_cast<float>(found) * 100 / static_cast<float>(total);
}

int GameData::getCurrentGroupIndex() const {
    int group = puzzleData->getGroupCount();
    // Outside a first play the result is the number of areas, which stands for all of them open.
    if (!firstPlay) return group;

    const int found = getTotalFoundCount();
    while (group > 0 && found < puzzleData->getRequiredCount(group - 1)) --group;
    // Steps back from the end to the first area whose predecessor is cleared. If the areas need 5,
    // 12 and 20 finds, 7 finds fail against 20 and 12 but pass 5, which gives 1.
    return group;
}

bool GameData::isLastGroup() const {
    return getCurrentGroupIndex() + 1 == puzzleData->getGroupCount();
}

int GameData::getCurrentRequireCount() const {
    return firstPlay ? puzzleData->getRequiredCount(getCurrentGroupIndex()) : getTreasureTotalCount();
}

int GameData::getCurrentLeftCount() const {
    return std::max(getCurrentRequireCount() - getTotalFoundCount(), 0);
}

bool GameData::isCurrentGroupFound() const {
    if (!firstPlay) return isAllTreasuresFound();

    const int group = getCurrentGroupIndex();
    // Equality makes this true just at the find that reaches the mark: with a first area of 5
    // finds, at 5 but no longer at 6.
    return group > 0 && getTotalFoundCount() == puzzleData->getRequiredCount(group - 1);
}

void GameData::update(float seconds) {
    elapsed += seconds;
    adBreakTimer += seconds;
    if (UserData::shared().getTotalFoundCount() < adBreakFirst) {
        // With the default interval of 90 the timer is held at 80 until the player has enough
        // finds over all games, so at least 10 more seconds pass before a break is due.
        adBreakTimer = std::min(adBreakTimer, static_cast<float>(adBreakInterval) - kSecondsBeforeFirstBreak);
    }
}

void GameData::revive() {
    countDown += kReviveSeconds;
    ++reviveCount;
}

bool GameData::shouldShowAdBreak() const {
    // An interval of 0 turns breaks off here, whatever the timer says. A game with everything
    // found gets none either.
    return mode == GameMode::Classic && !isAllTreasuresFound() && adBreakInterval > 0 &&
           adBreakTimer > static_cast<float>(adBreakInterval);
}

// ---- The picture

float GameData::getInitScale() const {
    if (challengeData) return challengeData->scale;
    if (dailyTaskData) return dailyTaskData->scale;
    if (eventTaskData) return eventTaskData->scale;
    return puzzleData->scale;
}

float GameData::getMinScale() const {
    if (challengeData) return challengeData->minScale;
    if (dailyTaskData) return dailyTaskData->minScale;
    if (eventTaskData) return eventTaskData->minScale;
    return puzzleData->minScale;
}

float GameData::getMaxScale() const {
    // Daily and event games take this limit from the level, unlike the initial and the least
    // scale.
    return challengeData ? challengeData->maxScale : puzzleData->maxScale;
}

engine::Vec2 GameData::getStartPoint() const {
    if (challengeData) return challengeData->getStartPoint();
    if (dailyTaskData) return dailyTaskData->getStartPoint();
    if (eventTaskData) return eventTaskData->getStartPoint();
    return puzzleData->getStartPoint();
}

engine::Rect GameData::getBorder() const {
    if (challengeData) return challengeData->border;
    if (dailyTaskData) return dailyTaskData->window;
    if (eventTaskData) return eventTaskData->window;
    // A classic game, extra rounds included, is played on the whole picture.
    return {0, 0, puzzleData->width, puzzleData->height};
}
