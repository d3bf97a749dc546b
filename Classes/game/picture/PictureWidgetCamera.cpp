// The camera, its limits, and the hints that it flies to.

#include <algorithm>

#include "Classes/game/picture/PictureWidget.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"

using namespace engine;

namespace {

/// What the footer takes of the screen, above the bottom inset.
constexpr float kFooterRoom = 250;

/// The share of the level's own zoom from which the opening sets out.
constexpr float kOpeningScale = 0.8f;
constexpr float kOpeningDelay = 0.33f;
constexpr float kOpeningSeconds = 0.67f;
// The tag lets a new flight stop the old one and leave other actions on the content node alone.
constexpr int kCameraActionTag = 1;

constexpr int kHintZOrder = 9999;
constexpr float kHintFlightSeconds = 0.8f;
constexpr float kHintFadeSeconds = 0.25f;
constexpr float kHintPulseSeconds = 0.5f;

}  // namespace

Rect PictureWidget::openArea() const {
    Rect area = _gameData->getBorder();
    // The origin stays and the area grows with the index. A border of 2000 by 1200 gives 1000 by
    // 600 at 0, 2000 by 600 at 1, and all of it from 2 on.
    if (_gameData->firstPlay && _groupIndex < 1) area.width /= 2;
    if (_gameData->firstPlay && _groupIndex < 2) area.height /= 2;
    return area;
}

void PictureWidget::calculateParameters() {
    const Size view = contentSize();
    const Rect area = openArea();
    const float margin = qelvar::getBottomInset() + kFooterRoom;
    if (isClassic()) {
        _minScale = std::max({_gameData->getMinScale(), view.width / area.width, view.height / area.height});
        _bottomMargin = margin;
    } else {
        // The area has to fill only what the footer leaves free. With a view 1250 high, a margin
        // of 250 and an area 500 high, the height asks for a scale of 2. The strip is then 125 in
        // the content node, which is 250 on the screen at that scale.
        _minScale = std::max(view.width / area.width, (view.height - margin) / area.height);
        _bottomMargin = margin / _minScale;
    }
}

void PictureWidget::makeContent() {
    const float scale = kOpeningScale * _gameData->getInitScale();
    _contentNode = add<Node>();
    _contentNode->setContentSize({pictureSize().width, pictureSize().height + _bottomMargin});
    _contentNode->setScale(scale);
    _contentNode->setPosition(positionCentring(toContent(_gameData->getStartPoint()), scale));

    setInnerContainerSize(_contentNode->contentSize());
    setInnerContainerPosition({0, 0});
}

Vec2 PictureWidget::positionCentring(Vec2 point, float scale) const {
    // With the middle of the view at 500, a point at 300 and a scale of 2, the node goes to -100,
    // and -100 + 600 is 500 again.
    return contentSize().center() - point * scale;
}

Vec2 PictureWidget::getValidPosition(Vec2 position, float scale) const {
    const Rect area = openArea();
    // At this position the area's top right corner meets the view's. The other limit leaves the
    // margin out, so that the strip below the area can be seen. If the limits cross, the left and
    // lower one wins.
    const Vec2 lowest = contentSize().toVec2() - toContent({area.maxX(), area.maxY()}) * scale;
    return glm::min(-area.origin() * scale, glm::max(lowest, position));
}

/// Where the two limits cross, filling the screen comes first.
float PictureWidget::limitScale(float scale) const {
    // With a minimum of 1.2 and a maximum of 1, every request ends at 1.2.
    return std::max(_minScale, std::min(scale, _gameData->getMaxScale()));
}

void PictureWidget::moveContent(Vec2 delta) {
    _contentNode->setPosition(getValidPosition(_contentNode->position() + delta, _contentNode->scale().x));
}

void PictureWidget::scaleContent(float scale) {
    _contentNode->setScale(limitScale(scale));
}

Vec2 PictureWidget::convertToImagePosition(Vec2 worldPoint) const {
    return _contentNode->toLocal(worldPoint);
}

void PictureWidget::moveCamera(Vec2 point, float scale, float duration, float delay) {
    // The position is worked out for the scale at the end of the flight, and with the limits as
    // they are now.
    const Vec2 position = getValidPosition(positionCentring(point, scale), scale);
    Action* flight = act::spawn(act::scaleTo(duration, scale), act::moveTo(duration, position));
    // A drag on the way is added to the flight, and may have carried it past the limits.
    Action* settle = act::call([this] { moveContent({0, 0}); });

    // Without this, an earlier flight would go on pulling the node towards its own goal.
    _contentNode->stopActionByTag(kCameraActionTag);
    _contentNode->runAction(act::sequence(act::delay(delay), flight, settle), kCameraActionTag);
}

void PictureWidget::showEnterAnimation() {
    moveCamera(toContent(_gameData->getStartPoint()), limitScale(_gameData->getInitScale()), kOpeningSeconds,
               kOpeningDelay);
}

void PictureWidget::cameraMoveToNewArea(float duration, float delay) {
    // Areas 0 to 3 give (0.25, 0.25), (0.75, 0.25), (0.25, 0.75) and (0.75, 0.75). The index must
    // already be that of the new area, which removeTreasure sees to.
    const Vec2 share{_groupIndex % 2 == 0 ? 0.25f : 0.75f, _groupIndex > 1 ? 0.75f : 0.25f};
    moveCamera(share * pictureSize().toVec2(), _contentNode->scale().x, duration, delay);
}

void PictureWidget::showHint() {
    if (_treasures.empty() || isHintShowing()) return;

    // The target comes first, since both the flight and the ring read it. It also marks the hint
    // as showing, even if the ring's image is missing.
    _hintTarget = _treasures.front();
    moveToHint();
    ringHintTarget();
    Sounds::playEffect(Sounds::EffectType::MAGNIFY_USE);
}

void PictureWidget::moveToHint() {
    if (_hintTarget) moveCamera(_hintTarget->position(), _gameData->puzzleData->maxScale, kHintFlightSeconds);
}

void PictureWidget::ringHintTarget() {
    _hintCircle = qelvar::makeSprite(_contentNode, "game/hint_circle.png");
    if (!_hintCircle) return;

    _hintCircle->setZOrder(kHintZOrder);
    _hintCircle->setPosition(_hintTarget->position());
    _hintCircle->setOpacity(0);
    _hintCircle->runAction(act::sequence(act::delay(kHintFlightSeconds), act::fadeIn(kHintFadeSeconds)));

    // At the hint's zoom it pulses about the size at which it is drawn.
    const float zoom = _gameData->puzzleData->maxScale;
    // At a zoom of 2 the ring's own scale swings between 0.6 and 0.4, which is 1.2 and 0.8 on the
    // screen.
    _hintCircle->runAction(act::repeatForever(act::sequence(act::scaleTo(kHintPulseSeconds, 1.2f / zoom),
                                                            act::scaleTo(kHintPulseSeconds, 0.8f / zoom))));
}

void PictureWidget::endHint() {
    _hintTarget = nullptr;
    // The pointer is cleared at once, so a new hint can make its own ring while this one fades.
    // The endless pulse and a fade-in that may still be waiting are stopped first, or the latter
    // could work against the fade-out.
    if (Node* circle = std::exchange(_hintCircle, nullptr)) {
        circle->stopAllActions();
        circle->runAction(act::sequence(act::fadeOut(kHintFadeSeconds), act::removeSelf()));
    }
}
