/*
 * Holds pixels premultiplied, while the decoder and the PNG writer deal in plain colours, so they
 * are converted on the way in and back on the way out. A file is read whole and handed to
 * `decode`. A load that fails empties the image, so no earlier pixels remain.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cassert>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/ImageFormats.h"

namespace engine {
namespace {

/// Replaces each colour channel of the pixels that are not opaque with `convert(channel, alpha)`.
Bytes convertChannels(Bytes rgba, auto convert) {
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const uint8_t alpha = rgba[i + 3];
        if (alpha == 255) continue;
        for (size_t channel = i; channel < i + 3; ++channel) rgba[channel] = convert(rgba[channel], alpha);
    }
    return rgba;
}

uint8_t divideChannels(uint8_t channel, uint8_t alpha) {
    // Adding half the alpha rounds to the nearest: 64 at alpha 128 gives 128. A channel above its
    // alpha would pass 255, hence the limit. At alpha 0 the colour is lost already.
    return alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

}  // namespace

Image::Image(int width, int height, Bytes pixels) {
    setPixels(width, height, std::move(pixels));
}

bool Image::decode(ByteView encoded, std::string_view source) {
    DecodedPixels decoded = decodePixels(encoded);
    if (!decoded.error.empty()) {
        logError("Cannot load the image %s: %s", std::string(source).c_str(), decoded.error.c_str());
        setPixels(0, 0, {});
        return false;
    }
    setPixels(decoded.width, decoded.height, convertChannels(std::move(decoded.rgba), multiplyChannels));
    return true;
}

bool Image::initWithImageFile(const std::string& path) {
    if (const auto content = Files::shared().read(path)) return decode(*content, path);
    logError("Cannot load the image %s: the file cannot be read", path.c_str());
    setPixels(0, 0, {});
    return false;
}

Bytes Image::encodePng() const {
    // The conversion works on a copy, so the image stays premultiplied.
    return isEmpty() ? Bytes() : encodePngPixels(_width, _height, convertChannels(_pixels, divideChannels));
}

bool Image::savePng(const std::string& path) const {
    if (const Bytes png = encodePng(); !png.empty()) {
        std::ofstream file(path, std::ios::binary);
        // The flush comes before the test, so that an error in writing out the last bytes counts
        // as well.
        if (file << asText(png) << std::flush) return true;
    }
    logError("Cannot save the image %s: it is empty, or the file cannot be written", path.c_str());
    return false;
}

Color Image::pixelAt(int column, int row) const {
    assert(column >= 0 && column < _width && row >= 0 && row < _height);
    const uint8_t* pixel = &_pixels[(static_cast<size_t>(row) * _width + column) * 4];
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

// An image without pixels counts as opaque.
bool Image::isOpaque() const {
    for (size_t i = 3; i < _pixels.size(); i += 4) {
        if (_pixels[i] != 255) return false;
    }
    return true;
}

void Image::setPixels(int width, int height, Bytes pixels) {
    // The product is taken as `size_t`, since that of two large ints could overflow.
    assert(width >= 0 && height >= 0 && pixels.size() == static_cast<size_t>(width) * height * 4);
    _width = width;
    _height = height;
    _pixels = std::move(pixels);
}

}  // namespace engine
