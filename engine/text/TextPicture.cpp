/*
 * Turns a text layout into a textured quad and keeps the texture from one drawing to the next.
 * Each drawing works out how many pixels a point covers on the target, paints again if the present
 * texture will not do at that scale, and draws the quad. A setter that changes a value only drops
 * the texture, so several changes in a row cost one painting, at the next visible drawing.
 */
#include "engine/text/TextPicture.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

constexpr float kMaxEffectReach = 200;
/// Below this many pixels to a point nothing can be read.
constexpr float kMinScale = 0.01f;
constexpr float kMaxScale = 64;
/// Enough for the beat of a button.
constexpr float kMaxStretch = 1.3f;
constexpr int kDrawsToComeToRest = 6;
/// Room for the soft edge of a glyph and for moving its baseline onto the pixel grid.
constexpr float kMarginPixels = 2;
/// Bounds the memory of one text on cards that would allow far more.
constexpr int kMaxTextureSide = 4096;

bool isSameScale(float a, float b) {
    return std::abs(a - b) <= a * 1e-4f;
}

// The columns are where the unit axes land, so turning does not matter, and of an uneven scale
// such as 2 by 0.5 the larger counts.
float largestScaleOf(const Transform& transform) {
    return std::max(glm::length(Vec2(transform[0])), glm::length(Vec2(transform[1])));
}

/// Moves the transform by less than a pixel, so that `point` lands on the corner of one.
Transform snappedToPixels(Transform toWorld, Vec2 point, const Renderer& renderer) {
    const Vec2 world = transformPoint(toWorld, point);
    toWorld[2] += glm::vec3(renderer.nearestPixelCorner(world) - world, 0);
    return toWorld;
}

}  // namespace

void TextPicture::setOutline(TextOutline outline) {
    // Limiting comes before the comparison, so a width of 300 and then one of 500 both become 200
    // and the second keeps the texture.
    outline.width = limitLength(outline.width, kMaxEffectReach);
    const auto wanted = outline.width > 0 ? std::optional(outline) : std::nullopt;
    if (std::exchange(_effects.outline, wanted) != wanted) invalidate();
}

void TextPicture::setShadow(TextShadow shadow) {
    shadow.offset.x = limitLength(shadow.offset.x, kMaxEffectReach);
    shadow.offset.y = limitLength(shadow.offset.y, kMaxEffectReach);
    if (std::exchange(_effects.shadow, shadow) != shadow) invalidate();
}

void TextPicture::setWindow(const Rect& window) {
    if (std::exchange(_window, window) != window) invalidate();
}

void TextPicture::draw(Renderer& renderer, const TextLayout& layout, Vec2 topLeft, const Transform& toWorld,
                       Color tint) {
    const Rect box =
        _window ? layout.paintedBox(_effects).intersection(*_window) : layout.paintedBox(_effects);
    if (tint.a == 0 || !(box.width > 0 && box.height > 0)) return;
    if (!renderer.isVisible(Rect::from(topLeft + box.origin(), box.size()), toWorld)) return;
    const float targetScale = renderer.pixelScale();
    const float shownScale = std::min(targetScale * largestScaleOf(toWorld), kMaxScale);
    // This form also stops a scale that is not a number. Past it `targetScale` is above zero,
    // without which the doubling in `scaleToPaintAt` would not end.
    if (!(shownScale >= kMinScale)) return;

    if (const auto scale = scaleToPaintAt(shownScale, targetScale)) paint(layout, box, *scale);
    if (!_texture) return;

    const Rect area = Rect::from(topLeft + _area.origin(), _area.size());
    // Only a level texture shown pixel for pixel gains from snapping; a stretched or turned one is
    // filtered anyway.
    const bool matchesPixels = isSameScale(shownScale, _paintedScale) && toWorld[0].y == 0;
    renderer.drawQuad(_texture, makeQuad(area, {0, 0, 1, 1}, tint),
                      matchesPixels ? snappedToPixels(toWorld, area.origin(), renderer) : toWorld);
}

// Must run once for each drawing, as it replaces the scales it compares with. Painted at 2 and
// then shown at 2.2, a text is stretched at first; the sixth further drawing at 2.2 brings the
// count to 0 and has it painted at 2.2.
std::optional<float> TextPicture::scaleToPaintAt(float shownScale, float targetScale) {
    const bool sameScale = isSameScale(shownScale, std::exchange(_shownScale, shownScale));
    const bool sameTarget = std::exchange(_targetScale, targetScale) == targetScale;
    if (!sameTarget) {
        _drawsUntilRest = 0;
    } else {
        _drawsUntilRest = sameScale ? std::max(0, _drawsUntilRest - 1) : kDrawsToComeToRest;
    }

    if (_drawsUntilRest == 0) {
        if (_texture && isSameScale(shownScale, _paintedScale)) return std::nullopt;
        return shownScale;
    }
    if (_texture && shownScale <= _paintedScale * kMaxStretch) return std::nullopt;
    // Most animations end at the natural size, so the steps start there and double.
    float step = targetScale;
    while (shownScale > step * kMaxStretch) step *= 2;
    // With a target of 2, a text shown at 3 is past 2.6 and gets 4, which then serves up to 5.2.
    return step;
}

void TextPicture::paint(const TextLayout& layout, const Rect& box, float scale) {
    // Stored before the limit below is applied. Otherwise a text cut down to fit would look too
    // coarse at every drawing and be painted each time.
    _paintedScale = scale;
    // The last 2 is for rounding outwards, which adds up to a pixel at either end.
    const float room =
        static_cast<float>(std::min(Texture::maxSize(), kMaxTextureSide)) - 2 * kMarginPixels - 2;
    scale = std::min(scale, room / std::max(box.width, box.height));
    if (scale < kMinScale) return invalidate();

    const Vec2 low = glm::floor(box.origin() * scale) - kMarginPixels;
    const Vec2 high = glm::ceil(Vec2(box.maxX(), box.maxY()) * scale) + kMarginPixels;
    const Rect pixels{low.x, low.y, high.x - low.x, high.y - low.y};
    _texture = Texture::fromImage(*layout.paint(pixels, scale, _effects));
    _area = Rect::from(low / scale, pixels.size() * (1 / scale));
    ++_paintCount;
}

}  // namespace engine
