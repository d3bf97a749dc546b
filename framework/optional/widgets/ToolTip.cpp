/*
 * Shows one passing hint at a time, tracked by a static pointer that does not own it. `show` makes
 * the tooltip; its `init` builds background and label, lays them out and starts the actions that
 * end in its removal. Leaving the scene or being destroyed clears the pointer, and only then does
 * `show` make another.
 */
#include "framework/optional/widgets/ToolTip.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Labels.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr Rect kCapInsets{48, 48, 2, 2};
constexpr float kFontSize = 28;
constexpr float kMaxTextWidth = 450;
/// Both sides together.
constexpr Size kRoomAroundText{50, 20};

constexpr float kFadeSeconds = 0.3f;
constexpr float kStaySeconds = 2;

}  // namespace

ToolTip* ToolTip::_currentToolTip = nullptr;

ToolTip::~ToolTip() {
    // The check keeps a tooltip made without `show` from clearing the entry of the one that is up.
    if (_currentToolTip == this) _currentToolTip = nullptr;
}

ToolTip* ToolTip::show(const std::string& bgImage, const std::string& text, Vec2 position, Vec2 labelOffset,
                       Node* parent) {
    // While one is up, the new text, position and parent are ignored.
    if (_currentToolTip) return _currentToolTip;
    if (!parent) parent = Director::shared().runningScene();
    if (!parent) return nullptr;
    ToolTip* tip = make<ToolTip>(parent, bgImage, text, labelOffset);
    if (!tip) return nullptr;
    // Set only after `init` has succeeded, so a failed tooltip does not block the next call.
    _currentToolTip = tip;
    tip->setPosition(position);
    return tip;
}

bool ToolTip::init(const std::string& bgImage, const std::string& text, Vec2 labelOffset) {
    _labelOffset = labelOffset;
    _bgImage = bgImage;
    _text = text;
    makeContent();
    if (!_background) return false;
    updateLayout();
    // Comes after the content is made, as it can reach only children that exist; the fade then
    // covers picture and text together.
    enableCascadeOpacityRecursively(this);
    setOpacity(0);
    showEnterAnimation(kStaySeconds);
    return true;
}

void ToolTip::makeContent() {
    _background = makeScale9Sprite(this, _bgImage, kCapInsets);
    if (!_background) return;

    _label = makeBoldLabel(_background, _text, kFontSize, kWhite);
    _label->setAlignment(TextAlign::Center);
    // Measured unwrapped first: a text 300 wide stays so, one 700 wide wraps at 450.
    if (_label->contentSize().width > kMaxTextWidth) _label->setDimensions({kMaxTextWidth, 0});

    // The bubble is as high as the text, however tall its picture.
    const Size text = _label->contentSize();
    const Size picture = _background->contentSize();
    // A text of 300 by 34 on a picture of 98 by 60 gives 350 by 54.
    const Size size{std::max(text.width, picture.width) + kRoomAroundText.width,
                    std::min(text.height, picture.height) + kRoomAroundText.height};
    _background->setContentSize(size);
    setContentSize(size);
}

void ToolTip::updateLayout() {
    if (!_background) return;
    _background->setPosition(contentSize().center());
    Align(_label).centerX(_labelOffset.x).centerY(_labelOffset.y);
}

void ToolTip::showEnterAnimation(float delay) {
    runAction(act::sequence(act::fadeIn(kFadeSeconds), act::delay(delay), act::fadeOut(kFadeSeconds),
                            act::removeSelf()));
}

void ToolTip::setMinHeight(float height) {
    if (!_background) return;
    const Size size = _background->contentSize();
    _background->setContentSize({size.width, std::max(size.height, height)});
    // The label is centred again in the background, whose height may have grown.
    updateLayout();
}

void ToolTip::onExit() {
    // Covers each way out of the scene, be it the last action of the sequence or the removal of
    // the parent.
    if (_currentToolTip == this) _currentToolTip = nullptr;
    Widget::onExit();
}

}  // namespace qelvar
