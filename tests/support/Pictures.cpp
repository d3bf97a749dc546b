/*
 * Makes test images from a function of column and row, encodes them as files, and reads colours
 * back from what the engine draws. The solid, quartered and disc images all go through
 * patternImage(), which alone deals with alpha.
 */
#include "tests/support/Pictures.h"

#include <gtest/gtest.h>
#include <webp/encode.h>

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace tests {

using namespace engine;

RefPtr<Image> patternImage(int width, int height, const Pattern& pattern) {
    Bytes pixels;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const Color color = pattern(column, row);
            // Image holds premultiplied colours: red with alpha 128 is stored as (128, 0, 0, 128).
            const Color stored = color * Color{color.a, color.a, color.a, 255};
            for (uint8_t channel : {stored.r, stored.g, stored.b, stored.a}) pixels.push_back(channel);
        }
    }
    return makeRef<Image>(width, height, std::move(pixels));
}

RefPtr<Image> solidImage(int width, int height, Color color) {
    return patternImage(width, height, [=](int, int) { return color; });
}

RefPtr<Image> quartersImage(int width, int height) {
    return patternImage(width, height, [=](int column, int row) {
        // For an odd width the right half gets the extra column: 5 splits into 2 and 3.
        const bool left = column < width / 2;
        if (row < height / 2) return left ? kRed : kGreen;
        return left ? kBlue : kYellow;
    });
}

RefPtr<Image> discImage(int diameter, Color color) {
    const float radius = static_cast<float>(diameter) / 2;
    return patternImage(diameter, diameter, [=](int column, int row) {
        // Measured from the pixel's centre. With diameter 10, pixel (0, 4) is 4.53 from the middle
        // and inside the radius of 5, while (0, 0) is 6.36 away and clear.
        return glm::distance(Vec2(column, row) + 0.5f, Vec2(radius)) <= radius ? color : kTransparent;
    });
}

RefPtr<Texture> solidTexture(int width, int height, Color color) {
    return Texture::fromImage(*solidImage(width, height, color));
}

RefPtr<Texture> quartersTexture(int width, int height) {
    return Texture::fromImage(*quartersImage(width, height));
}

Bytes pngBytes(const Image& image) {
    return image.encodePng();
}

Bytes webpBytes(const Image& image) {
    uint8_t* encoded = nullptr;
    // WebP expects colours that are not premultiplied, hence the limit to opaque or clear pixels.
    // On failure the size is 0 and the result is empty.
    const size_t size = WebPEncodeLosslessRGBA(image.pixels().data(), image.width(), image.height(),
                                               image.width() * 4, &encoded);
    Bytes bytes(encoded, encoded + size);
    WebPFree(encoded);
    return bytes;
}

RefPtr<Image> screenshot() {
    Director::shared().drawScene();
    return Renderer::shared().readFrame();
}

Color colorAt(const Image& shot, Vec2 point) {
    const Vec2 pixel = Director::shared().view()->toFrame(point);
    const int column = static_cast<int>(std::floor(pixel.x));
    // Frame rows count downwards, so a point on the border between two rows takes the upper one: y
    // = 10 gives row 9, while x = 10 gives column 10.
    const int row = static_cast<int>(std::ceil(pixel.y)) - 1;
    if (column >= 0 && column < shot.width() && row >= 0 && row < shot.height())
        return shot.pixelAt(column, row);
    // Marks the test as failed but lets it run on, so a colour must still be returned.
    ADD_FAILURE() << '(' << point.x << ", " << point.y << ") lies outside the frame";
    return kTransparent;
}

Color colorAt(Vec2 point) {
    return colorAt(*screenshot(), point);
}

}  // namespace tests
