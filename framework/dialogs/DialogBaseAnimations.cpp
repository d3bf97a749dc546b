// How a dialog comes and goes.

#include "engine/actions/Actions.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/nodes/Nodes.h"

namespace qelvar {

using namespace engine;

namespace {

using Style = DialogBase::AnimationStyle;

/// Marks the entrance of the panel and of the backdrop, which an early exit must stop.
constexpr int kEnterTag = 9997;

constexpr float kPanelFadeSeconds = 0.3f;
// The slide out and the fade of the backdrop share this length, so the panel is off the screen
// when the dialog is removed.
constexpr float kExitSeconds = 0.3f;

/// From the panel's place to where it is off the screen, for the styles that slide.
Vec2 slideOffset(Style style) {
    const Size screen = visibleSize();
    switch (style) {
        // y grows upwards, so above the screen is a positive offset.
        case Style::FromAbove: return {0, screen.height};
        case Style::FromRight: return {screen.width, 0};
        case Style::FromBelow: return {0, -screen.height};
        case Style::FromLeft: return {-screen.width, 0};
        default: return {};
    }
}

}  // namespace

void DialogBase::showEnterAnimation(float delay) {
    showEnterAnimation(_animationStyle, delay);
}

void DialogBase::showEnterAnimation(AnimationStyle, float delay) {
    switch (_animationStyle) {
        case Style::Pop: popPanelIn(delay); break;
        case Style::QuickFade: fadePanelIn(delay); break;
        default: slidePanelIn(delay); break;
    }
    // With QuickFade the backdrop appears at full strength at once, and only the panel fades.
    showBackdrop(delay, _animationStyle != Style::QuickFade);
}

void DialogBase::popPanelIn(float delay) {
    _content->setOpacity(0);
    _content->setScale(0);
    // After the delay the panel jumps to a fifth of its size, overshoots to 1.15 and settles at 1,
    // which takes 0.32 seconds. The fade beside it does not wait for the delay, but until then the
    // scale of 0 keeps the panel out of sight. After a delay of 0.5 seconds it therefore pops up
    // already opaque.
    Action* pop = act::sequence(act::delay(delay), act::scaleTo(0, 0.2f), act::scaleTo(0.16f, 1.15f),
                                act::scaleTo(0.16f, 1.0f));
    _content->runAction(act::spawn(pop, act::fadeIn(kPanelFadeSeconds)), kEnterTag);
}

void DialogBase::slidePanelIn(float delay) {
    // The resting place must be read before the panel is moved away, so `makeContent` has to have
    // positioned it by now. On a screen of 720 by 1280, a panel at (360, 640) that comes from
    // below starts at (360, -640).
    const Vec2 place = _content->position();
    _content->stopAllActions();
    _content->setPosition(place + slideOffset(_animationStyle));
    Action* slide = act::eased(Ease::OutQuart, act::moveTo(0.38f, place));
    _content->runAction(act::sequence(act::delay(delay), slide), kEnterTag);
}

void DialogBase::fadePanelIn(float delay) {
    _content->setOpacity(0);
    _content->setScale(0.985f);
    _content->setVisible(false);
    Action* swell =
        act::sequence(act::eased(Ease::OutCubic, act::scaleTo(0.1f, 1.01f)), act::scaleTo(0.13f, 1.0f));
    // These three start together after the delay. The swell lasts 0.23 seconds, so it ends shortly
    // before the fade.
    Action* appear = act::spawn(act::show(), swell, act::fadeIn(kPanelFadeSeconds));
    _content->runAction(act::sequence(act::delay(delay), appear), kEnterTag);
}

void DialogBase::showBackdrop(float delay, bool fades) {
    stopAllActions();
    setVisible(false);
    // The starting opacity is set while the layer is still hidden, so no frame shows it at the
    // wrong strength.
    setOpacity(fades ? 0 : _bgOpacity);
    Action* fade = fades ? act::fadeTo(0.15f, _bgOpacity) : nullptr;
    runAction(act::sequence(act::delay(delay), act::show(), fade), kEnterTag);
}

void DialogBase::showExitAnimation() {
    showExitAnimation(_animationStyle);
}

void DialogBase::showExitAnimation(AnimationStyle style) {
    // Leaves without any animation, so removal happens within the call to `dismiss`.
    if (style == Style::QuickFade) return removeFromParent();

    // An entrance left running would go on changing scale, position or opacity against the exit.
    stopActionByTag(kEnterTag);
    _content->stopActionByTag(kEnterTag);
    // The slide is relative, so a panel dismissed halfway in leaves from where it is. The shrink
    // takes 0.2 seconds and is over before the backdrop has faded.
    _content->runAction(style == Style::Pop ? act::scaleTo(0.2f, 0.0f)
                                            : act::moveBy(kExitSeconds, slideOffset(style)));
    // Removal comes last in the sequence, because it ends the panel's animation along with the
    // dialog.
    runAction(act::sequence(act::fadeOut(kExitSeconds), act::removeSelf()));
}

}  // namespace qelvar
