/*
 * Picks the texture region that a sprite shows and turns it into a quad at drawing time. The
 * setters end in `show`, which stores the region and takes its size as the content size. Drawing
 * maps the original size onto the content size of that moment, so a later resize stretches the
 * picture.
 */
#include "engine/render/Sprite.h"

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine {

Sprite::Sprite() {
    setAnchor(kCenterAnchor);
}

Sprite::Sprite(SpriteFrame* frame) : Sprite() {
    setFrame(frame);
}

Sprite::Sprite(Texture* texture) : Sprite() {
    setTexture(texture);
}

Sprite* Sprite::fromImage(const std::string& name) {
    auto* sprite = makeAuto<Sprite>();
    return sprite->setImage(name) ? sprite : nullptr;
}

bool Sprite::setImage(const std::string& name) {
    // A loaded frame wins over an image file of the same name.
    if (SpriteFrame* frame = SpriteFrameCache::shared().find(name)) {
        setFrame(frame);
        return true;
    }
    Texture* texture = TextureCache::shared().load(name);
    if (texture) show(TextureRegion::whole(texture, name));
    return texture != nullptr;
}

void Sprite::setFrame(SpriteFrame* frame) {
    if (!frame) return setTexture(nullptr);
    show(frame->region());
}

void Sprite::setTexture(Texture* texture) {
    show(TextureRegion::whole(texture));
}

void Sprite::show(const TextureRegion& region) {
    _region = region;
    if (_region.texture) setContentSize(_region.originalSize);
}

std::optional<Quad> Sprite::pictureQuad(Size box, Color color) const {
    return _region.stretch(Rect::from({}, _region.originalSize), flipped(Rect::from({}, box), box), color);
}

Rect Sprite::flipped(Rect area, Size box) const {
    // In a box 100 wide, an area at x 10 with width 30 becomes x 90 with width -30, so it runs
    // left to 60.
    if (_flippedX) area = {box.width - area.x, area.y, -area.width, area.height};
    if (_flippedY) area = {area.x, box.height - area.y, area.width, -area.height};
    return area;
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld, bool) {
    // Most of a large scene is off screen, and this costs less than making the quad.
    if (!renderer.isVisible(Rect::from({}, contentSize()), toWorld)) return;
    // There is no quad without a texture, or when trimming left nothing of the picture.
    if (const auto quad = pictureQuad(contentSize(), displayedColor())) {
        renderer.drawQuad(texture(), *quad, toWorld);
    }
}

}  // namespace engine
