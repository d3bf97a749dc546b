#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// How one skeleton stands and what it wears. It is worked out afresh each time: `reset`, `apply` for each
/// animation, then `placeBones`. None of these allocates, and neither does drawing.
class SkeletonPose {
public:
    explicit SkeletonPose(RefPtr<SkeletonData> data);

    SkeletonData* data() const { return _data; }

    // These outlast `reset`. False when the skeleton lacks what is named.
    bool setSkin(std::string_view skin);
    bool setAttachment(std::string_view slot, std::string_view attachment);

    void reset();
    /// Replaces whatever the animation has keys for.
    void apply(const KeyedAnimation& animation, float time);
    void placeBones();

    void draw(Renderer& renderer, const Transform& toWorld, Color tint) const;

private:
    struct BonePose {
        Placement placement;
        Transform toNode{1};
    };

    struct SlotPose {
        /// What the slot shows when no animation says otherwise.
        std::string chosen;
        const Attachment* attachment = nullptr;
        SkeletonColor color;
    };

    RefPtr<SkeletonData> _data;
    std::string _skin;
    // In step with the data's bones and slots.
    std::vector<BonePose> _bones;
    std::vector<SlotPose> _slots;
};

}  // namespace engine
