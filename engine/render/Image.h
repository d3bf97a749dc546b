#pragma once

#include <string>
#include <string_view>

#include "engine/core/Bytes.h"
#include "engine/core/Color.h"
#include "engine/core/RefCounted.h"

namespace engine {

/// Pixels in memory: premultiplied RGBA, four bytes each, the top row first. It may be made and decoded
/// on any thread. A new one has no pixels.
class Image : public RefCounted {
public:
    Image() = default;
    Image(int width, int height, Bytes pixels);

    /// Reads PNG, JPEG or WebP, told apart by content. False, with one log line that names `source`, when
    /// the bytes are none of these or are damaged; the image then has no pixels.
    bool decode(ByteView encoded, std::string_view source);
    virtual bool initWithImageFile(const std::string& path);

    /// Empty for an image without pixels.
    Bytes encodePng() const;
    /// To a path of the host's, not among the game's files. False, with one log line, when that fails.
    bool savePng(const std::string& path) const;

    bool isEmpty() const { return _pixels.empty(); }
    int width() const { return _width; }
    int height() const { return _height; }
    const Bytes& pixels() const { return _pixels; }
    /// As it is stored, premultiplied.
    Color pixelAt(int column, int row) const;

    /// Whether no pixel lets anything through.
    bool isOpaque() const;

    /// There must be four bytes for each pixel.
    void setPixels(int width, int height, Bytes pixels);

private:
    int _width = 0;
    int _height = 0;
    Bytes _pixels;
};

}  // namespace engine
