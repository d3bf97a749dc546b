/*
 * Covers the screen with a plain colour that has a round hole, and animates the hole and an icon
 * by separate action sequences. Nothing ties these together but their durations, so a change to
 * one must be matched in the others. The hole is shut from 0.27 s to 0.91 s and fully open at 1.18
 * s, just before the layer goes.
 */
#include "Classes/ui/TransitionLayer.h"

#include <cmath>

#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "framework/dialogs/ShallowTouches.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"

using namespace engine;

namespace {

/// By which "trans/game_to_home" finds the layer.
constexpr char kNodeId[] = "iris";
constexpr int kZOrder = 10000;
constexpr Color kCoverColor{248, 249, 250};
constexpr float kHoleMoveSeconds = 0.27f;
constexpr float kHoleShutSeconds = 0.64f;

/// Shows nothing when the image is missing.
Sprite* makeRoundMask() {
    auto* mask = makeAuto<Sprite>();
    mask->setImage("common/round_mask.png");
    return mask;
}

/// At its full size it is wider than the screen's diagonal.
Node* makeHole() {
    const Size screen = qelvar::visibleSize();
    // This is 1.2 times the diagonal: about 1385 on a screen of 640 by 960, whose diagonal is
    // about 1154.
    const float diameter = 2 * std::hypot(0.6f * screen.width, 0.6f * screen.height);
    Sprite* hole = makeRoundMask();
    hole->setContentSize({diameter, diameter});
    hole->setPosition(screen.center());
    hole->runAction(act::sequence(act::scaleTo(kHoleMoveSeconds, 0), act::delay(kHoleShutSeconds),
                                  act::scaleTo(kHoleMoveSeconds, 1)));
    return hole;
}

Node* makeIconBubble() {
    Sprite* outline = makeRoundMask();
    outline->setScale(2.1f);
    auto* bubble = makeAuto<ClippingNode>(outline);
    if (Sprite* icon = qelvar::makeSprite(bubble, "img_icon.png")) icon->setPosition({0, -16});
    bubble->setPosition(qelvar::visibleSize().center());
    bubble->setScale(0);
    // The icon overshoots, springs back and settles at 0.61 s, while the hole is still shut.
    bubble->runAction(act::sequence(act::delay(0.17f), act::scaleTo(0.27f, 0.9f), act::scaleTo(0.1f, 0.75f),
                                    act::scaleTo(0.07f, 0.8f)));
    return bubble;
}

}  // namespace

bool TransitionLayer::init() {
    setName(kNodeId);
    setZOrder(kZOrder);
    qelvar::make<qelvar::ShallowTouches>(this);

    auto* aroundHole = add<ClippingNode>(makeHole());
    // Inverted, the mask cuts the cover away inside the circle instead of outside it.
    aroundHole->setInverted(true);
    // As a child of the cover the icon is cut by the same hole, so the opening hole removes it
    // too.
    aroundHole->add<ColorLayer>(kCoverColor)->addChild(makeIconBubble());

    Sounds::playEffect(Sounds::EffectType::BOARD_CLOSE);
    // The sound starts at 0.9 s, as the hole is about to open.
    runAction(act::sequence(act::delay(0.9f), Sounds::effectAction(Sounds::EffectType::BOARD_OPEN),
                            act::delay(0.3f), act::removeSelf()));
    return true;
}
