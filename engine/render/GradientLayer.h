#pragma once

#include <array>

#include "engine/render/ColorLayer.h"

namespace engine {

/// A colour layer that runs from one colour to another, alpha included. The node's own colour and opacity
/// apply on top.
class GradientLayer : public ColorLayer {
public:
    /// `direction` is that of a square layer, and stretches with the box. The first corner along it has the
    /// start colour and the last has the end colour. Zero counts as downwards.
    GradientLayer(Color start, Color end, Vec2 direction = {0, -1});

protected:
    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override;

private:
    /// In the order of a quad's corners.
    std::array<Color, 4> _cornerColors;
};

}  // namespace engine
