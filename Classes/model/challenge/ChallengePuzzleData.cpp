/*
 * Reads and writes the record of one game and ties it to its challenge and collection. The record
 * is read first, then setChallenge overrides its picture, and setCollection gives the treasures
 * their images. Until that last step the treasures may have nothing to draw.
 */
#include "Classes/model/challenge/ChallengePuzzleData.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Classes/model/challenge/ChallengeCollection.h"
#include "framework/text/Format.h"
#include "framework/util/Records.h"

ChallengePuzzleData::ChallengePuzzleData() = default;
ChallengePuzzleData::~ChallengePuzzleData() = default;

int ChallengePuzzleData::getId() const {
    return _challenge ? _challenge->id : 0;
}

int ChallengePuzzleData::getChallengeId() const {
    return _challenge ? _challenge->id : -1;
}

int ChallengePuzzleData::getCollectionId() const {
    return _collection ? _collection->id : -1;
}

std::string ChallengePuzzleData::getName() const {
    if (!_collection || !_challenge) return {};
    // The index starts at 0 and the shown number at 1, so index 2 gives " - 03"; from index 99 on
    // it takes three digits.
    return _collection->getName() + qelvar::formatText(" - %02d", _challenge->index + 1);
}

engine::Vec2 ChallengePuzzleData::getStartPoint() const {
    return border.center();
}

void ChallengePuzzleData::setChallenge(ChallengePuzzle* challenge) {
    _challenge = challenge;
    if (challenge) puzzleId = challenge->puzzleId;
}

void ChallengePuzzleData::setCollection(ChallengeCollection* collection) {
    _collection = collection;
    if (!collection) return;

    // The sounds are read only along with the images, so a later game of the same collection reads
    // neither again.
    if (collection->loadTreasureImages()) collection->loadSounds();
    for (TreasureData* kind : treasures) kind->assignImage(collection);
    // Must come after the images are assigned, or kinds still waiting for theirs would be dropped.
    std::erase_if(treasures, [](const TreasureData* kind) { return !kind->image; });
}

void from_json(const Json& json, ChallengePuzzleData& data) {
    opt_to(json, "puzzle", data.puzzleId);
    opt_to(json, "reqCount", data.requiredCount);
    opt_to(json, "countdown", data.countdown);
    opt_to(json, "scale", data.scale);
    opt_to(json, "minScale", data.minScale);
    opt_to(json, "maxScale", data.maxScale);
    opt_to(json, "border", data.border);
    data.treasures = qelvar::readSharedRecords<TreasureData>(qelvar::member(json, "t"));
}

void to_json(Json& json, const ChallengePuzzleData& data) {
    const engine::Rect& border = data.border;
    // The list under "t" is created empty, so a game without treasures is written as [] and not as
    // null.
    json = {{"puzzle", data.puzzleId},
            {"reqCount", data.requiredCount},
            {"countdown", data.countdown},
            {"scale", data.scale},
            {"minScale", data.minScale},
            {"maxScale", data.maxScale},
            {"border", {border.x, border.y, border.width, border.height}},
            {"t", Json::array()}};
    for (const TreasureData* kind : data.treasures) json["t"].push_back(*kind);
}
