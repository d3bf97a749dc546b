/*
 * Reads and writes hidden objects, and ties each to its look and to the names of its animations.
 * Reading fills in the image id but not the image pointer, so assignImage has to follow before the
 * look is used.
 */
#include "Classes/model/levels/TreasureData.h"

#include <nlohmann/json.hpp>

#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "Classes/model/levels/PuzzleData.h"
#include "framework/text/Format.h"
#include "framework/util/Records.h"

using namespace qelvar;

// Looks up imageId as it is now; if that changes later, the image has to be bound again.
void TreasureData::assignImage(const PuzzleData* level) {
    image = level->getTreasureImage(imageId);
}

void TreasureData::assignImage(const ChallengeCollection* collection) {
    image = collection->getTreasureImage(imageId);
}

// `place` is an index into `places`, while the name is built from that place's id. For id 7 the
// result is "t_7", in extra level 2 "t_extra_2_7", and in challenge 5 "t_challenge_5_7".
std::string TreasureData::getAnimationId(int place, int extraLevel,
                                         const ChallengePuzzleData* challenge) const {
    if (place < 0 || place >= std::ssize(places)) return {};
    const int id = places[static_cast<size_t>(place)].id;
    if (challenge) return formatText("t_challenge_%d_%d", challenge->getChallengeId(), id);
    return extraLevel > 0 ? formatText("t_extra_%d_%d", extraLevel, id) : formatText("t_%d", id);
}

void from_json(const Json& json, TreasureItemData& place) {
    opt_to(json, "p", place.position);
    opt_to(json, "z", place.z);
    opt_to(json, "id", place.id);
    opt_to(json, "g", place.group);
}

void from_json(const Json& json, TreasureData& treasure) {
    // Read as 64 bits because an unsigned 32-bit value can exceed the range of int.
    treasure.animated = static_cast<uint32_t>(opt<int64_t>(json, "e", 0));
    opt_to(json, "i", treasure.imageId);
    treasure.places = readRecords<TreasureItemData>(member(json, "m"));
}

void to_json(Json& json, const TreasureItemData& place) {
    json = {{"p", place.position}, {"z", place.z}, {"id", place.id}, {"g", place.group}};
}

void to_json(Json& json, const TreasureData& treasure) {
    json = {{"e", treasure.animated}, {"i", treasure.imageId}, {"m", treasure.places}};
}
