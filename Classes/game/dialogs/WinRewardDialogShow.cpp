// The show: the medal, the ribbon, and then the reward.

#include <glm/geometric.hpp>

#include "Classes/game/GameScene.h"
#include "Classes/game/dialogs/DialogParts.h"
#include "Classes/game/dialogs/WinRewardDialog.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/Effects.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Strings.h"

using namespace engine;
using namespace qelvar;
using Effect = Sounds::EffectType;

namespace {

/// By round.
constexpr const char* kMedals[] = {"medal_explorer", "medal_adventurer", "medal_mastermind"};

// The medals' skeletons keep to these times.
constexpr float kMedalWaitSeconds = 0.53f;
constexpr float kMedalWindUpSeconds = 0.17f;
constexpr float kMedalFlightSeconds = 0.5f;

Node* makeScreenNode(Node* parent) {
    auto* node = makeAuto<Node>();
    if (parent) parent->addChild(node);
    node->setContentSize(visibleSize());
    node->setAnchor(kCenterAnchor);
    node->setPosition(visibleSize().center());
    return node;
}

/// Its large pictures are needed this once, and are freed with it.
Node* playMedalSkeleton(Node* parent, const std::string& name, Vec2 position) {
    auto* skeleton = make<SpineAnimation>(parent, "spine/medal/" + name + ".json");
    skeleton->setName(name);
    skeleton->setPosition(position);
    // The textures are dropped along with this skeleton, so a second showing has to load them
    // again.
    skeleton->forceReleaseTexture();
    skeleton->setAnimation(1, name, false);
    // The callback comes from the skeleton itself, so its removal waits a frame and does not pull
    // the node out from under the call that is still running.
    skeleton->setOnCompleteCallback([skeleton](const std::string&) { removeNextFrame(skeleton); });
    return skeleton;
}

std::optional<Vec2> getFooterMedalPosition() {
    const GameScene* game = GameScene::getCurrent();
    // The origin stands for "no place known". A missing scene is given it too, and GameFooter
    // answers {0, 0} unless a mode overrides it. Both come out as nullopt, and the caller then
    // falls back on its own target.
    const Vec2 position = game ? game->getProgressTimerPosition() : Vec2();
    return position == Vec2() ? std::nullopt : std::optional(position);
}

void flyMedal(Node* medal, Vec2 target) {
    // A medal that starts on its target stays there, as in a coin round. This also keeps a zero
    // vector away from normalize, which would divide by zero and give a position of NaN.
    if (medal->position() == target) return;
    // The wind-up goes straight away from the target. A medal 300 units to the right of it first
    // moves 60 further right, then flies the whole 360 back. The flight is an absolute moveTo, so
    // it ends on the target itself.
    const Vec2 windUp = glm::normalize(medal->position() - target) * 60.0f;
    medal->runAction(act::sequence(act::delay(kMedalWaitSeconds), act::moveBy(kMedalWindUpSeconds, windUp),
                                   act::moveTo(kMedalFlightSeconds, target)));
}

}  // namespace

void WinRewardDialog::makeContent() {
    _content = makeScreenNode(nullptr);
    NineSlice* ribbon = makeScale9Sprite(nullptr, "dialog/img_ribbon.png", {95, 60, 2, 7});
    // The dialog can do without its ribbon: showRibbonAnimation looks it up by name and leaves
    // when it is not there.
    if (!ribbon) return;
    _content->addChild(ribbon, 10);
    ribbon->setName("ribbon");
    ribbon->setContentSize({518, 127});
    // With no width the ribbon is unseen until showRibbonAnimation stretches it.
    ribbon->setScale({0, 1});
    Align(ribbon).centerX().centerY(410);
}

void WinRewardDialog::showEnterAnimation(float delay) {
    setOpacity(0);
    // With a medal, counted from the end of `delay`, the ribbon comes at 0.53 s, the backdrop has
    // faded in at 0.80 s and the reward follows at 2.80 s. Without one, both waits are 0 and the
    // reward comes at 0.27 s.
    runAction(act::sequence(act::delay(delay), act::call([this] { showMedalAnimation(); }),
                            act::delay(_showMedal ? kMedalWaitSeconds : 0),
                            act::call([this] { showRibbonAnimation(); }), act::fadeTo(0.27f, _bgOpacity),
                            act::delay(_showMedal ? 2 : 0), act::call([this] { showRewardAnimation(); })));
    Stats::onEvent(getEventPrefix() + "_show");
}

void WinRewardDialog::showExitAnimation() {
    // The fade has to reach the content as well as the dialog's own opacity.
    enableCascadeOpacityRecursively(this);
    runAction(act::sequence(act::fadeOut(0.17f), act::removeSelf()));
}

void WinRewardDialog::showMedalAnimation() {
    if (!_showMedal) return;
    // The footer of an extra round has been showing its medal.
    const bool isExtraRound = _kind != Kind::Coins;
    const Vec2 target = visibleSize().center() + Vec2(0, 60);
    const Vec2 origin = isExtraRound ? getFooterMedalPosition().value_or(target) : target;

    playMedalSkeleton(_content, "medal_light", target);
    playMedalSkeleton(_content, "medal_spark", target);
    // The kind's number is the index into kMedals, so the kinds must keep the values 0 to 2 in the
    // order of that table.
    flyMedal(playMedalSkeleton(_content, kMedals[static_cast<int>(_kind)], origin), target);

    if (isExtraRound) Sounds::playEffect(Effect::MEDAL_WIN);
    // The sound falls at the start of the wind-up and the fireworks at the landing, 0.53 + 0.17 +
    // 0.5 = 1.2 s after the medal appears. A coin round keeps the same times, though its medal
    // does not move.
    runAction(act::sequence(act::delay(kMedalWaitSeconds), Sounds::effectAction(Effect::MEDAL_SHOW),
                            act::delay(kMedalWindUpSeconds + kMedalFlightSeconds),
                            act::call([this] { makeEndFireworks(_content, kFireworksZOrder); })));
}

void WinRewardDialog::showRibbonAnimation() {
    constexpr float kSeconds = 0.15f;
    Node* ribbon = findChildById(_content, "ribbon");
    if (!ribbon) return;
    // The title is added at the widest point, once the ribbon has opened. As a child from the
    // start it would be stretched from zero width together with the ribbon. It fades in while the
    // ribbon settles from 1.2 back to 1.
    const auto addTitle = [ribbon] {
        Label* title = addRibbonTitle(ribbon, L_STR("CONGRATS"), 48, 8);
        title->setOpacity(0);
        title->runAction(act::fadeIn(kSeconds));
    };
    ribbon->runAction(
        act::sequence(act::scaleTo(kSeconds, {1.2f, 1}), act::call(addTitle), act::scaleTo(kSeconds, 1)));
}

void WinRewardDialog::showRewardAnimation() {
    makeTopFireworks(_content, kFireworksZOrder);
    Node* reward = makeScreenNode(_content);
    switch (_kind) {
        case Kind::Coins:
            showPrize(reward, "done/img_coin_pile.png", 180, _coins);
            makeSlidingBlock(reward, {"sliding_block_1", {2, 5, 10, 15}});
            Sounds::playEffect(Effect::CONGRATS_COIN);
            break;
        case Kind::Hint:
            showPrize(reward, "hint/anim_1.png", 100, _hints);
            Sounds::playEffect(Effect::CONGRATS_MAG);
            break;
        case Kind::Box: showBox(reward); break;
    }
    makeClaimButtons(reward, _kind == Kind::Box ? 1.5f : 0.5f);

    // This comes after the prize and the buttons are made, so that the recursion finds them and
    // they fade in with the reward.
    enableCascadeOpacityRecursively(reward);
    reward->setOpacity(0);
    reward->runAction(act::fadeIn(0.2f));
    if (_showMedal && _slideIn) {
        const Vec2 rise(0, 500);
        // The reward is first put 500 lower, and the relative move then brings it back to exactly
        // where makeScreenNode centred it. The rise runs alongside the fade.
        reward->setPosition(reward->position() - rise);
        reward->runAction(act::moveBy(0.3f, rise));
    }
}

void WinRewardDialog::showPrize(Node* parent, const char* image, float rise, int amount) {
    Sprite* prize = makeSprite(parent, image);
    Sprite* light = makeSprite(nullptr, "common/img_light.png");
    if (!prize || !light) return;
    Align(prize).centerX().centerY(rise);

    // As a child of the prize the light keeps to its place, and the negative order draws it behind
    // the picture.
    prize->addChild(light, -1);
    light->setScale(1.8f);
    light->setPosition(getCenter(prize));
    // 30 degrees in 3 seconds makes a full turn every 36 seconds.
    light->runAction(act::repeatForever(act::rotateBy(3, 30)));

    Align(makeAmountLabel(prize, formatText("+%d", amount), 58, 4)).centerX().centerY(-105);
}

void WinRewardDialog::showBox(Node* parent) {
    auto* box = make<SpineAnimation>(parent, "spine/box/box_open.json");
    Align(box).centerX(-8).centerY(-50);
    box->setAnimation(kTrack, "box_pink_open_2", false);
    box->skeleton()->setEventListener([this, parent, box](const AnimationTrack&, const std::string& event) {
        if (event == "light") {
            // Setting the loop on the same track makes it take over from the opening animation.
            box->setAnimation(kTrack, "light_loop_2", true);
        } else if (event == "number") {
            // Coins go 88 to the left of the box and hints 88 to the right, both 200 above its
            // position.
            for (const auto& [amount, x] : {std::pair{_coins, -88}, {_hints, 88}}) {
                makeAmountLabel(parent, formatText("x%d", amount), 44, 2)
                    ->setPosition(box->position() + Vec2(x, 200));
            }
        }
    });
    Sounds::playEffect(Effect::BOX_SHAKE);
}
