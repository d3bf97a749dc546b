/*
 * Builds a stretchable bubble from a label and an optional arrow and places it beside a node. The
 * show methods first bring it into the node's scene and lay it out, because placing it needs the
 * final size; then they set its position and the arrow's and fade it in. The setters only mark the
 * layout as dirty until the next `doLayout`. While the bubble is in a scene it listens for
 * touches, and the first one dismisses it.
 */
#include "framework/optional/widgets/TextBubble.h"

#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Scene.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Labels.h"

namespace zqui {

using namespace engine;

namespace {

constexpr char kBackgroundFrame[] = "zqui/widget/bubble_name.png";
constexpr char kArrowImage[] = "zqui/widget/bubble_name_arrow.png";
constexpr Rect kCapInsets{21, 21, 1, 1};

/// Of the arrow's centre, below the bubble's bottom edge.
constexpr float kArrowY = -6;
/// Between the bubble and the node.
constexpr float kGapAbove = 8;
constexpr float kGapLeft = 16;
/// How far the arrow of a bubble on the left reaches beyond the bubble's right edge.
constexpr float kArrowReachRight = 17;
constexpr float kArrowTurnLeft = -90;

constexpr float kFadeSeconds = 0.1f;

}  // namespace

bool TextBubble::init(const std::string& text, float fontSize) {
    SpriteFrame* frame = SpriteFrameCache::shared().find(kBackgroundFrame);
    if (!frame) return false;
    setFrame(frame);
    setCapInsets(kCapInsets);

    _label = qelvar::makeBoldLabel(this, text, fontSize, kWhite);
    _label->setAlignment(TextAlign::Center);
    _arrow = qelvar::makeSprite(this, kArrowImage);
    // Only the bubble's own opacity is animated; label and arrow fade through this.
    setCascadesOpacity(true);
    return true;
}

void TextBubble::setMaxWidth(float width) {
    _maxWidth = width;
    _layoutDirty = true;
}

void TextBubble::setMargin(const Margin& margin) {
    _margin = margin;
    _layoutDirty = true;
}

void TextBubble::doLayout() {
    if (!_layoutDirty) return;
    Size text = _label->contentSize();
    if (_maxWidth > 0) {
        // With a limit of 600 and 20 at each side the text gets at most 560; one that is 300 wide
        // keeps its width.
        const float width = std::min(text.width, _maxWidth - _margin.left - _margin.right);
        _label->setDimensions({width, _label->dimensions().height});
        // Wrapping changes the height, so the size is read again.
        text = _label->contentSize();
    }
    // A text of 100 by 30 with margins of 20 at the sides and 12 above and below makes a bubble of
    // 140 by 54, with the label's centre at (70, 27).
    setContentSize({text.width + _margin.left + _margin.right, text.height + _margin.top + _margin.bottom});
    _label->setPosition({_margin.left + text.width / 2, _margin.bottom + text.height / 2});
    placeArrowBelow();
    _layoutDirty = false;
}

void TextBubble::placeArrowBelow() {
    if (!_arrow) return;
    _arrow->setRotation(0);
    _arrow->setPosition({contentSize().width / 2, kArrowY});
}

bool TextBubble::enterSceneOf(Node* node) {
    Scene* scene = dynamic_cast<Scene*>(node);
    if (!scene) scene = node->ancestor<Scene>();
    if (!scene) return false;
    if (parent() != scene) {
        // Passing false keeps the bubble's actions and timers through the move. A bubble already
        // in this scene is not added again, so its listener stays as it is.
        if (parent()) removeFromParent(false);
        scene->addChild(this, qelvar::kOverlayZOrder);
    }
    doLayout();
    return true;
}

void TextBubble::showOnTop(Node* node) {
    if (!node || !enterSceneOf(node)) return;
    const Size size = node->contentSize();
    const Vec2 top = node->toWorld({size.width * node->scale().x / 2, size.height * node->scale().y});
    const float x = top.x;
    // The position is that of the bubble's centre: one 54 high at scale 1 sits 27 + 8 = 35 above
    // the node's top.
    setPosition({x, top.y + contentSize().height * scale().y / 2 + kGapAbove});
    // From the middle, as an earlier show may have moved or turned it.
    placeArrowBelow();

    // Kept clear of the screen's sides, with the arrow still over the node.
    const float halfWidth = contentSize().width * scale().x / 2;
    const float screenWidth = qelvar::visibleSize().width;
    float placed = x;
    if (x - halfWidth < _margin.left) {
        placed = _margin.left + halfWidth;
    } else if (x + halfWidth > screenWidth - _margin.right) {
        placed = screenWidth - halfWidth - _margin.right;
    }
    if (placed != x) {
        setX(placed);
        // The arrow goes back by as much as the bubble was shifted. At scale 1, a bubble 200 wide
        // over x = 50 with a left margin of 20 moves to 120, and its arrow from 100 to 30, which
        // is still x = 50 in the scene.
        if (_arrow) _arrow->setX(_arrow->position().x + x - placed);
    }
    fadeIn();
}

void TextBubble::showOnLeft(Node* node) {
    if (!node || !enterSceneOf(node)) return;
    const Vec2 side = node->toWorld({0, node->contentSize().height * node->scale().y / 2});
    setPosition({side.x - (contentSize().width * scale().x / 2 + kGapLeft), side.y});
    if (_arrow) {
        _arrow->setRotation(kArrowTurnLeft);
        qelvar::Align(_arrow).rightMargin(-kArrowReachRight);
        _arrow->setY(contentSize().height / 2);
    }
    const float halfHeight = contentSize().height * scale().y / 2;
    // With half a height of 27 and a bottom margin of 12, the centre goes no lower than 39.
    if (position().y - halfHeight < _margin.bottom) setY(halfHeight + _margin.bottom);
    fadeIn();
}

void TextBubble::display() {
    fadeIn();
}

void TextBubble::fadeIn() {
    setOpacity(0);
    runAction(act::fadeIn(kFadeSeconds));
}

void TextBubble::dismiss() {
    // The flag is never reset, so later touches do not start another fade.
    if (_dismissed) return;
    _dismissed = true;
    // A fade-in still running would work against the fade-out on the same opacity.
    stopAllActions();
    runAction(act::fadeOut(kFadeSeconds));
}

void TextBubble::onEnter() {
    NineSlice::onEnter();
    // Made on each entry and removed in `onExit`, so the callback's plain `this` is used only
    // while the bubble is in a scene.
    _listener = makeAuto<TouchListener>();
    _listener->onBegan = [this](Touch&, Event&) {
        dismiss();
        return false;
    };
    Input::shared().addListener(_listener.get(), this);
}

void TextBubble::onExit() {
    if (const auto listener = std::exchange(_listener, nullptr))
        Input::shared().removeListener(listener.get());
    NineSlice::onExit();
}

}  // namespace zqui
