/*
 * Scatters cloud sprites by chance and later moves, hides or removes them by group. The bank, the
 * clusters and the lines all get their sprites from createCloud, and the small clouds of clusters
 * and lines are then handed to the endless wind loop, while big clouds and the bank stay still.
 * The tag on each child is the only record of its group, so the group operations search the
 * children each time.
 */
#include "Classes/game/picture/CloudWidget.h"

#include <algorithm>
#include <array>

#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"

using namespace engine;

namespace {

constexpr int kBigImages = 3;
constexpr int kSmallImage = 4;

/// From one big cloud to the next in a row, as a share of its width. The drawings count on it.
constexpr float kRowStep = 0.75f;
/// How far the bank's billows rise above its box. The drawings count on it.
constexpr float kBankOverhang = 50;

constexpr int kSmallCloudsInBank = 6;
constexpr int kSmallCloudsInCluster = 12;
constexpr float kSmallCloudSpacing = 500;

constexpr std::array<Vec2, 5> kWinds{{{-20, 0}, {-10, -10}, {0, -20}, {-15, -5}, {-15, -10}}};
constexpr float kGustSeconds = 1.5f;
constexpr float kFadeSeconds = 0.5f;

// Both ends must be included: callers pass 1 to 3 to reach each big image, and 0 to the size minus
// one as an index.
int randomInteger(int low, int high) {
    return Chance::shared().random().integer(low, high);
}

float randomReal(float low, float high) {
    return Chance::shared().random().real(low, high);
}

/// Along one axis, where the centre of a small cloud of this length goes in a cluster.
float scatter(float from, float to, float length) {
    // In a box from 0 to 1000 a cloud 200 long gets a lowest centre between 100 and 300, and none
    // goes above 900. When the box is shorter than the cloud, the far edge wins.
    const float anywhere = randomReal(from, to);
    const float lowest = from + length * randomReal(0.5f, 1.5f);
    return std::min(to - length / 2, std::max(anywhere, lowest));
}

}  // namespace

Sprite* CloudWidget::createCloud(int tag, bool big) {
    const int image = big ? randomInteger(1, kBigImages) : kSmallImage;
    Sprite* cloud = qelvar::makeSprite(this, qelvar::formatText("cloud/cloud_%d.png", image));
    if (!cloud) return nullptr;

    cloud->setZOrder(big ? randomInteger(1, 5) : randomInteger(6, 7));
    cloud->setFlippedX(randomInteger(0, 1) == 1);
    cloud->setTag(tag);
    return cloud;
}

void CloudWidget::heap(Vec2 from, Vec2 to) {
    for (auto y = heapRow(from.x, from.y, to); y;) y = heapRow(0, *y, to);

    // A bank 6000 wide gives steps of 1000, so cloud 2 lands between 2000 and 3000. Below a width
    // of 3000 the step stays at 500.
    const float spacing = std::max(std::abs(to.x - from.x) / kSmallCloudsInBank, kSmallCloudSpacing);
    for (int i = 0; i < kSmallCloudsInBank; ++i) {
        Sprite* cloud = createCloud(kBankTag, false);
        if (!cloud) return;
        cloud->setX(spacing * (static_cast<float>(i) + randomReal(0, 1)));
        cloud->setY(
            std::min(randomReal(from.y, to.y), to.y + kBankOverhang - cloud->contentSize().height / 2));
    }
}

// The end is tested after placing, so the last cloud's centre is at or past the right edge. With a
// top of 200 and clouds 200 high, centres stop at 150: rows asked for at 0 and 100 are followed by
// another, and the one asked for at 200 is lowered to 150 and is the last.
std::optional<float> CloudWidget::heapRow(float x, float y, Vec2 to) {
    while (Sprite* cloud = createCloud(kBankTag, true)) {
        const auto [width, height] = cloud->contentSize();
        const float highest = to.y + kBankOverhang - height / 2;
        cloud->setPosition({x, std::min(y, highest)});
        if (x >= to.x) return y < highest ? std::optional(y + height / 2) : std::nullopt;
        x += kRowStep * width;
    }
    return std::nullopt;
}

void CloudWidget::cram(int group, Vec2 from, Vec2 to) {
    for (std::optional y = from.y; y;) y = cramRow(group, *y, from, to);

    for (int i = 0; i < kSmallCloudsInCluster; ++i) {
        Sprite* cloud = createCloud(group, false);
        if (!cloud) return;
        cloud->setX(scatter(from.x, to.x, cloud->contentSize().width));
        cloud->setY(scatter(from.y, to.y, cloud->contentSize().height));
        blowCloudByWind(cloud);
    }
}

// The next row is measured from the lowest cloud of this one, so that no gap opens above it: with
// centres at 120 and 170 and a half height of 100, it starts at 220. Each row thus rises by at
// least half a cloud, which ends the loop in cram.
std::optional<float> CloudWidget::cramRow(int group, float y, Vec2 from, Vec2 to) {
    float x = from.x;
    float lowestCloud = to.y;
    while (Sprite* cloud = createCloud(group, true)) {
        const Vec2 half = cloud->contentSize().center();
        const Vec2 limit = to - half;
        // Each cloud keeps its own distance from the left and the bottom, which makes those edges ragged.
        x = std::max(x, from.x + half.x * randomReal(1, 2));
        cloud->setPosition(glm::min(limit, {x, std::max(y, from.y + half.y * randomReal(1, 2))}));

        lowestCloud = std::min(lowestCloud, cloud->position().y);
        if (x >= limit.x) return lowestCloud < limit.y ? std::optional(lowestCloud + half.y) : std::nullopt;
        x += kRowStep * cloud->contentSize().width;
    }
    return std::nullopt;
}

void CloudWidget::drift(int group, Vec2 from, Vec2 to) {
    const int axis = std::abs(to.x - from.x) > std::abs(to.y - from.y) ? 0 : 1;
    Vec2 spot = from;
    // Only the longer axis advances, by 400 to 600 a step. The test follows the placing, so there
    // is at least one cloud.
    do {
        spot[axis] += kSmallCloudSpacing * randomReal(0.8f, 1.2f);
        Sprite* cloud = createCloud(group, false);
        if (!cloud) return;
        cloud->setPosition(spot);
        blowCloudByWind(cloud);
    } while (spot[axis] <= to[axis]);
}

void CloudWidget::blowCloudByWind(Sprite* cloud) {
    // The gusts are relative moves, so each round must first return to the spot, or the cloud
    // would wander off. The spot is read here, once: position the cloud before this call.
    std::vector<Action*> steps{act::place(cloud->position()), act::fadeIn(kFadeSeconds)};
    for (int gusts = randomInteger(2, 3); gusts > 0; --gusts) {
        const auto wind = static_cast<size_t>(randomInteger(0, std::ssize(kWinds) - 1));
        steps.push_back(act::moveBy(kGustSeconds, kWinds[wind]));
    }
    steps.push_back(act::fadeOut(kFadeSeconds));

    cloud->setOpacity(0);
    cloud->runAction(act::repeatForever(act::sequence(steps)));
}

void CloudWidget::poke(int group, float x, float distance) {
    for (Node* cloud : cloudsOf(group)) {
        const float seconds = randomReal(1, 1.5f);
        const Vec2 flight{cloud->position().x < x ? -distance : distance, 0};
        // The wind would put a drifting cloud back on its spot in mid-flight.
        cloud->stopAllActions();
        cloud->runAction(act::sequence(act::spawn(act::moveBy(seconds, flight), act::fadeOut(seconds)),
                                       act::removeSelf()));
    }
}

void CloudWidget::setVisible(int group, bool visible) {
    for (Node* cloud : cloudsOf(group)) cloud->setVisible(visible);
}

void CloudWidget::removeAllClouds() {
    // Removal waits for the scheduler because taking a child out here would change the list that
    // this loop is walking.
    for (Node* cloud : children()) {
        if (cloud->tag() != kBankTag)
            cloud->scheduleOnce("safe_remove", 0, [cloud] { cloud->removeFromParent(); });
    }
}

// The result is a copy, and it is empty for the bank's tag, which is what keeps poke and
// setVisible off the bank.
std::vector<Node*> CloudWidget::cloudsOf(int group) const {
    std::vector<Node*> clouds;
    for (Node* cloud : children()) {
        if (cloud->tag() == group && group != kBankTag) clouds.push_back(cloud);
    }
    return clouds;
}
