/*
 * Sizes a speech bubble around its text and places it above or to the left of a node. Both show
 * methods first move the bubble into the node's scene, because its position is then worked out in
 * the space of that new parent. The layout starts again from the stored font size and width limit
 * each time, so it can be repeated at will. A touch starts the fade-out, and showing the bubble
 * again makes it ready for the next one.
 */
#include "Classes/ui/TextBubble.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteFrameCache.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Labels.h"

using namespace engine;

namespace {

constexpr Rect kCapInsets{50, 50, 5, 5};

// Around the text, and also between the bubble and the screen's edges.
constexpr float kSideMargin = 15;
constexpr float kEndMargin = 20;

constexpr float kArrowY = -4.125f;
// Negative, so that the arrow reaches past the bubble's right edge towards the node.
constexpr float kArrowRightMargin = -14;
constexpr float kGapAboveNode = 8;
constexpr float kGapLeftOfNode = 16;

constexpr float kFadeSeconds = 0.1f;

/// A step of the font size that keeps a word on its line.
constexpr float kShrinkStep = 0.5f;

/// The nearest place for a middle that keeps `reach` clear of both ends of the screen; the start goes first.
float keptOnScreen(float middle, float reach, float screenLength) {
    // On a screen 640 long with a reach of 115, a middle of 40 becomes 115 and one of 600 becomes
    // 525. With a reach of 350 both ends cannot be kept clear, and the outer max gives 350.
    return std::max(reach, std::min(middle, screenLength - reach));
}

}  // namespace

void TextBubble::showAbove(Node* node, const std::string& text, float maxWidth) {
    auto* bubble = qelvar::create<TextBubble>(text);
    if (!node || !bubble) return;
    bubble->setMaxWidth(maxWidth);
    bubble->showOnTop(node);
}

bool TextBubble::init(const std::string& text, float fontSize) {
    SpriteFrame* frame = SpriteFrameCache::shared().find("common/bubble_name.png");
    if (!frame) return false;
    setFrame(frame);
    setCapInsets(kCapInsets);
    setCascadesOpacity(true);

    _fontSize = fontSize;
    _label = qelvar::makeBoldLabel(this, text, fontSize);
    _label->setAlignment(TextAlign::Center);
    _arrow = qelvar::makeSprite(this, "common/bubble_name_arrow.png");
    doLayout();
    listenForTouches();
    return true;
}

void TextBubble::setMaxWidth(float width) {
    _maxWidth = width;
    doLayout();
}

void TextBubble::doLayout() {
    // Wrapping and shrinking left by an earlier layout are undone first, or the text would be
    // measured with them.
    _label->setDimensions({});
    _label->setFontSize(_fontSize);
    // Without a limit this is -30, which skips the wrapping; so does any width up to 30.
    const float maxTextWidth = _maxWidth - 2 * kSideMargin;
    if (maxTextWidth > 0 && _label->contentSize().width > maxTextWidth) {
        // A word wider than the bubble would be broken between its letters, so the text shrinks until its
        // widest word fits, as a quoted name with its marks.
        if (const float widest = _label->widestWord(); widest > maxTextWidth) {
            // With 200 for the text and a widest word of 250, size 26 becomes 20.8. Glyph widths
            // need not scale exactly, so the loop takes off what is still too much, and its bound
            // keeps the size above zero.
            float size = _fontSize * maxTextWidth / widest;
            _label->setFontSize(size);
            while (_label->widestWord() > maxTextWidth && size > kShrinkStep)
                _label->setFontSize(size -= kShrinkStep);
        }
        _label->setDimensions({maxTextWidth, 0});
    }

    const Size text = _label->contentSize();
    setContentSize({text.width + 2 * kSideMargin, text.height + 2 * kEndMargin});
    _label->setPosition(contentSize().center());
    if (_arrow) _arrow->setPosition({contentSize().width / 2, kArrowY});
}

void TextBubble::showOnTop(Node* node) {
    if (!appearInSceneOf(node)) return;
    const Size size = node->contentSize();
    const Vec2 target = parent()->toLocal(node->toWorld({size.width / 2, size.height}));
    const Vec2 half = qelvar::scaledSize(*this) / 2.0f;

    const float x = keptOnScreen(target.x, half.x + kSideMargin, qelvar::visibleSize().width);
    setPosition({x, target.y + half.y + kGapAboveNode});
    // The arrow still points at the node when the bubble was pushed aside: for a target at 40 and
    // a bubble at 115 the offset is -75. The arrow lives in the bubble's space, hence the
    // division; at scale 0.5 it is -150.
    qelvar::Align(_arrow).centerX((target.x - x) / scale().x);
}

void TextBubble::showOnLeft(Node* node) {
    if (!appearInSceneOf(node)) return;
    const Vec2 target = parent()->toLocal(node->toWorld({0, node->contentSize().height / 2}));
    const Vec2 half = qelvar::scaledSize(*this) / 2.0f;

    setPosition({target.x - half.x - kGapLeftOfNode,
                 keptOnScreen(target.y, half.y + kEndMargin, qelvar::visibleSize().height)});
    if (_arrow) _arrow->setRotation(-90);
    qelvar::Align(_arrow).rightMargin(kArrowRightMargin).centerY();
}

bool TextBubble::appearInSceneOf(Node* node) {
    Scene* scene = node->ancestor<Scene>();
    if (!scene) return false;
    removeFromParent();
    scene->addChild(this, qelvar::kOverlayZOrder);
    // A bubble that has faded before can fade again after this.
    _fading = false;
    setOpacity(0);
    runAction(act::fadeIn(kFadeSeconds));
    return true;
}

void TextBubble::listenForTouches() {
    auto* listener = makeAuto<TouchListener>();
    listener->onBegan = [this](Touch&, Event&) {
        fadeAway();
        return false;
    };
    Input::shared().addListener(listener, this);
}

void TextBubble::fadeAway() {
    // Further touches must not start the fade anew.
    if (std::exchange(_fading, true)) return;
    // A fade-in that is still running would work against the fade-out.
    stopAllActions();
    runAction(act::fadeOut(kFadeSeconds));
}
