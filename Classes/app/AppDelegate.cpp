/*
 * Starts the game's services at launch and passes them the moves to the background and back.
 * Languages and strings come first, then the launch reports, then the view with its design size,
 * and last the splash scene that is shown in it. The one application object is held here and made
 * by the platform's entry call.
 */
#include "Classes/app/AppDelegate.h"

#include <memory>

#include "Classes/app/SplashScene.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/Stats.h"
#include "Classes/online/UserTimeTracker.h"
#include "Classes/ui/Sounds.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "framework/nodes/Factories.h"
#include "framework/text/Strings.h"

using namespace engine;

namespace {

constexpr Size kReferenceSize{750, 1334};

std::unique_ptr<AppDelegate> gApplication;

/// In the order of the player's list.
std::vector<qelvar::Language> offeredLanguages() {
    using enum qelvar::Language;
    return {English, French,   German,  Spanish,    Portuguese, Russian,   Italian,  Dutch,
            Polish,  Finnish,  Swedish, Danish,     Greek,      Norwegian, Chinese,  TraditionalChinese,
            Korean,  Japanese, Thai,    Indonesian, Vietnamese, Hindi,     Filipino, Malay,
            Turkish};
}

/// The reference size, grown on one axis to the frame's shape.
Size designSizeFor(Size frame) {
    // Neither axis falls below the reference, so a layout made for 750 x 1334 fits. A 1080 x 2340
    // frame has the ratio 0.4615, below 0.5622, and gives 750 x 1625; a 1536 x 2048 frame has 0.75
    // and gives 1000.5 x 1334.
    const float ratio = frame.width / frame.height;
    if (ratio < kReferenceSize.width / kReferenceSize.height) {
        return {kReferenceSize.width, kReferenceSize.width / ratio};
    }
    return {kReferenceSize.height * ratio, kReferenceSize.height};
}

}  // namespace

void trovix_app_init(JNIEnv*) {
    logDebug("main: %s", __func__);
    gApplication = std::make_unique<AppDelegate>();
}

GlContextAttributes AppDelegate::glContextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
}

bool AppDelegate::onLaunched() {
    qelvar::setSupportedLangs(offeredLanguages());
    qelvar::loadStrings();
    Stats::onAppLaunch();
    UserTimeTracker::onAppLaunch();

    Director& director = Director::shared();
    // A view that the director has already is kept; the frame size below can be read only once
    // there is one.
    View& view = director.view() ? *director.view() : director.createView("Trovix");
    Stats::setUserProperty("texture_size", Texture::maxSize());
    view.setDesignSize(designSizeFor(view.frameSize()));

    Sounds::preloadEffects();
    director.replaceScene(qelvar::create<SplashScene>());
    return true;
}

void AppDelegate::onEnterBackground() {
    Director::shared().stopAnimation();
    AdManager::shared().onBackground();
    Sounds::onEnterBackground();
    Stats::onAppEnterBackground();
    UserTimeTracker::onAppEnterBackground();
}

void AppDelegate::onEnterForeground() {
    // The services are told in the same order as on the way out, not in reverse.
    Director::shared().startAnimation();
    AdManager::shared().onForeground();
    Sounds::onEnterForeground();
    Stats::onAppEnterForeground();
    UserTimeTracker::onAppEnterForeground();
}
