/*
 * Answers for a challenge from two shared stores: ChallengeManager gives its counts and the record
 * to play, and PuzzleStore gives the classic picture that decides its name and its lock.
 */
#include "Classes/model/challenge/ChallengePuzzle.h"

#include "Classes/model/challenge/ChallengeManager.h"
#include "Classes/model/levels/PuzzleStore.h"
#include "framework/text/Strings.h"

std::string ChallengePuzzle::getClassicName() const {
    const Puzzle* picture = PuzzleStore::shared().findPuzzleById(puzzleId);
    return picture ? qelvar::getLocalizedString(picture->names) : std::string();
}

void ChallengePuzzle::loadData(const std::function<void(ChallengePuzzleData*)>& callback) {
    ChallengeManager::shared().loadPuzzleData(this, callback);
}

int ChallengePuzzle::getStartCount() const {
    return ChallengeManager::shared().getStartCount(id);
}

int ChallengePuzzle::getFinishCount() const {
    return ChallengeManager::shared().getFinishCount(id);
}

bool ChallengePuzzle::isLocked() const {
    const Puzzle* picture = PuzzleStore::shared().findPuzzleById(puzzleId);
    return !picture || !picture->isFinished();
}

ChallengeCollection* ChallengePuzzle::getCollection() const {
    return collection.get();
}

// Reads a record such as {"id": 305, "attr": {"thumb": "a.png", "pid": 41}}. The index and the
// collection are not part of it; ChallengeManager::loadPuzzles sets them afterwards.
void from_json(const Json& json, ChallengePuzzle& challenge) {
    opt_to(json, "id", challenge.id);
    const Json& attributes = qelvar::member(json, "attr");
    opt_to(attributes, "thumb", challenge.thumbnail);
    opt_to(attributes, "pid", challenge.puzzleId);
}
