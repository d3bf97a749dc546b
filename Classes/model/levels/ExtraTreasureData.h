#pragma once

#include "Classes/model/levels/TreasureData.h"

/// The hidden objects of an extra round, as the entry "extra_<round>" of a level's package lists them.
class ExtraTreasureData : public engine::RefCounted {
public:
    /// Binds each kind to its look in the level, and drops those that have none.
    void assignTreasureImages(const PuzzleData* level);

    TreasureList treasures;
};

void from_json(const Json& json, ExtraTreasureData& round);
void to_json(Json& json, const ExtraTreasureData& round);
