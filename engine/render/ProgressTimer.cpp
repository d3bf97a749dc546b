/*
 * Shows a share of a sprite's picture by cutting its quad with straight lines before it goes to
 * the renderer. Each cut of a Piece yields a new convex outline, with texture coordinates
 * interpolated just like positions, so the picture is cropped and not squeezed. A bar takes four
 * cuts to a rectangle; a radial sweep takes one or two wedges of two cuts each. The setters clamp
 * their input, and drawing relies on those ranges.
 */
#include "engine/render/ProgressTimer.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// Within 0 to `limit`; 0 for a NaN.
float clampTo(float value, float limit) {
    // A comparison with a NaN is false, which leads to the 0; `std::min` alone would hand the NaN
    // on.
    return value > 0 ? std::min(value, limit) : 0;
}

Vec2 clampToUnit(Vec2 value) {
    return {clampTo(value.x, 1), clampTo(value.y, 1)};
}

/// What is left of a quad after straight cuts.
class Piece {
public:
    explicit Piece(const Quad& quad) {
        for (const Vertex& corner : quad) append(corner);
    }

    /// Keeps the side of the line through `point` that `normal` points to.
    Piece cut(Vec2 point, Vec2 normal) const {
        Piece kept;
        for (size_t i = 0; i < _count; ++i) {
            const Vertex& from = _corners[i];
            const Vertex& to = _corners[(i + 1) % _count];
            const float fromDepth = glm::dot(from.position - point, normal);
            const float toDepth = glm::dot(to.position - point, normal);
            // A corner right on the line is kept. The product below is then 0, so no second corner
            // is added at the same place.
            if (fromDepth >= 0) kept.append(from);
            if (fromDepth * toDepth < 0) {
                // The signs differ here, so the divisor is not zero. Depths of 3 and -1 put the
                // crossing at 3/4 of the way.
                const float share = fromDepth / (fromDepth - toDepth);
                kept.append({glm::mix(from.position, to.position, share), glm::mix(from.uv, to.uv, share),
                             from.color});
            }
        }
        return kept;
    }

    void draw(Renderer& renderer, Texture* texture, const Transform& toWorld) const {
        // A fan around the first corner, two triangles to a quad. Five corners give 0 1 2 3 and 0
        // 3 4 4, where the repeated corner makes a triangle; fewer than three give nothing.
        for (size_t i = 1; i + 1 < _count; i += 2) {
            const Quad quad{_corners[0], _corners[i], _corners[i + 1], _corners[std::min(i + 2, _count - 1)]};
            renderer.drawQuad(texture, quad, toWorld);
        }
    }

private:
    Piece() = default;

    void append(const Vertex& corner) {
        if (_count < _corners.size()) _corners[_count++] = corner;
    }

    /// A cut adds one corner at the most, and a bar takes four.
    std::array<Vertex, 8> _corners;
    size_t _count = 0;
};

Piece cutToRect(const Piece& piece, const Rect& area) {
    const Vec2 low = area.origin();
    const Vec2 high{area.maxX(), area.maxY()};
    return piece.cut(low, {1, 0}).cut(low, {0, 1}).cut(high, {-1, 0}).cut(high, {0, -1});
}

/// The wedge between two angles, clockwise in turns from the top and at most half a turn apart.
Piece cutToWedge(const Piece& piece, Vec2 centre, float from, float to) {
    // The direction clockwise of the ray at this angle: at 0 the ray points up and this is {1, 0};
    // at a quarter turn the ray points right and this is {0, -1}.
    const auto onwards = [](float turns) {
        const float radians = turns * 2 * std::numbers::pi_v<float>;
        return Vec2(std::cos(radians), -std::sin(radians));
    };
    return piece.cut(centre, onwards(from)).cut(centre, -onwards(to));
}

}  // namespace

ProgressTimer::ProgressTimer(Sprite* sprite) {
    setAnchor(kCenterAnchor);
    setSprite(sprite);
}

void ProgressTimer::setSprite(Sprite* sprite) {
    // The size is taken once, here. A null sprite leaves the old size in place.
    _sprite = sprite;
    if (sprite) setContentSize(sprite->contentSize());
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = clampTo(percentage, 100);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    _midpoint = clampToUnit(midpoint);
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    _barChangeRate = clampToUnit(rate);
}

Rect ProgressTimer::barArea() const {
    const Vec2 whole = contentSize().toVec2();
    // At 25 percent, a width of 200 with a rate of 1 misses 150. A midpoint of 0.5 puts half of
    // that on the left, so the bar runs from 75 to 125.
    const Vec2 missing = whole * _barChangeRate * (1 - _percentage / 100);
    return Rect::from(missing * _midpoint, {whole.x - missing.x, whole.y - missing.y});
}

void ProgressTimer::draw(Renderer& renderer, const Transform& toWorld, bool) {
    if (!_sprite) return;
    const std::optional<Quad> quad = _sprite->pictureQuad(contentSize(), displayedColor() * _sprite->color());
    if (!quad) return;

    Texture* texture = _sprite->texture();
    if (_percentage == 100) return renderer.drawQuad(texture, *quad, toWorld);
    if (_type == Type::Bar) return cutToRect(Piece(*quad), barArea()).draw(renderer, texture, toWorld);

    const float turns = _percentage / 100;
    // Two cuts can bound a wedge of half a turn at the most, so a longer sweep is split: 75
    // percent draws 0 to 0.5 and then 0.5 to 0.75. At 0 percent the loop ends before the first
    // wedge.
    for (const float from : {0.0f, 0.5f}) {
        if (turns <= from) break;
        const Piece wedge =
            cutToWedge(Piece(*quad), _midpoint * contentSize().toVec2(), from, std::min(turns, from + 0.5f));
        wedge.draw(renderer, texture, toWorld);
    }
}

}  // namespace engine
