#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Geometry.h"
#include "engine/core/RefCounted.h"

namespace engine {

class Image;
class QuadBatch;

/// OpenGL's own values, written out so that this header needs no GL header: GL_LINEAR (9729) and
/// GL_CLAMP_TO_EDGE (33071) unless set.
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
    /// A transparent one, to draw into. Fails in the same way.
    static RefPtr<Texture> fromSize(int width, int height);
    ~Texture() override;

    /// The longest side that the driver takes, in pixels.
    static int maxSize();
    /// The graphics memory that all existing textures take.
    static size_t liveBytes();

    int width() const { return _width; }
    int height() const { return _height; }
    Size size() const { return {static_cast<float>(_width), static_cast<float>(_height)}; }

    bool isOpaque() const { return _opaque; }
    unsigned glName() const { return _glName; }

    /// Makes mip-maps when the filter needs them. What the driver cannot do for this size (mip-maps and
    /// repeat, if a side is no power of two) and what is no such value falls back to the nearest that works.
    void setParameters(const TextureParameters& parameters);

private:
    Texture(int width, int height, bool opaque);

    static bool isUsableSize(int width, int height);
    void generateMipMaps();
    size_t byteCount() const;

    std::weak_ptr<QuadBatch> _batch;
    unsigned _glName = 0;
    int _width;
    int _height;
    bool _opaque;
    bool _hasMipMaps = false;
};

}  // namespace engine
