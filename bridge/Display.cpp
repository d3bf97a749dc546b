/*
 * Converts pixel lengths to design points, and keeps the cutout's pixels in a shared `Cutout`.
 */
#include "bridge/Display.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "engine/java/Java.h"
#include "engine/scene/Director.h"

namespace zumbra {

namespace {

struct Cutout {
    // Queried when the singleton is created.
    std::array<int32_t, 4> pixels = engine::querySafeInsets();
};

}  // namespace

float toDesignPoints(int pixels) {
    const engine::View* view = engine::Director::shared().view();
    // Without a view, pixels pass unscaled; at scale 3, 90 pixels give 30.
    return static_cast<float>(pixels) / (view ? view->scale() : 1);
}

std::array<float, 4> getDisplayCutout() {
    const auto& pixels = engine::singleton<Cutout>().pixels;
    std::array<float, 4> points;
    std::ranges::transform(pixels, points.begin(), toDesignPoints);
    return points;
}

void setDarkMode(bool) {}

}  // namespace zumbra
