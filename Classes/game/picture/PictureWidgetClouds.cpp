// Where the clouds go. The camera cannot reach the second and third areas while they are closed, so a line of
// clouds on their border is enough; only the fourth is in view before its turn, and covered.

#include "Classes/game/picture/CloudWidget.h"
#include "Classes/game/picture/PictureWidget.h"

using namespace engine;

namespace {

constexpr int kCloudZOrder = 10000;
constexpr int kLastCloudGroup = 2;

/// How far clouds go on past the edge of what they mark.
constexpr float kOvershoot = 50;
/// From the first area's right edge to its line of clouds.
constexpr float kLineDistance = 100;
/// On each side of the third area, so that its cover leaves no gap to that of the fourth.
constexpr float kThirdAreaWidening = 150;
/// Of the picture's width.
constexpr float kPokeDistance = 0.3f;

}  // namespace

void PictureWidget::createCloud() {
    _cloudWidget = _contentNode->add<CloudWidget>();
    _cloudWidget->setZOrder(kCloudZOrder);

    const Rect border = _gameData->getBorder();
    _cloudWidget->heap(border.origin(), toContent({border.maxX(), border.y}));
    if (!_gameData->firstPlay) return;

    const Vec2 middle = toContent(pictureSize().center());
    const Vec2 beyondTopRight = toContent(pictureSize().toVec2()) + kOvershoot;
    if (_groupIndex == 0) {
        _cloudWidget->drift(0, {middle.x + kLineDistance, 0}, middle + Vec2(kLineDistance, kOvershoot));
    }
    if (_groupIndex <= 1) _cloudWidget->drift(1, {0, middle.y}, {beyondTopRight.x, middle.y});
    if (_groupIndex <= kLastCloudGroup) _cloudWidget->cram(kLastCloudGroup, middle, beyondTopRight);
}

void PictureWidget::showCloud(int group) {
    _cloudWidget->setVisible(group, true);
}

void PictureWidget::hideCloud(int group) {
    _cloudWidget->setVisible(group, false);
}

void PictureWidget::generateCloud(int group) {
    const auto [width, height] = pictureSize();
    if (group == 0) {
        _cloudWidget->cram(group, toContent({width / 2, 0}), toContent({width, height / 2}));
    } else if (group == 1) {
        _cloudWidget->cram(group, toContent({-kThirdAreaWidening, height / 2}),
                           toContent({width / 2 + kThirdAreaWidening, height}));
    }
}

void PictureWidget::eliminateCloud(int group) {
    if (group > kLastCloudGroup) return;

    const float width = pictureSize().width;
    _cloudWidget->poke(group, (group % 2 == 0 ? 0.75f : 0.25f) * width, kPokeDistance * width);
}
