#include "framework/widgets/RepeatSprite.h"

#include <glm/common.hpp>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace qelvar {

bool RepeatSprite::init(const std::string& frameName, engine::Size size) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().find(frameName);
    const engine::Vec2 tile = frame ? frame->originalSize().toVec2() : engine::Vec2();
    if (tile.x <= 0 || tile.y <= 0) {
        engine::logError("Cannot tile the frame %s: it is not loaded, or is empty", frameName.c_str());
        return false;
    }
    const engine::Vec2 area = glm::max(size.toVec2(), tile);
    setTexture(frame->texture());
    setContentSize({area.x, area.y});
    setAnchor(engine::kCenterAnchor);

    const glm::ivec2 count = glm::ceil(area / tile);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const engine::Vec2 fromTopLeft = (engine::Vec2(column, row) + 0.5f) * tile;
            add<engine::Sprite>(frame)->setPosition({fromTopLeft.x, area.y - fromTopLeft.y});
        }
    }
    return true;
}

}  // namespace qelvar
