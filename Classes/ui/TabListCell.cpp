/*
 * Stacks a picture and a frame into a list cell, dims the picture while pressed, and passes clicks
 * on to the owner's callback at a limited rate.
 */
#include "Classes/ui/TabListCell.h"

#include "Classes/ui/Sounds.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Nodes.h"

namespace {

constexpr int kImageZOrder = 1;
constexpr int kFrameZOrder = 4;
constexpr float kImageLift = 8;
constexpr engine::Rect kFrameCapInsets{70, 70, 2, 2};
constexpr uint8_t kPressedOpacity = 102;
constexpr float kMuteSeconds = 0.5f;

}  // namespace

bool TabListCell::init(engine::Size size) {
    setContentSize(size);

    _image = qelvar::UrlSprite::create(size, "");
    addChild(_image, kImageZOrder);
    qelvar::Align(_image).centerX().centerY(kImageLift);

    _frame = qelvar::makeScale9Sprite(this, "list/list_bg.png", kFrameCapInsets);
    if (_frame) {
        _frame->setZOrder(kFrameZOrder);
        _frame->setContentSize(size);
        _frame->setPosition(size.center());
    }

    setTouchEnabled(true);
    setClickCallback([this] { onCellClick(); });
    return true;
}

void TabListCell::showNormalLook() {
    if (!_pressFeedbackOff) _image->setOpacity(255);
}

void TabListCell::showPressedLook() {
    if (!_pressFeedbackOff) _image->setOpacity(kPressedOpacity);
}

void TabListCell::onCellClick() {
    // Reads the old flag and sets it in one step. The first click gets false and goes on; another
    // one 0.2 seconds later gets true and stops.
    if (std::exchange(_clickMuted, true)) return;
    scheduleOnce("mute_click", kMuteSeconds, [this] { _clickMuted = false; });
    Sounds::playEffect(Sounds::EffectType::CLICK);
    // Runs a copy, because the callback may destroy this cell and its own std::function with it.
    // No member may be touched after the call.
    if (const auto action = callback) action();
}
