// One finger finds and pans, two fingers or the mouse wheel zoom, and the back key leaves.

#include <cmath>

#include "Classes/game/GameScene.h"
#include "Classes/game/footer/GameFooter.h"
#include "Classes/game/picture/PictureWidget.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/NodeEvents.h"
#include "framework/nodes/Nodes.h"
#include "framework/widgets/FlatButton.h"

namespace act = engine::act;
using engine::Event;
using engine::Touch;
using engine::Vec2;

namespace {

constexpr char kPinchKey[] = "pinch";
/// Two fingers whose distance changes by less than this share pan.
constexpr float kPinchDeadBand = 0.01f;
/// The share of that change that becomes zoom.
constexpr float kZoomDamping = 0.5f;
/// The squared distance from which a finger drags, and no longer taps.
constexpr float kMissTolerance = 20;

constexpr int kMissMarkerZOrder = 90;
constexpr float kMissPhaseSeconds = 0.1f;

Vec2 midpoint(const Touch& a, const Touch& b) {
    return (a.location() + b.location()) / 2.0f;
}

}  // namespace

bool GameScene::onTouchBegan(Touch& touch, Event& event) {
    if (!_inputEnabled || isInTutorial()) return false;
    _footer->onTouchBegan(touch, event);
    if (!_contentBounds.contains(touch.location())) return false;

    const bool taps = _touches.empty() && !touch.isFromWheel();
    TreasureWidget* item = taps ? _picture->findObjectAt(touch.location()) : nullptr;
    _maybeMiss = taps && !item;
    _touches.emplace_back(&touch);
    if (item) onTreasureFound(item);
    return true;
}

void GameScene::onTouchMoved(Touch& touch, Event&) {
    if (!_inputEnabled) return;
    if (touch.isFromWheel()) {
        onWheelMoved(touch);
    } else if (_touches.size() == 2) {
        onTwoFingersMoved(touch);
    } else if (_touches.size() == 1) {
        const Vec2 way = touch.location() - touch.startLocation();
        if (glm::dot(way, way) > kMissTolerance) _maybeMiss = false;
        _picture->moveContent(touch.delta());
    }
}

void GameScene::onTouchEnded(Touch& touch, Event&) {
    std::erase_if(_touches, [&touch](const Touch* other) { return other == &touch; });
    const bool beganOnFooter = touch.startLocation().y <= _footerButton->boundingBox().y;
    if (_inputEnabled && _maybeMiss && !beganOnFooter) showMissMarker(touch.location());
}

void GameScene::onKeyReleased(engine::Key key, Event& event) {
    if (!qelvar::isBackKey(key)) return;
    event.stopPropagation();
    onBack();
}

/// A turn counts once both of its fingers have moved, when they lie evenly about the pointer again. It has no
/// dead band: the smallest turn zooms.
void GameScene::onWheelMoved(const Touch& touch) {
    if (_touches.size() != 2 || _touches[1].get() != &touch) return;
    const Touch& first = *_touches[0];
    zoomAbout(midpoint(first, touch), glm::distance(first.location(), touch.location()) /
                                          glm::distance(first.startLocation(), touch.startLocation()));
}

/// Each finger's move comes by itself, and alone it would look like a pinch even when both go the same way.
/// So they are judged together, once before the frame is drawn.
void GameScene::onTwoFingersMoved(const Touch& moved) {
    if (isScheduled(kPinchKey)) return;
    const auto origin = [&moved](const Touch* touch) {
        return touch == &moved ? touch->previousLocation() : touch->location();
    };
    const Vec2 firstFrom = origin(_touches[0]);
    const float gapBefore = glm::distance(firstFrom, origin(_touches[1]));
    scheduleOnce(kPinchKey, 0, [this, first = _touches[0], second = _touches[1], firstFrom, gapBefore] {
        const float gap = glm::distance(first->location(), second->location());
        const float change = gapBefore > 0 ? gap / gapBefore - 1 : 0;
        if (std::abs(change) >= kPinchDeadBand)
            zoomAbout(midpoint(*first, *second), 1 + kZoomDamping * change);
        else
            _picture->moveContent(first->location() - firstFrom);
    });
}

void GameScene::zoomAbout(Vec2 point, float factor) {
    const engine::Node& content = *_picture->getContentNode();
    const Vec2 pivot = _picture->convertToImagePosition(point);
    const float before = content.scale().x;
    _picture->scaleContent(before * factor);
    _picture->moveContent((before - content.scale().x) * pivot);
}

void GameScene::showMissMarker(Vec2 point) {
    if (!_missMarker) _missMarker = qelvar::makeSprite(_layoutRoot, "game/img_click_error.png");
    if (!_missMarker) return;
    _missMarker->setZOrder(kMissMarkerZOrder);
    _missMarker->setPosition(_layoutRoot->toLocal(point));
    _missMarker->stopAllActions();
    _missMarker->setOpacity(0);
    _missMarker->runAction(act::sequence(act::fadeIn(kMissPhaseSeconds), act::delay(kMissPhaseSeconds),
                                         act::fadeOut(kMissPhaseSeconds)));
}
