#pragma once

#include <optional>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

/// Where a picture lies in a texture. The picture's own space is its untrimmed size, from the bottom left.
struct TextureRegion {
    RefPtr<Texture> texture;
    /// From the texture's top left. Like all lengths here it is in points: pixels over `resolution`.
    Rect rect;
    Size originalSize;
    /// Where the bottom left corner of `rect` lies in the picture.
    Vec2 offset;
    /// Of the frame or file, if there is one.
    std::string name;
    /// Pixels of the texture to one point.
    float resolution = 1;

    /// Null gives a region that shows nothing.
    static TextureRegion whole(Texture* texture, std::string name = {});

    /// What trimming has left of the picture.
    Rect trimmedBox() const { return Rect::from(offset, rect.size()); }

    /// The texture coordinate of a point of the picture. There must be a texture.
    Vec2 uvAt(Vec2 point) const;

    /// The quad that stretches a part of the picture over `area`, whose negative width or height mirrors it.
    /// Nothing when all of that part was trimmed away.
    std::optional<Quad> stretch(const Rect& part, const Rect& area, Color color) const;
};

/// One picture within a texture.
class SpriteFrame : public RefCounted {
public:
    /// The whole texture.
    explicit SpriteFrame(Texture* texture);

    /// `rect` is from the texture's top left. The picture was `originalSize` before its clear
    /// border was trimmed, and what is left has its bottom left corner at `offset` in that.
    SpriteFrame(Texture* texture, Rect rect, Size originalSize, Vec2 offset, std::string name = {},
                float resolution = 1);

    Texture* texture() const { return _region.texture; }
    Rect rect() const { return _region.rect; }
    Size originalSize() const { return _region.originalSize; }
    Vec2 offset() const { return _region.offset; }
    const TextureRegion& region() const { return _region; }

private:
    TextureRegion _region;
};

}  // namespace engine
