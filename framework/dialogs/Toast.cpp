/*
 * Puts a text on a stretchable background, sizes the background from the text, and starts one
 * action sequence that ends by removing the node. show() keeps no pointer to the toast, so nothing
 * has to close it.
 */
#include "framework/dialogs/Toast.h"

#include "engine/actions/Actions.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Labels.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr Rect kCapInsets{12, 12, 8, 12};
constexpr float kFontSize = 32;
constexpr float kMaxTextWidth = 400;
/// Both sides together.
constexpr Size kRoomAroundText{120, 40};
/// As shares of the screen.
const Vec2 kPlace{0.5f, 0.25f};

constexpr float kFadeSeconds = 0.2f;
constexpr float kStaySeconds = 1;

}  // namespace

void Toast::show(const std::string& text, Vec2 offset) {
    if (Scene* scene = Director::shared().runningScene())
        scene->addChild(create<Toast>(text, offset), kOverlayZOrder);
}

bool Toast::init(const std::string& text, Vec2 offset) {
    NineSlice* background = makeScale9Sprite(this, "toast_bg.png", kCapInsets);
    if (!background) return false;

    Label* label = makeLabel(background, text, kFontSize);
    label->setAlignment(TextAlign::Center);
    // Narrower texts keep their natural width, so that the background stays close around them.
    if (label->contentSize().width > kMaxTextWidth) label->setDimensions({kMaxTextWidth, 0});

    // Read after the width limit, which can change the size. A text of 200 x 40 gives a background
    // of 320 x 80.
    const Size textSize = label->contentSize();
    background->setContentSize(
        {textSize.width + kRoomAroundText.width, textSize.height + kRoomAroundText.height});
    background->setPosition(visibleSize().toVec2() * kPlace + offset);
    label->setPosition(getCenter(background));

    // The fades below act on the toast itself; background and label follow them through the
    // cascade.
    enableCascadeOpacityRecursively(this);
    setOpacity(0);
    // The whole life is 0.2 + 1 + 0.2 = 1.4 seconds.
    runAction(act::sequence(act::fadeIn(kFadeSeconds), act::delay(kStaySeconds), act::fadeOut(kFadeSeconds),
                            act::removeSelf()));
    return true;
}

}  // namespace qelvar
