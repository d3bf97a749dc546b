#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

/// One picture within a texture. One pixel of it is one design point.
class SpriteFrame : public RefCounted {
public:
    /// The whole texture.
    explicit SpriteFrame(Texture* texture);

    /// `rect` is in the texture's pixels, from its top left. The picture was `originalSize` before its clear
    /// border was trimmed, and what is left has its bottom left corner at `offset` in that.
    SpriteFrame(Texture* texture, Rect rect, Size originalSize, Vec2 offset);

    Texture* texture() const { return _texture; }
    Rect rect() const { return _rect; }
    Size originalSize() const { return _originalSize; }
    Vec2 offset() const { return _offset; }

private:
    RefPtr<Texture> _texture;
    Rect _rect;
    Size _originalSize;
    Vec2 _offset;
};

}  // namespace engine
