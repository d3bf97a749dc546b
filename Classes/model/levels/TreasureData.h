#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/model/levels/TreasureImageData.h"
#include "engine/core/RefCounted.h"

class ChallengeCollection;
class ChallengePuzzleData;
class PuzzleData;

/// One place where an object is hidden.
struct TreasureItemData {
    engine::Vec2 position{0, 0};
    int z = 0;
    /// Names the place's animation.
    int id = -1;
    /// The index of the area that it lies in.
    int group = -1;
};

/// One kind of hidden object: a look, and the places where it is hidden.
class TreasureData : public engine::RefCounted {
public:
    /// Binds it to the level's look of its image id, or to none.
    void assignImage(const PuzzleData* level);
    /// Binds it to the pack's look of its image id, or to none.
    void assignImage(const ChallengeCollection* collection);

    /// The name under which the level may hold an animation for a place; empty when there is no such place.
    /// `extraLevel` is the round; a challenge has animations of its own, whatever the round.
    std::string getAnimationId(int place, int extraLevel,
                               const ChallengePuzzleData* challenge = nullptr) const;

    /// 0 for a sprite, anything else for a skeleton.
    uint32_t animated = 0;
    std::string imageId;
    std::vector<TreasureItemData> places;
    /// Null until bound. It belongs to whatever it was bound to, which must outlive its use.
    const TreasureImageData* image = nullptr;
};

using TreasureList = std::vector<engine::RefPtr<TreasureData>>;

void from_json(const Json& json, TreasureItemData& place);
void from_json(const Json& json, TreasureData& treasure);

void to_json(Json& json, const TreasureItemData& place);
/// Without the image, which a reader binds again.
void to_json(Json& json, const TreasureData& treasure);
