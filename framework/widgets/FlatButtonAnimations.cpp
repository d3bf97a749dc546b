// The ways in which a button draws the eye.

#include "engine/actions/Actions.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/FlatButton.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr int kBeatTag = 20;

constexpr char kFlashName[] = "flashlight";
// Above the click mask, which has 999, so the light also shows on a pressed button.
constexpr int kFlashZOrder = 1000;
// The time grows with the distance, so the light moves equally fast on narrow and wide buttons:
// 1250 points a second.
constexpr float kFlashSecondsPerPoint = 0.0008f;

Action* repeatOrLoop(int times, Action* action) {
    return times < 0 ? act::repeatForever(action) : act::repeat(times, action);
}

/// The outline of a button as a picture; null when it has neither background nor icon.
Sprite* makeShape(const NineSlice* background, const ButtonIcon& icon) {
    // Builds a new node from the same image, because the original stays in use as the button's
    // background.
    if (background) return NineSlice::fromImage(background->imageName(), background->capInsets());
    return icon.exists() ? Sprite::fromImage(icon.normalImage()) : nullptr;
}

}  // namespace

void FlatButton::runBeatAnim(float pause, int times) {
    // A beat that is cut short has left the button swollen.
    if (actionByTag(kBeatTag)) setScale(_scaleBeforeBeat);
    stopActionByTag(kBeatTag);
    // Read after the reset above. Otherwise a beat cut short at 1.15 would make 1.15 the new
    // resting scale, and repeated calls would make the button grow.
    _scaleBeforeBeat = scale();

    // The peaks are relative to the resting scale. At rest 0.5, the first beat goes to 0.6, 0.49
    // and back to 0.5, in 0.4 seconds.
    const auto beat = [rest = scale()](float peak) {
        return act::sequence(act::scaleTo(0.16f, rest * peak), act::scaleTo(0.16f, rest * 0.98f),
                             act::scaleTo(0.08f, rest));
    };
    runAction(repeatOrLoop(times, act::sequence(beat(1.2f), beat(1.18f), act::delay(pause))), kBeatTag);
}

void FlatButton::enableAnimate() {
    const auto bounce = [] {
        return act::sequence(act::scaleTo(0.15f, 1.2f), act::scaleTo(0.15f, 0.95f),
                             act::scaleTo(0.03f, 1.0f));
    };
    // One round takes 2.66 seconds: 0.5 of waiting, two bounces of 0.33 and 1.5 of waiting. The
    // scales are absolute, so a round ends at 1.
    runAction(act::repeatForever(act::sequence(act::delay(0.5f), bounce(), bounce(), act::delay(1.5f))));
}

void FlatButton::runFlashAnim(const std::string& image, float pause, int times) {
    Sprite* shape = makeShape(_background.normalImage(), _icon);
    if (!shape) return;
    shape->setContentSize(contentSize());
    shape->setPosition(getCenter(this));
    // A clip that is already there just gets the new outline; the image, pause and count of this
    // call go unused.
    if (auto* running = dynamic_cast<ClippingNode*>(childByName(kFlashName)))
        return running->setStencil(shape);

    Sprite* light = Sprite::fromImage(image);
    if (!light) return;
    auto* clip = makeAuto<ClippingNode>(shape);
    clip->setName(kFlashName);
    clip->setCascadesOpacity(true);
    clip->addChild(light);
    addChild(clip, kFlashZOrder);

    const float lightWidth = light->contentSize().width;
    const Vec2 start{-lightWidth, shape->position().y};
    // Covers the button and one light's width on either side. A light of 50 on an unscaled button
    // of 200 starts at -50, moves 300 and stops at 250, after 0.24 seconds.
    const float distance = 2 * lightWidth + contentSize().width * scale().x;
    light->setPosition(start);
    // The light returns to its start before the pause, so it waits outside the button.
    light->runAction(
        repeatOrLoop(times, act::sequence(act::moveBy(distance * kFlashSecondsPerPoint, {distance, 0}),
                                          act::place(start), act::delay(pause))));
}

}  // namespace qelvar
