/*
 * Keeps a button-shaped coin counter in step with the player's balance and animates it when coins
 * are collected. Between onEnter() and onExit() it is registered with UserData, and each change
 * passes through the score controller to the label, after which doLayout() fits and centres the
 * text again. showCoinCollect() runs apart from this: it only animates and leaves the balance
 * alone.
 */
#include "Classes/ui/CoinHud.h"

#include "Classes/ui/Effects.h"
#include "Classes/ui/NumberFont.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Labels.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kNodeName[] = "coin_hud";
constexpr char kAddIcon[] = "coin/ic_add_nor.png";
constexpr char kPressedAddIcon[] = "coin/ic_add_click.png";

constexpr Size kSize{106, 45};
constexpr float kMaxLabelWidth = 70;
/// Clear of the coin, which covers the left end.
constexpr Vec2 kLabelOffset{10, 0};
/// How far touches reach beyond each side, as a share of the size.
constexpr float kTouchMargin = 0.25f;
constexpr int kCoinsPerBounce = 5;

}  // namespace

CoinHud* CoinHud::getCurrent() {
    // Depends on the name that init() sets, so a counter that is renamed is no longer found.
    return findChildById<CoinHud>(Director::shared().runningScene(), kNodeName);
}

bool CoinHud::init() {
    if (!FlatButton::init()) return false;

    setFont(kNumberFont, 28);
    enableOutline({59, 59, 59}, 2);
    setClickTextColor({204, 204, 204});
    setClickTextOutlineColor({47, 47, 47});
    setTextAlign(kTextAlign::Horizontal);
    _scoreController = ScoreController::create(label());

    setIcon("coin/ic_hud");
    setBackground("coin/bg_hud", {22, 22, 2, 2});
    setCascadesOpacity(true);
    setTouchEnabled(false);
    setName(kNodeName);
    setContentSize(kSize);
    return true;
}

Vec2 CoinHud::getWorldPosition() const {
    return toWorld(getCenter(this));
}

// ---- The balance

void CoinHud::onEnter() {
    FlatButton::onEnter();
    UserData::shared().addCoinChangedListener(this);
    // Changes made while the node was off screen were not heard, so the balance is read afresh.
    onCoinChanged();
}

void CoinHud::onExit() {
    UserData::shared().removeCoinChangedListener(this);
    FlatButton::onExit();
}

void CoinHud::onCoinChanged() {
    _scoreController->setScore(UserData::shared().getCoin());
    forceLayout();
}

void CoinHud::showCoinCollect(int count, float delay) {
    if (count < 1) return;
    // Rounds up, so that a started group of five counts in full: 1 to 5 coins give one bounce, 6
    // give 1 + 5 / 5 = 2, and 11 give 3.
    const int bounces = 1 + (count - 1) / kCoinsPerBounce;
    // Both target scales come from the scale at the time of this call, before the delay, so a
    // counter shown at 0.5 shrinks to 0.4 and comes back to 0.5.
    Action* bounce = act::sequence(act::call([this] { shine(); }), act::scaleTo(0.1f, scale() * 0.8f),
                                   act::scaleTo(0.07f, scale()));
    runAction(act::sequence(act::delay(delay), act::repeat(bounces, bounce)));
}

void CoinHud::shine() {
    showCollectBurst(*this, getCenter(this));
    Sounds::playEffect(Sounds::EffectType::COIN_SHINE);
}

// ---- Looks

void CoinHud::doLayout() {
    FlatButton::doLayout();
    if (icon()) icon()->setX(0);
    shrinkToWidth(label(), kMaxLabelWidth);
    label()->setPosition(getCenter(this) + kLabelOffset);
}

bool CoinHud::containsPoint(Vec2 worldPoint) const {
    const Vec2 size = contentSize().toVec2();
    const Vec2 reach = size * (1 + 2 * kTouchMargin);
    // At 106 by 45 the area starts at (-26.5, -11.25) and measures 159 by 67.5, a quarter of the
    // size beyond each side.
    return Rect::from(size * -kTouchMargin, {reach.x, reach.y}).contains(toLocal(worldPoint));
}

void CoinHud::setAddIconVisible(bool visible) {
    // The sprite is made at the first show and then only shown or hidden. It hangs on the coin
    // icon, so without an icon there is none.
    if (visible && !_addIcon && icon()) {
        _addIcon = makeSprite(icon(), kAddIcon);
        Align(_addIcon).rightBottom(10, 10);
    }
    if (_addIcon) _addIcon->setVisible(visible);
}

void CoinHud::onPressStateChangedToNormal() {
    FlatButton::onPressStateChangedToNormal();
    if (_addIcon) _addIcon->setImage(kAddIcon);
}

void CoinHud::onPressStateChangedToPressed() {
    FlatButton::onPressStateChangedToPressed();
    if (_addIcon) _addIcon->setImage(kPressedAddIcon);
}
