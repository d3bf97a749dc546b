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
    explicit Sprite(Texture* texture);

    /// Autoreleased; null when `setImage` fails.
    static Sprite* fromImage(const std::string& name);

    // Each of these also takes the picture's own size as the content size.

    /// The loaded sprite frame of this name, or else the image file. False leaves the sprite as it was.
    virtual bool setImage(const std::string& name);
    /// Null shows nothing and keeps the size.
    void setFrame(SpriteFrame* frame);
    /// The whole texture. Null shows nothing and keeps the size.
    void setTexture(Texture* texture);

    Texture* texture() const { return _region.texture; }
    /// The part of the texture that is shown; of zero size without one.
    Rect textureRect() const { return _region.rect; }
    const TextureRegion& region() const { return _region; }

    /// The name of the frame or file that is shown, if it has one.
    const std::string& imageName() const { return _region.name; }

    // Flipping mirrors the picture within its box, and leaves the children alone.
    bool isFlippedX() const { return _flippedX; }
    void setFlippedX(bool flipped) { _flippedX = flipped; }
    void setFlippedY(bool flipped) { _flippedY = flipped; }

    /// The picture, flipped as set, stretched over a box at the origin. Nothing when there is none.
    std::optional<Quad> pictureQuad(Size box, Color color) const;

protected:
    /// Where an area of a box lands once the box is flipped; a flipped side has a negative length.
    Rect flipped(Rect area, Size box) const;

    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override;
    /// A subclass whose `prepareToDraw` may change its box says otherwise, since a node passed over misses
    /// it.
    bool drawsOnlyInsideItsBox() const override { return children().empty(); }

private:
    void show(const TextureRegion& region);

    TextureRegion _region;
    bool _flippedX = false;
    bool _flippedY = false;
};

}  // namespace engine
