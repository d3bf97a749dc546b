#pragma once

#include "Classes/ui/pools/CacheBase.h"

/// Pools of skeletal animations, asked for by {skeleton, atlas}. One that is handed out is upright and
/// opaque.
class SpineAnimationCache : public CacheBase {
protected:
    engine::Node* create(Keys keys) override;
    void resetNodeStates(engine::Node* node) override;
};
