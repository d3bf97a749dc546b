#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/RefCounted.h"
#include "framework/util/Json.h"

class ChallengeCollection;
class ChallengePuzzleData;

/// One challenge as its collection lists it: a timed game on a classic picture. It is open once that picture
/// has been won, and finished once the challenge itself has been won. Engine thread only.
class ChallengePuzzle : public engine::RefCounted {
public:
    /// The picture's name in the current language; empty when the catalogue has no such picture.
    std::string getClassicName() const;
    /// Reads what is played; the callback gets null when the catalogue has no record of it.
    void loadData(const std::function<void(ChallengePuzzleData*)>& callback);

    int getStartCount() const;
    int getFinishCount() const;
    bool isFinished() const { return getFinishCount() > 0; }
    /// Until its picture has been won in the classic round, or while the catalogue has no such picture.
    bool isLocked() const;

    /// Null once the collection is gone.
    ChallengeCollection* getCollection() const;

    int id = 0;
    /// Its place in the collection's list, from 0.
    int index = 0;
    /// The classic picture that it is played on.
    int puzzleId = 0;
    /// An address, or the name of an image.
    std::string thumbnail;
    /// The collection holds the challenge, not the other way round.
    engine::WeakPtr<ChallengeCollection> collection;
};

using ChallengePuzzleList = std::vector<engine::RefPtr<ChallengePuzzle>>;

/// What is missing or mistyped is skipped.
void from_json(const Json& json, ChallengePuzzle& challenge);
