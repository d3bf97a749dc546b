// The first game teaches three things: to tap an item, to read the list, and to pinch.

#include <algorithm>

#include "Classes/game/GameScene.h"
#include "Classes/game/picture/PictureWidget.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/model/player/Settings.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/Stats.h"
#include "engine/input/Input.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/TextureCache.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"

using engine::Node;
using engine::Vec2;
using qelvar::findChildById;

namespace {

/// The place that the first picture keeps in plain sight.
constexpr int kTutorialItemId = 54;
/// Seconds in which that item flies to the footer.
constexpr float kListStepDelay = 1.1f;

// The layout has the footer between these two.
constexpr int kBelowFooter = 10;
constexpr int kAboveFooter = 30;
/// Within the tutorial's layer.
constexpr int kAboveMask = 20;

constexpr engine::Color kMaskColor{0, 0, 0, 205};
constexpr engine::Color kTipColor{51, 51, 51};
constexpr float kTipWidth = 460;
constexpr engine::Size kTipPadding{20, 80};

/// Each has one animation, of its own name.
void playSkeleton(Node* layer, const std::string& name, Vec2 position) {
    auto* skeleton = qelvar::make<qelvar::SpineAnimation>(layer, "spine/tutorial/" + name + ".json");
    skeleton->setName(name);
    skeleton->setZOrder(kAboveMask);
    skeleton->setPosition(position);
    skeleton->setAnimation(1, name, true);
}

void addSpotlight(Node* layer, Vec2 position) {
    engine::Sprite* hole = qelvar::makeSprite(nullptr, "game/img_circle_mask.png");
    // If the picture is missing, the clipping node is still made, with a null stencil.
    // onSpotlightTouch looks for that and ends the tutorial.
    if (hole) hole->setPosition(position);
    auto* clipping = layer->add<engine::ClippingNode>(hole);
    clipping->setName("clipping");
    clipping->setAlphaThreshold(0.9f);
    // Inverted, the stencil cuts its shape out of the dark mask instead of keeping only that
    // shape. The later steps find the clipping node and the mask by the names set here.
    clipping->setInverted(true);
    clipping->add<engine::ColorLayer>(kMaskColor)->setName("mask");
}

void addBubble(Node* layer) {
    Node* bubble = qelvar::makeScale9Sprite(layer, "game/bubble_find.png", {50, 50, 2, 2});
    if (!bubble) return;
    bubble->setName("bubble");
    bubble->setZOrder(kAboveMask);

    engine::Label* tip = qelvar::makeBoldLabel(bubble, "", 32, kTipColor);
    tip->setName("tip");
    tip->setAlignment(engine::TextAlign::Center);
    // The width is fixed, and the zero leaves the height to the wrapped text. showTutorialTip
    // reads it back to size the bubble.
    tip->setDimensions({kTipWidth, 0});

    if (Node* arrow = qelvar::makeSprite(bubble, "game/bubble_find_arrow.png"))
        arrow->setName("bubble_arrow");
}

}  // namespace

void GameScene::initTutorial() {
    _tutorialStep = TutorialStep::Starting;
    _tutorialLayer = _layoutRoot->add<Node>();
    _tutorialLayer->setZOrder(kAboveFooter);
    _hud->setVisible(false);

    // It listens on the hud, which stays on top, so that not even the footer keeps a touch from it.
    _tutorialListener = engine::makeRef<engine::TouchListener>();
    _tutorialListener->swallows = true;
    _tutorialListener->onBegan = [this](engine::Touch& touch, engine::Event&) {
        // Only the reaction depends on _inputEnabled. The touch is claimed and swallowed either
        // way, so nothing below gets it during the tutorial.
        if (_inputEnabled) onTutorialTouch(touch);
        return true;
    };
    engine::Input::shared().addListener(_tutorialListener, _hud);

    // No opening zoom brings the camera within its limits here.
    zoomAbout(qelvar::visibleSize().center(), 1);
    onGameStart();
    nextTutorial();
}

void GameScene::nextTutorial() {
    // The event names the step just finished, so it is sent before the switch moves on. Its number
    // is the enum's value, so reordering TutorialStep would change the event names. Steps that
    // call endTutorial directly send none.
    if (isInTutorial() && _tutorialStep != TutorialStep::Starting)
        Stats::onEvent(qelvar::formatText("Tutorial_%d", static_cast<int>(_tutorialStep)));
    // Each case names the step that is ending and starts the one after it. The functions called
    // here set _tutorialStep themselves.
    switch (_tutorialStep) {
        case TutorialStep::Starting: return showFindStep();
        case TutorialStep::Find: return showListStep();
        case TutorialStep::List: return showPinchStep();
        case TutorialStep::Pinch: return endTutorial();
        case TutorialStep::Done: return;
    }
}

void GameScene::endTutorial() {
    // The flag is set only when the tutorial ends, so leaving the game halfway does not mark it as
    // shown here.
    Settings::set(Settings::kTutorialShown, true);
    _tutorialStep = TutorialStep::Done;
    engine::Input::shared().removeListener(_tutorialListener);
    // The member is cleared before the layer is removed, so it never points to a layer that has
    // gone.
    std::exchange(_tutorialLayer, nullptr)->removeFromParent();
    _hud->setVisible(true);
    scheduleOnce("unload_tutorial_resources", 0.1f, [] {
        engine::TextureCache::shared().remove("spine/tutorial/arrow.webp");
        engine::TextureCache::shared().remove("spine/tutorial/finger_zoom.webp");
    });
    AdManager::shared().showBanner();
}

// ---- The steps

void GameScene::showFindStep() {
    const TreasureWidget* item = _picture->findObjectById(kTutorialItemId);
    // Without its item the step could not be passed, since the listener swallows every touch. The
    // tutorial ends instead.
    if (!item) return endTutorial();
    _picture->moveContent(qelvar::visibleSize().center() - item->toWorld({0, 0}));

    // The position is read again because the picture has just moved. Its limits may have kept the
    // item from the exact center, and the hole must lie over where it really is.
    const Vec2 spot = item->toWorld({0, 0});
    addSpotlight(_tutorialLayer, spot);
    playSkeleton(_tutorialLayer, "arrow", spot + Vec2{0, 100});
    addBubble(_tutorialLayer);
    showTutorialTip("TUTORIAL_FIND", spot + Vec2{0, 280});
    _tutorialStep = TutorialStep::Find;
}

void GameScene::showListStep() {
    // Below the footer, the mask darkens the picture but leaves the list bright.
    _tutorialLayer->setZOrder(kBelowFooter);
    // The mask is a child of the clipping node, so it is moved out first. Otherwise it would be
    // removed along with the node. Outside it, the mask has no hole any more.
    qelvar::resetParent(findChildById(_tutorialLayer, "mask"), _tutorialLayer);
    _tutorialLayer->childByName("clipping")->removeFromParent();

    const Vec2 footerTop{qelvar::visibleSize().width / 2,
                         qelvar::getBottomInset() + qelvar::scaledSize(*_footerBackground).y};
    _tutorialLayer->childByName("arrow")->setPosition(footerTop + Vec2{0, 85});
    showTutorialTip("TUTORIAL_LIST", footerTop + Vec2{0, 265});
    _tutorialStep = TutorialStep::List;
}

void GameScene::showPinchStep() {
    // The footer goes dark again with the rest. The bubble and the mask stay from the earlier
    // steps, and only the arrow is replaced.
    _tutorialLayer->setZOrder(kAboveFooter);
    _tutorialLayer->childByName("arrow")->removeFromParent();

    const Vec2 center = qelvar::getCenter(this) + Vec2{0, 50};
    playSkeleton(_tutorialLayer, "finger_zoom", center + Vec2{50, -50});
    showTutorialTip("TUTORIAL_PINCH", center + Vec2{0, 270});
    _tutorialStep = TutorialStep::Pinch;
}

void GameScene::showTutorialTip(const std::string& key, Vec2 position) {
    Node* bubble = _tutorialLayer->childByName("bubble");
    auto* tip = findChildById<engine::Label>(bubble, "tip");
    // Without the tip's label the step still goes on, with no text.
    if (!tip) return;
    tip->setText(qelvar::L_STR(key));
    const engine::Size text = tip->contentSize();
    // The bubble is sized before the tip is centered in it. A text of 460 by 38 gives a bubble of
    // 480 by 118.
    bubble->setContentSize({text.width + kTipPadding.width, text.height + kTipPadding.height});
    qelvar::Align(tip).centerX().centerY();

    // Over an item near the screen's edge the bubble gives way, and its point stays.
    const float halfWidth = bubble->contentSize().width / 2;
    // On a screen 750 wide, a bubble of 480 has its middle between 240 and 510. For an item at x =
    // 100 it stands at 240, and the arrow is shifted by 100 - 240 = -140, so it still points at
    // the item. std::clamp needs the bubble to be no wider than the screen.
    const float x = std::clamp(position.x, halfWidth, qelvar::visibleSize().width - halfWidth);
    bubble->setPosition({x, position.y});
    qelvar::Align(bubble->childByName("bubble_arrow")).centerBottom(-2.125f).centerX(position.x - x);
}

// ---- Touches

void GameScene::onTutorialTouch(const engine::Touch& touch) {
    // The wheel is the desktop's pinch, and no tap.
    if (touch.isFromWheel() && _tutorialStep != TutorialStep::Pinch) return;
    // Only the first step asks for a tap in the right place. In the later ones a touch anywhere
    // leads on.
    if (_tutorialStep == TutorialStep::Find)
        onSpotlightTouch(touch.location());
    else
        nextTutorial();
}

void GameScene::onSpotlightTouch(Vec2 point) {
    TreasureWidget* item = _picture->findObjectById(kTutorialItemId);
    const auto* clipping = findChildById<engine::ClippingNode>(_tutorialLayer, "clipping");
    // With no stencil there is no hole to tap, and the player would be stuck behind the mask.
    if (!item || !clipping->stencil()) return endTutorial();
    // The stencil's box is in the clipping node's coordinates, so the point is converted first.
    // The test is on the box, so its corners outside the round hole count as well.
    if (!clipping->stencil()->boundingBox().contains(clipping->toLocal(point))) return;
    // This is the same path as an ordinary find, so the item is recorded and saved. The step is
    // still Find at this point, which keeps the found popup away.
    onTreasureFound(item);
    runDelayed([this] { nextTutorial(); }, kListStepDelay);
}
