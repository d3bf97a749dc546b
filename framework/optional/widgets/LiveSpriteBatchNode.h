#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace qelvar {

/// A plain node that stands for one texture, an atlas: the `LiveSprite`s added to it take that texture as
/// their batch's, so that code can ask whether a frame can be shown from it.
class LiveSpriteBatchNode : public engine::Node {
public:
    /// The texture of the sprite frame of that name, or else of the image file.
    bool init(const std::string& name);

    /// Whether the frame comes from the batch's texture; false without one, or when there is no such frame.
    bool checkSpriteFrameInBatch(const std::string& frameName) const;

    /// Null when it has none, or the texture is gone.
    engine::Texture* batchTexture() const { return _batchTexture.get(); }

protected:
    void adoptChild(engine::Node* child) override;
    /// A sprite taken out leaves the batch.
    void onChildRemoved(engine::Node* child) override;

private:
    engine::WeakPtr<engine::Texture> _batchTexture;
};

}  // namespace qelvar
