#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"

namespace engine {

class Image;

/// OpenGL's own values; linear and clamped unless set.
struct TextureParameters {
    unsigned minFilter = 9729;
    unsigned magFilter = 9729;
    unsigned wrapS = 33071;
    unsigned wrapT = 33071;
};

/// Premultiplied pixels on the graphics card. Texture coordinate (0, 0) is the image's top left corner.
/// Never autoreleased, so that its count says exactly who holds it. Engine thread only.
class Texture : public RefCounted {
public:
    /// Null, with a log line, for an image that has no pixels or is too large.
    static RefPtr<Texture> fromImage(const Image& image);
    ~Texture() override;

    int width() const { return _width; }
    int height() const { return _height; }
    Size size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    void setParameters(const TextureParameters& parameters);

private:
    Texture() = default;

    int _width = 0;
    int _height = 0;
};

}  // namespace engine
