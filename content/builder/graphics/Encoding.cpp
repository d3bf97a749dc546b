/*
 * Turns a bitmap into the bytes of a PNG or WebP file, held in a string. Both encoders first
 * unpack the premultiplied pixels into a temporary buffer of straight RGBA, and both throw when
 * their library reports a failure.
 */
#include "content/builder/graphics/Encoding.h"

#include <png.h>
#include <webp/encode.h>

#include <algorithm>
#include <stdexcept>

namespace content {
namespace {

constexpr int kChannels = 4;
/// From 0 to 9. Higher levels take several times as long, for files a few percent smaller.
constexpr int kWebpEffort = 2;
constexpr int kLossyQuality = 88;

// Dividing by alpha undoes the premultiplication, and adding half of alpha first rounds to the
// nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. A clear pixel has no colour to
// recover and would divide by zero, so it becomes 0.
std::vector<uint8_t> straightRgba(const Bitmap& bitmap) {
    std::vector<uint8_t> rgba;
    rgba.reserve(static_cast<size_t>(bitmap.width()) * bitmap.height() * kChannels);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const Bitmap::Pixel pixel = bitmap.at(x, y);
            const unsigned alpha = pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                const unsigned value = (pixel >> shift) & 0xFF;
                rgba.push_back(alpha == 0 ? 0 : std::min(255u, (value * 255 + alpha / 2) / alpha));
            }
            rgba.push_back(alpha);
        }
    }
    return rgba;
}

// The encoder calls this once for each chunk of output. A result of 0 would stop it.
int appendToString(const uint8_t* data, size_t size, const WebPPicture* picture) {
    static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return true;
}

bool configure(WebPConfig& config, Colors colors) {
    if (!WebPConfigInit(&config)) return false;
    if (colors == Colors::Exact) return WebPConfigLosslessPreset(&config, kWebpEffort);
    config.quality = kLossyQuality;
    config.method = 1;
    return true;
}

}  // namespace

std::string encodePng(const Bitmap& bitmap) {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(bitmap.width()),
                  .height = static_cast<png_uint_32>(bitmap.height()),
                  .format = PNG_FORMAT_RGBA};
    // This is an upper bound. Writing replaces it with the size used, to which the string is then
    // cut.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, straightRgba(bitmap).data(), 0, nullptr)) {
        throw std::runtime_error(std::string("no PNG could be made: ") + png.message);
    }
    bytes.resize(size);
    return bytes;
}

std::string encodeWebp(const Bitmap& bitmap, Colors colors) {
    WebPConfig config;
    WebPPicture picture;
    if (!configure(config, colors) || !WebPPictureInit(&picture)) {
        throw std::runtime_error("the WebP library is of another version");
    }
    std::string bytes;
    // Set this before the import, which stores the pixels as ARGB or as YUV accordingly. Lossless
    // encoding works on ARGB.
    picture.use_argb = config.lossless;
    picture.width = bitmap.width();
    picture.height = bitmap.height();
    picture.writer = appendToString;
    picture.custom_ptr = &bytes;
    const bool isEncoded =
        WebPPictureImportRGBA(&picture, straightRgba(bitmap).data(), bitmap.width() * kChannels) &&
        WebPEncode(&config, &picture);
    // Freed before the check, so that a failure releases the pixels too.
    WebPPictureFree(&picture);
    if (!isEncoded)
        throw std::runtime_error("no WebP could be made: error " + std::to_string(picture.error_code));
    return bytes;
}

}  // namespace content
