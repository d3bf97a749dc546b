/*
 * Resolves a name to one texture, held weakly, and hands it to each `LiveSprite` as it is adopted;
 * removal sets that sprite's batch texture back to null. Children of other types pass through
 * unchanged.
 */
#include "framework/optional/widgets/LiveSpriteBatchNode.h"

#include "engine/io/Files.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "framework/optional/widgets/LiveSprite.h"

namespace qelvar {

using namespace engine;

bool LiveSpriteBatchNode::init(const std::string& name) {
    if (const SpriteFrame* frame = SpriteFrameCache::shared().find(name)) {
        _batchTexture = frame->texture();
    } else if (Files::shared().exists(name)) {
        _batchTexture = TextureCache::shared().load(name);
    }
    // A name found neither as a frame nor as a file is no failure: the node then just has no
    // texture.
    return true;
}

bool LiveSpriteBatchNode::checkSpriteFrameInBatch(const std::string& frameName) const {
    return isFrameOfTexture(frameName, batchTexture());
}

void LiveSpriteBatchNode::adoptChild(Node* child) {
    if (auto* sprite = dynamic_cast<LiveSprite*>(child)) sprite->setBatchTexture(batchTexture());
    Node::adoptChild(child);
}

void LiveSpriteBatchNode::onChildRemoved(Node* child) {
    if (auto* sprite = dynamic_cast<LiveSprite*>(child)) sprite->setBatchTexture(nullptr);
    Node::onChildRemoved(child);
}

}  // namespace qelvar
