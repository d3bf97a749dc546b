#pragma once

#include <string>

#include "engine/render/Sprite.h"

namespace qelvar {

/// A sprite that knows the texture of the batch that it was added to, so that a caller can ask whether a
/// sprite frame would come from that same texture. It passes the batch's texture on to the `LiveSprite`s
/// added to it while it has one.
class LiveSprite : public engine::Sprite {
public:
    // Autoreleased; null when there is no texture or frame.
    static LiveSprite* createWithTexture(engine::Texture* texture);
    static LiveSprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect);
    static LiveSprite* createWithSpriteFrame(engine::SpriteFrame* frame);

    /// A sprite frame or an image file.
    bool initWithFile(const std::string& fileName);
    const std::string& fileName() const { return _fileName; }

    /// The whole of the image file of that name, or else the sprite frame. False leaves the sprite as it was.
    bool setImage(const std::string& name) override;
    void setSpriteFrame(const std::string& name) { setImage(name); }

    /// Whether the frame comes from the batch's texture; false outside a batch, or when there is no such
    /// frame.
    bool checkSpriteFrameInBatch(const std::string& frameName) const;

    /// Null outside a batch, and once the texture is gone.
    engine::Texture* batchTexture() const { return _batchTexture.get(); }
    void setBatchTexture(engine::Texture* texture) { _batchTexture = texture; }

    /// Leaves the batch too, as every removal from a batch or from a sprite in one does.
    void removeFromParentAndCleanup(bool cleanUp);

protected:
    void adoptChild(engine::Node* child) override;
    void onChildRemoved(engine::Node* child) override;

private:
    std::string _fileName;
    engine::WeakPtr<engine::Texture> _batchTexture;
};

/// Whether the frame of this name comes from `batchTexture`; false for a null texture or no such frame.
bool isFrameOfTexture(const std::string& frameName, const engine::Texture* batchTexture);

}  // namespace qelvar
