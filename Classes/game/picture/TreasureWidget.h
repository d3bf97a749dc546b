#pragma once

#include "Classes/model/levels/TreasureData.h"
#include "Classes/ui/kd_Spine.h"
#include "engine/render/SpriteFrameCache.h"

class ChallengePuzzleData;

/// One hidden object on the picture: a sprite or a skeleton, drawn about the node's origin. The node is named
/// by its kind's image id. The level that owns the kind must outlive its use.
class TreasureWidget : public engine::Node {
public:
    /// The skeleton of an animated kind, with no animation set; null when it cannot be read. A challenge's
    /// skeletons come from its collection's pack.
    static kd_Spine* makeSpine(engine::Node* parent, const TreasureImageData& image,
                               ChallengePuzzleData* challenge = nullptr);

    /// `index` is one of the kind's places. An object whose frame or skeleton is missing is logged and gets a
    /// stand-in, since the picture cannot be won without it. `challenge` is null outside a challenge.
    bool init(engine::SpriteFrameCache* frameCache, const TreasureData* kind, int index,
              ChallengePuzzleData* challenge = nullptr);

    const TreasureData* getTreasureData() const { return _treasureData; }
    int getItemIndex() const { return _itemIndex; }
    const TreasureItemData& getPlace() const {
        return _treasureData->places[static_cast<size_t>(_itemIndex)];
    }

    /// What can be tapped, in the parent's space. Unlike `boundingBox`, it is centred on the position.
    engine::Rect getBoundingBox() const;
    /// The quarter of the picture that it lies in: 1 and 2 are the lower left and right, 3 and 4 the upper.
    int getBoundingArea(engine::Size pictureSize) const;

    /// Ends its idle motion.
    void onFound();
    /// A skeleton jumps, and then stands by.
    void onReachDest();

private:
    // These give the size of what they have added; nothing when it is missing.
    std::optional<engine::Size> addSpine(ChallengePuzzleData* challenge);
    std::optional<engine::Size> addSprite(const engine::SpriteFrameCache& frameCache);
    engine::Size addStandIn();

    const TreasureData* _treasureData = nullptr;
    int _itemIndex = 0;
    /// A child; null for a still object.
    kd_Spine* _spine = nullptr;
};
