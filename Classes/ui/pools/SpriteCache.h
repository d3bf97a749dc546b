#pragma once

#include "Classes/ui/pools/CacheBase.h"
#include "engine/render/Sprite.h"

/// Pools of sprites, asked for by {the name of a frame or file}. They are handed out as they were left.
class SpriteCache : public CacheBase {
protected:
    engine::Node* create(Keys keys) override { return engine::Sprite::fromImage(*keys.begin()); }
};
