/*
 * Reads and writes an extra round's hidden objects under the key "t", and binds them to the images
 * of a level once that is loaded.
 */
#include "Classes/model/levels/ExtraTreasureData.h"

#include <nlohmann/json.hpp>

#include "framework/util/Records.h"

void ExtraTreasureData::assignTreasureImages(const PuzzleData* level) {
    // Binding comes first: the next step drops whatever still has no image.
    for (TreasureData* treasure : treasures) treasure->assignImage(level);
    std::erase_if(treasures, [](const TreasureData* treasure) { return !treasure->image; });
}

void from_json(const Json& json, ExtraTreasureData& round) {
    round.treasures = qelvar::readSharedRecords<TreasureData>(qelvar::member(json, "t"));
}

void to_json(Json& json, const ExtraTreasureData& round) {
    Json treasures = Json::array();
    for (const TreasureData* treasure : round.treasures) treasures.push_back(*treasure);
    json = {{"t", std::move(treasures)}};
}
