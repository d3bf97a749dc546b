#pragma once

#include <string>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre and stretched over its content size. It holds one reference to its
/// texture and none to a frame. A new one shows nothing.
class Sprite : public Node {
public:
    Sprite();
    explicit Sprite(SpriteFrame* frame);

    /// Autoreleased; null when `setImage` fails.
    static Sprite* fromImage(const std::string& name);

    // Each of these also takes the picture's own size as the content size.

    /// The loaded sprite frame of this name, or else the image file. False leaves the sprite as it was.
    bool setImage(const std::string& name);
    void setFrame(SpriteFrame* frame);
    /// The whole texture. Null shows nothing and keeps the size.
    void setTexture(Texture* texture);

    Texture* texture() const;

    /// The name of the frame or file that is shown, if it has one.
    const std::string& imageName() const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
};

}  // namespace engine
