/*
 * Draws the clouds that cover the screen while a picture loads. showTransInAnim builds the clouds,
 * a circling magnifier and the loading word as children of the loader, and closes the clouds.
 * showTransOutAnim opens them again on the same nodes, so it needs the first call, and ends by
 * removing the loader. Drift and curtain have separate animation tracks, so starting one does not
 * replace the other.
 */
#include <algorithm>

#include "Classes/game/GameLoader.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Singleton.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr int kDriftTrack = 0;
constexpr int kCurtainTrack = 1;
constexpr float kFadeSeconds = 0.17f;
/// "trans/home_to_game" takes as long.
constexpr float kOpeningSeconds = 0.3f;

/// Shared by all loaders.
struct DotCounter {
    // Not reset between loaders, so the dots go on where the last loader left them. Being
    // unsigned, it wraps to 0 on overflow.
    unsigned count = 0;
};

SpineAnimation* makeClouds(Node* parent) {
    auto* clouds = make<SpineAnimation>(parent, "spine/cloud_transition.json");
    clouds->setPosition(visibleSize().center());
    if (const SkeletonData* data = clouds->skeleton()->data()) {
        const Vec2 toCover = visibleSize().toVec2() / data->size().toVec2();
        // The larger ratio covers both sides: a screen of 1200 by 2000 over clouds of 1000 by 1000
        // gives 1.2 and 2, so the scale is 2. The 1 keeps big clouds from shrinking.
        clouds->setScale(std::max({1.0f, toCover.x, toCover.y}));
    }
    clouds->setAnimation(kDriftTrack, "cloud_drift", true);
    return clouds;
}

Node* makeCirclingMagnifier(Node* parent, Vec2 centre) {
    constexpr float kHalfTurnSeconds = 1.2f;
    // Control points this far to the side make each half very nearly a half circle.
    constexpr Vec2 kBulge{134, 0};
    const Vec2 top = centre + Vec2(0, 100);
    const Vec2 bottom = centre - Vec2(0, 100);

    Sprite* magnifier = makeSprite(parent, "hint/anim_1.png");
    magnifier->setPosition(top);
    // Down on the right and up on the left, ending at the top, where the next round starts without
    // a jump.
    magnifier->runAction(act::repeatForever(
        act::sequence(act::bezierTo(kHalfTurnSeconds, {top + kBulge, bottom + kBulge, bottom}),
                      act::bezierTo(kHalfTurnSeconds, {bottom - kBulge, top - kBulge, top}))));
    return magnifier;
}

/// Held by its left edge, so that the word stays still while its dots come and go.
Label* makeLoadingLabel(Node* parent, Vec2 centre) {
    Label* label = makeBoldLabel(parent, L_STR("Loading"), 48, {0x33, 0x33, 0x33});
    label->setOutline(kWhite, 4);
    label->setAnchor({0, 0.5f});
    // Measured before any dots are added, so the bare word is what gets centred.
    label->setPosition(centre - Vec2(label->contentSize().width / 2, 0));

    const auto showNextDots = [label] {
        // Counts 0, 1 and 2 give one, two and three dots, and 3 gives one again.
        label->setText(L_STR("Loading") + std::string(singleton<DotCounter>().count++ % 3 + 1, '.'));
    };
    label->runAction(act::repeatForever(act::sequence(act::call(showNextDots), act::delay(0.5f))));
    return label;
}

}  // namespace

void GameLoader::showTransInAnim() {
    const Vec2 focus = visibleSize().center() + Vec2(0, 90);
    _cloudSpine = makeClouds(this);
    _hintSprite = makeCirclingMagnifier(this, focus);
    _loadingLabel = makeLoadingLabel(this, focus - Vec2(0, 240));

    _cloudSpine->setAnimation(kCurtainTrack, "cloud_close", false);
    for (Node* sign : {_hintSprite, _loadingLabel}) {
        // Hidden at first, so that they do not show before the clouds have had time to close.
        sign->setOpacity(0);
        sign->runAction(act::sequence(act::delay(0.3f), act::fadeIn(kFadeSeconds)));
    }
    Sounds::playEffect(Sounds::EffectType::CLOUDS_IN);
}

void GameLoader::showTransOutAnim() {
    _cloudSpine->setAnimation(kCurtainTrack, "cloud_open", false);
    for (Node* sign : {_hintSprite, _loadingLabel}) {
        // Ends the circling and the dots, and also a fade-in that may still be running and would
        // work against the fade-out.
        sign->stopAllActions();
        sign->runAction(act::fadeOut(kFadeSeconds));
    }
    // Due at 0.2 seconds, before the loader removes itself at 0.3.
    scheduleOnce("trans_out_sound", 0.2f, [] { Sounds::playEffect(Sounds::EffectType::CLOUDS_OUT); });
    runAction(act::sequence(act::delay(kOpeningSeconds), act::removeSelf()));
}
