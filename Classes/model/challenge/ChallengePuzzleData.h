#pragma once

#include <string>

#include "Classes/model/levels/TreasureData.h"
#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"
#include "framework/util/Json.h"

class ChallengeCollection;
class ChallengePuzzle;

/// What one challenge plays: the objects to find, how many of them and in how long, and the part of the
/// classic picture that the camera keeps to. Engine thread only.
class ChallengePuzzleData : public engine::RefCounted {
public:
    ChallengePuzzleData();
    ~ChallengePuzzleData() override;

    int getPuzzleId() const { return puzzleId; }
    /// 0 without a challenge.
    int getId() const;
    /// -1 without a challenge.
    int getChallengeId() const;
    /// -1 without a collection.
    int getCollectionId() const;
    /// The collection's name and the challenge's number, as in "Forest - 03"; it needs both.
    std::string getName() const;
    /// The middle of the border.
    engine::Vec2 getStartPoint() const;

    ChallengePuzzle* getChallenge() const { return _challenge.get(); }
    ChallengeCollection* getCollection() const { return _collection.get(); }
    /// The challenge's picture is the one played.
    void setChallenge(ChallengePuzzle* challenge);
    /// Gives the objects their looks from the collection's pack, once the game is about to be loaded. Kinds
    /// whose look the pack lacks cannot be drawn, and are dropped.
    void setCollection(ChallengeCollection* collection);

    int puzzleId = 0;
    int countdown = 90;
    /// The finds that win the game.
    int requiredCount = 20;
    float scale = 1.8f;
    float minScale = 0.5f;
    float maxScale = 3.0f;
    /// In picture coordinates.
    engine::Rect border{0, 0, 0, 0};
    TreasureList treasures;

private:
    engine::RefPtr<ChallengePuzzle> _challenge;
    engine::RefPtr<ChallengeCollection> _collection;
};

/// Each key that is missing or mistyped keeps its default.
void from_json(const Json& json, ChallengePuzzleData& data);
void to_json(Json& json, const ChallengePuzzleData& data);
