#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A box filled with the node's colour at its opacity. It covers the visible size unless given another.
/// Its position is its bottom left corner, and it scales and turns about its centre.
class ColorLayer : public Node {
public:
    explicit ColorLayer(Color fill = kTransparent);
    ColorLayer(Color fill, Size size);

    /// Sets the colour, and the opacity from its alpha.
    void setFill(Color fill);

protected:
    void draw(Renderer& renderer, const Transform& toWorld, bool moved) override;
};

}  // namespace engine
