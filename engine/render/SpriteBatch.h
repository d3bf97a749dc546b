#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// The parent of sprites that share one texture, which it keeps alive. The renderer batches them as it does
/// any others.
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(Texture* texture = nullptr) : _texture(texture) {}

    Texture* texture() const { return _texture; }
    void setTexture(Texture* texture) { _texture = texture; }

private:
    RefPtr<Texture> _texture;
};

}  // namespace engine
