#include "engine/render/GradientLayer.h"

#include <glm/common.hpp>

#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {
namespace {

/// Each colour weighs in by its alpha, as it does between the corners, so the gradient is even all over.
Color mixColors(Color start, Color end, float progress) {
    const float startWeight = start.a * (1 - progress);
    const float endWeight = end.a * progress;
    const float alpha = startWeight + endWeight;
    if (alpha <= 0) return kTransparent;
    const auto channel = [&](uint8_t from, uint8_t to) {
        return static_cast<uint8_t>(std::lround((from * startWeight + to * endWeight) / alpha));
    };
    return {channel(start.r, end.r), channel(start.g, end.g), channel(start.b, end.b),
            static_cast<uint8_t>(std::lround(alpha))};
}

/// Scaled so that the corners of a unit square span a length of 1 along it.
Vec2 normalised(Vec2 direction) {
    const float span = std::abs(direction.x) + std::abs(direction.y);
    return std::isnormal(span) ? direction / span : Vec2(0, -1);
}

}  // namespace

GradientLayer::GradientLayer(Color start, Color end, Vec2 direction) : ColorLayer(kWhite) {
    const Quad square = makeQuad({-0.5f, -0.5f, 1, 1}, {}, kWhite);
    for (size_t corner = 0; corner < square.size(); ++corner) {
        const float progress = 0.5f + glm::dot(square[corner].position, normalised(direction));
        _cornerColors[corner] = mixColors(start, end, glm::clamp(progress, 0.0f, 1.0f));
    }
}

void GradientLayer::draw(Renderer& renderer, const Transform& toWorld, bool) {
    Quad quad = makeQuad(Rect::from({}, contentSize()), {}, kWhite);
    for (size_t corner = 0; corner < quad.size(); ++corner) {
        quad[corner].color = _cornerColors[corner] * displayedColor();
    }
    renderer.drawQuad(nullptr, quad, toWorld);
}

}  // namespace engine
