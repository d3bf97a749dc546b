#pragma once

namespace engine {

class Texture;

/// While it lives, GL draws into a texture, with a stencil buffer of its own.
class Framebuffer {
public:
    explicit Framebuffer(const Texture& texture);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    bool isUsable() const;

private:
    int _previous = 0;
    unsigned _framebuffer = 0;
    unsigned _stencilBuffer = 0;
};

}  // namespace engine
