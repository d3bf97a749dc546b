#pragma once

#include "engine/render/Sprite.h"

namespace engine {

/// A sprite that shows a still picture of a node. A pixel of it is a design point; it starts transparent.
class RenderTexture : public Sprite {
public:
    /// Autoreleased; null, with one log line, when no texture can have this size.
    static RenderTexture* fromSize(int width, int height);

    /// Replaces the picture, now, with the node as it would look as this sprite's child. The node need not
    /// be running or have a parent. False, with one log line, when the driver refuses.
    bool render(Node& node);

private:
    explicit RenderTexture(Texture* target);

    RefPtr<Texture> _target;
};

}  // namespace engine
