/*
 * Pairs a sprite with a texture of a fixed size, into which the shared renderer draws a node on
 * request.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

RenderTexture* RenderTexture::fromSize(int width, int height) {
    const RefPtr<Texture> target = Texture::fromSize(width, height);
    if (!target) return nullptr;
    auto* node = new RenderTexture(target);
    node->autorelease();
    return node;
}

// The target is held apart from the sprite's own texture, so `render` keeps drawing into it
// whatever the sprite shows.
RenderTexture::RenderTexture(Texture* target) : Sprite(target), _target(target) {}

bool RenderTexture::render(Node& node) {
    return Renderer::shared().drawIntoTexture(node, *_target);
}

}  // namespace engine
