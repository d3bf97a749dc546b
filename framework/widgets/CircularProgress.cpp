/*
 * Shows progress as a ring, either drawn from polygons or made of two tinted copies of an image.
 * setOptions() stores the options, builds the nodes for one kind and then shows the progress. The
 * node references decide which kind is active: drawCircle() needs the draw node and
 * drawProgressTime() the timer, so showProgress() can call both.
 */
#include "framework/widgets/CircularProgress.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "framework/nodes/Nodes.h"

namespace qelvar {

using namespace engine;

namespace {

constexpr int kSegments = 50;

/// From the centre towards the edge at which a segment begins. The first segment is centred on the top.
Vec2 segmentEdge(int index) {
    constexpr float kPi = std::numbers::pi_v<float>;
    // Each segment spans 7.2 degrees. Segment 0 runs from 93.6 to 86.4 degrees, with the top at
    // 90; larger indices lower the angle, which goes clockwise.
    const float angle = kPi / 2 - (static_cast<float>(index) - 0.5f) * 2 * kPi / kSegments;
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

bool CircularProgress::init() {
    setAnchor(kCenterAnchor);
    setCascadesOpacity(true);
    return true;
}

void CircularProgress::setOptions(Options options) {
    _options = std::move(options);
    setContentSize({2 * _options.outterRadius, 2 * _options.outterRadius});
    createImages();
    showProgress();
}

void CircularProgress::setProgress(float progress) {
    _progress = progress;
    showProgress();
}

void CircularProgress::createImages() {
    // References from an earlier build must go first, or the old kind of ring would still count as
    // active.
    clear();
    if (!_options.trackImg.empty()) _trackSprite = makeSprite(this, _options.trackImg);
    // An image that yields no sprite also ends in the drawn ring.
    if (!_trackSprite) {
        _drawNode = add<DrawNode>();
        return;
    }
    // This copy gets no parent here, as it is shown through the timer.
    _progressSprite = makeSprite(nullptr, _options.trackImg);
    _trackSprite->setColor(_options.trackColor);
    _progressSprite->setColor(_options.progressColor);
    _timer = add<ProgressTimer>(_progressSprite);

    for (Node* image : children()) {
        // The width alone sets the scale: for a radius of 50, an image 200 wide is scaled by 0.5.
        image->setScale(2 * _options.outterRadius / _trackSprite->contentSize().width);
        image->setPosition(Vec2(_options.outterRadius));
    }
}

void CircularProgress::clear() {
    removeAllChildren();
    _drawNode = nullptr;
    _trackSprite = nullptr;
    _progressSprite = nullptr;
    _timer = nullptr;
}

void CircularProgress::showProgress() {
    drawCircle();
    drawProgressTime();
}

void CircularProgress::drawCircle() {
    if (!_drawNode) return;
    _drawNode->clear();
    drawSegments(kSegments, _options.trackColor);
    if (_progress > 0) {
        // The cast drops part segments: 0.33 fills 16 of 50, and 0.01 none. Progress above 1 stops
        // at the full ring.
        drawSegments(static_cast<int>(std::min(_progress, 1.0f) * kSegments), _options.progressColor);
    }
}

void CircularProgress::drawProgressTime() {
    if (_timer) _timer->setPercentage(_progress * 100);
}

void CircularProgress::drawSegments(int count, Color color) {
    const float outer = _options.outterRadius;
    const float inner = _options.innerRadius;
    // The content is two outer radii wide and high, so its middle lies one radius from either
    // side.
    const Vec2 centre(outer);
    for (int i = 0; i < count; ++i) {
        const Vec2 from = segmentEdge(i);
        const Vec2 to = segmentEdge(i + 1);
        // The corners run around the segment's outline: out, in, along the inner edge, and out
        // again. An inner radius of 0 joins the two inner corners in the centre and gives a full
        // disc.
        const std::array corners{centre + from * outer, centre + from * inner, centre + to * inner,
                                 centre + to * outer};
        _drawNode->drawSolidPolygon(corners, color);
    }
}

}  // namespace qelvar
