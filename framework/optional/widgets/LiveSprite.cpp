#include "framework/optional/widgets/LiveSprite.h"

#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace qelvar {

using namespace engine;

bool isFrameOfTexture(const std::string& frameName, const Texture* batchTexture) {
    const SpriteFrame* frame = SpriteFrameCache::shared().find(frameName);
    if (!frame || !frame->texture() || !batchTexture) return false;
    return frame->texture()->glName() == batchTexture->glName();
}

LiveSprite* LiveSprite::createWithTexture(Texture* texture) {
    if (!texture) return nullptr;
    auto* sprite = makeAuto<LiveSprite>();
    sprite->setTexture(texture);
    return sprite;
}

LiveSprite* LiveSprite::createWithTexture(Texture* texture, const Rect& rect) {
    if (!texture) return nullptr;
    auto* sprite = makeAuto<LiveSprite>();
    const RefPtr frame = makeRef<SpriteFrame>(texture, rect, rect.size(), Vec2());
    sprite->setFrame(frame);
    return sprite;
}

LiveSprite* LiveSprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = makeAuto<LiveSprite>();
    sprite->setFrame(frame);
    return sprite;
}

bool LiveSprite::initWithFile(const std::string& fileName) {
    _fileName = fileName;
    return Sprite::setImage(fileName);
}

bool LiveSprite::setImage(const std::string& name) {
    // A file of that name goes first; asking the cache for a missing file would log an error.
    if (Files::shared().exists(name)) {
        if (Texture* texture = TextureCache::shared().load(name)) {
            setTexture(texture);
            return true;
        }
    }
    SpriteFrame* frame = SpriteFrameCache::shared().find(name);
    if (frame) setFrame(frame);
    return frame;
}

bool LiveSprite::checkSpriteFrameInBatch(const std::string& frameName) const {
    return isFrameOfTexture(frameName, batchTexture());
}

void LiveSprite::adoptChild(Node* child) {
    if (Texture* texture = batchTexture()) {
        if (auto* sprite = dynamic_cast<LiveSprite*>(child)) sprite->setBatchTexture(texture);
    }
    Sprite::adoptChild(child);
}

void LiveSprite::onChildRemoved(Node* child) {
    if (auto* sprite = dynamic_cast<LiveSprite*>(child)) sprite->setBatchTexture(nullptr);
    Sprite::onChildRemoved(child);
}

void LiveSprite::removeFromParentAndCleanup(bool cleanUp) {
    _batchTexture = nullptr;
    removeFromParent(cleanUp);
}

}  // namespace qelvar
