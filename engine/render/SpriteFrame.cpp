/*
 * Turns parts of a picture into textured quads. `stretch` clips the part to what trimming left and
 * sends each remaining corner through `uvAt`.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

TextureRegion TextureRegion::whole(Texture* texture, std::string name) {
    if (!texture) return {};
    return {texture, Rect::from({}, texture->size()), texture->size(), {}, std::move(name)};
}

Vec2 TextureRegion::uvAt(Vec2 point) const {
    // The picture's y goes up and the texture's goes down. With rect y 20, height 30 and offset y
    // 5, point y 5 gives 50, the rect's lower edge.
    return Vec2(rect.x + (point.x - offset.x), rect.maxY() - (point.y - offset.y)) * resolution /
           texture->size().toVec2();
}

std::optional<Quad> TextureRegion::stretch(const Rect& part, const Rect& area, Color color) const {
    const Rect shown = part.intersection(trimmedBox());
    if (!texture || shown.width <= 0 || shown.height <= 0) return std::nullopt;

    // The scale comes from the whole part, so trimmed borders keep their space: 10 trimmed of 100,
    // stretched to 200, leaves 20 empty.
    const Vec2 scale = area.size().toVec2() / part.size().toVec2();
    const auto vertex = [&](Vec2 point) {
        return Vertex{area.origin() + (point - part.origin()) * scale, uvAt(point), color};
    };
    return Quad{vertex({shown.x, shown.y}), vertex({shown.maxX(), shown.y}),
                vertex({shown.maxX(), shown.maxY()}), vertex({shown.x, shown.maxY()})};
}

SpriteFrame::SpriteFrame(Texture* texture) : _region(TextureRegion::whole(texture)) {}

SpriteFrame::SpriteFrame(Texture* texture, Rect rect, Size originalSize, Vec2 offset, std::string name,
                         float resolution)
    : _region{texture, rect, originalSize, offset, std::move(name), resolution} {}

}  // namespace engine
