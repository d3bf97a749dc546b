#include "framework/nodes/SafeArea.h"

#include <algorithm>

#include "bridge/Display.h"
#include "engine/core/Singleton.h"
#include "framework/AppHooks.h"
#include "framework/nodes/Nodes.h"

namespace qelvar {

using namespace engine;

namespace {

/// Of no size until it is worked out.
Rect gSafeAreaRect;

Rect measureSafeArea() {
    std::array<float, 4> insets = zumbra::getDisplayCutout();
    for (float& inset : insets) inset = std::max(inset, 0.0f);
    const auto [bottom, left, right, top] = insets;
    const Size screen = visibleSize();
    return {left, bottom, screen.width - left - right, screen.height - bottom - top};
}

}  // namespace

Rect getSafeAreaRect() {
    if (!gSafeAreaRect.size().isZero()) return gSafeAreaRect;
    gSafeAreaRect = measureSafeArea();
    // A new engine may have a screen of another shape. Until there is a screen, nothing is kept to forget.
    if (!gSafeAreaRect.size().isZero()) atEngineEnd(resetSafeAreaRect);
    return gSafeAreaRect;
}

void resetSafeAreaRect() {
    gSafeAreaRect = {};
}

float getBottomInset() {
    return getSafeAreaRect().y + (isBannerOnTop() ? 0 : getBannerAdHeight());
}

}  // namespace qelvar
