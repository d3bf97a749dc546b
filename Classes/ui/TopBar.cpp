/*
 * Sizes the bar to reach from the screen's top down past the unsafe area and a top banner.
 */
#include "Classes/ui/TopBar.h"

#include "engine/render/SpriteFrameCache.h"
#include "framework/AppHooks.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"

using namespace qelvar;

bool TopBar::init(float height) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::shared().find("common/bg_top.png");
    if (!frame) return false;
    setFrame(frame);
    setCapInsets({9, 5, 2, 5});

    // With a screen 1136 high, a safe top at 1092 and a banner of 50, this is 1042, and the bar is
    // 94 + 118 = 212 high.
    const float top = getSafeAreaRect().maxY() - (isBannerOnTop() ? getBannerAdHeight() : 0);
    setContentSize({visibleSize().width, visibleSize().height - top + height});
    return true;
}
