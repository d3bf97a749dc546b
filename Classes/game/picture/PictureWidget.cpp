// The picture and what is hidden in it.

#include "Classes/game/picture/PictureWidget.h"

#include <algorithm>

#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/model/levels/PuzzleData.h"
#include "Classes/model/packages/GameTextureCache.h"
#include "Classes/model/packages/kd_AtlasLoader.h"
#include "Classes/ui/AnimationBuilder.h"
#include "engine/tilemap/TileMap.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"

using namespace engine;

namespace {

constexpr float kVisibleBelowBorder = 50;

/// Where the corners lie along an axis.
std::array<float, 4> projected(const std::array<Vec2, 4>& corners, Vec2 axis) {
    std::array<float, 4> places{};
    std::ranges::transform(corners, places.begin(), [axis](Vec2 corner) { return glm::dot(corner, axis); });
    return places;
}

/// Whether two convex shapes lie clear of each other, seen along one axis.
bool areApartAlong(Vec2 axis, const std::array<Vec2, 4>& first, const std::array<Vec2, 4>& second) {
    // The axis need not have unit length, since both shapes are stretched alike. Shapes that
    // merely touch are not apart.
    const auto a = std::ranges::minmax(projected(first, axis));
    const auto b = std::ranges::minmax(projected(second, axis));
    return a.max < b.min || b.max < a.min;
}

// The corners go round from the box's origin, so that corner 1 minus corner 0 is one side and
// corner 3 minus corner 0 the other. isItemVisibleInArea counts on this order.
std::array<Vec2, 4> cornersOf(const Rect& box, const Transform& transform = Transform(1)) {
    return {transformPoint(transform, box.origin()), transformPoint(transform, {box.maxX(), box.y}),
            transformPoint(transform, {box.maxX(), box.maxY()}),
            transformPoint(transform, {box.x, box.maxY()})};
}

}  // namespace

bool PictureWidget::init(GameData* gameData) {
    _gameData = gameData;
    _groupIndex = gameData->getCurrentGroupIndex();
    setContentSize(qelvar::visibleSize());
    setScrollBarEnabled(false);
    setDirection(Direction::Both);
    setTouchEnabled(false);

    // The order matters from here on. The limits need the content size and the group index set
    // above, and they give the bottom margin by which makeContent sizes the content node. The
    // steps after that add children to this node and place them with the margin.
    calculateParameters();
    makeContent();
    createBg();
    createImageItems();
    createSpine();
    createCloud();
    createTreasures(false);
    return true;
}

Size PictureWidget::pictureSize() const {
    return {_gameData->puzzleData->width, _gameData->puzzleData->height};
}

Vec2 PictureWidget::toContent(Vec2 picturePoint) const {
    // With a margin of 300 the picture's point (10, 20) lies at (10, 320) in the content node.
    return picturePoint + Vec2(0, _bottomMargin);
}

void PictureWidget::createBg() {
    const PuzzleData& level = *_gameData->puzzleData;
    for (const TileMapData& data : level.tileMaps) {
        const std::string entry = "tmx/" + data.file;
        TileMap* map = TileMap::fromXml(level.getResLoader()->loadText(entry), "/tmx",
                                        GameTextureCache::shared().getTextures(), entry);
        // A map that fails to load is skipped, and the others are still drawn.
        if (!map) continue;
        map->setPosition(toContent(data.offset));
        _contentNode->addChild(map);
    }
}

void PictureWidget::createImageItems() {
    for (const ImageItemData& item : _gameData->puzzleData->imageItems) {
        SpriteFrame* frame = SpriteFrameCache::shared().find(item.frameName);
        if (!frame) continue;
        // The test is made in the picture's coordinates, before toContent adds the margin, because
        // the border is given in them too.
        if (!isClassic() && !isItemVisibleInArea(item, frame->originalSize(), getLocalVisibleArea()))
            continue;

        auto* sprite = _contentNode->add<Sprite>(frame);
        sprite->setZOrder(item.z);
        sprite->setPosition(toContent(item.position));
        sprite->setFlippedX(item.flippedX);
        sprite->setFlippedY(item.flippedY);
        sprite->setRotation(item.rotation);
        sprite->setScale(item.scale);
        animate(sprite, item.frameName);
    }
}

void PictureWidget::createSpine() {
    // The skeletons' coordinates start at the picture's top left corner.
    const Vec2 origin{0, pictureSize().height};
    for (const SpineData& group : _gameData->puzzleData->spineGroups) {
        Atlas* atlas = kd_AtlasLoader::shared().load(PuzzleData::kSkeletonFolder + group.atlas);
        for (const SpineItemData& item : group.items) {
            const Rect bounds = Rect::from(origin + item.bounds.origin(), item.bounds.size());
            // Bounds equal to an empty Rect say nothing about where the skeleton is, so it is made
            // without the test.
            if (!isClassic() && item.bounds != Rect() && !bounds.intersects(getLocalVisibleArea())) continue;

            auto* spine = qelvar::make<kd_Spine>(_contentNode, PuzzleData::kSkeletonFolder + item.skeleton,
                                                 atlas, item.bounds);
            if (!spine) continue;
            spine->setZOrder(item.z);
            spine->setPosition(toContent(origin));
            spine->setLoopAnimation();
        }
    }
}

void PictureWidget::animate(Node* node, const std::string& animationName) const {
    const auto& animations = _gameData->puzzleData->animations;
    // A name without an entry leaves the node still.
    if (const auto found = animations.find(animationName); found != animations.end()) {
        AnimationBuilder::shared().runActions(node, found->second);
    }
}

void PictureWidget::createTreasures(bool onlyCurrentGroup) {
    const int current = _gameData->getCurrentGroupIndex();
    for (const TreasureData* kind : _gameData->getTreasures()) {
        for (int index = 0; index < std::ssize(kind->places); ++index) {
            const int group = kind->places[static_cast<size_t>(index)].group;
            // On a first play with area 2 open, this takes groups 0 to 2, or only group 2 when
            // just the current one is asked for. Otherwise the group plays no part, and whatever
            // is not found is due. Objects already placed are not looked up, so a group should be
            // asked for once.
            const bool isDue =
                !_gameData->firstPlay || (onlyCurrentGroup ? group == current : group <= current);
            if (isDue && !_gameData->isFound(kind, index)) createTreasure(kind, index);
        }
    }
}

void PictureWidget::createTreasure(const TreasureData* kind, int index) {
    ChallengePuzzleData* challenge = _gameData->challengeData.get();
    auto* treasure =
        qelvar::make<TreasureWidget>(_contentNode, _gameData->getSpriteFrameCache(), kind, index, challenge);
    treasure->setPosition(toContent(treasure->getPlace().position));
    animate(treasure, kind->getAnimationId(index, _gameData->round, challenge));
    // The order of creation is kept: showHint takes the first of the list, and findObjectAt gives
    // the earlier one where boxes overlap.
    _treasures.push_back(treasure);
}

TreasureWidget* PictureWidget::findObjectAt(Vec2 worldPoint) const {
    // The objects are children of the content node, so the point is brought into its coordinates,
    // which takes out the camera's pan and zoom.
    const Vec2 point = convertToImagePosition(worldPoint);
    const auto found = std::ranges::find_if(_treasures, [point](const TreasureWidget* treasure) {
        return treasure->getBoundingBox().contains(point);
    });
    return found == _treasures.end() ? nullptr : *found;
}

TreasureWidget* PictureWidget::findObjectById(int id) const {
    const auto found = std::ranges::find_if(
        _treasures, [id](const TreasureWidget* treasure) { return treasure->getPlace().id == id; });
    return found == _treasures.end() ? nullptr : *found;
}

void PictureWidget::removeTreasure(TreasureWidget* treasure) {
    // The hint ends before the object leaves the list, so that no hint keeps pointing at an object
    // that is already found.
    if (treasure == _hintTarget) endHint();
    std::erase(_treasures, treasure);

    // Finding the last object of an area can open the next one. The index must be stored before
    // the limits are worked out, because openArea reads it.
    if (const int group = _gameData->getCurrentGroupIndex(); group > _groupIndex) {
        _groupIndex = group;
        calculateParameters();
    }
}

Rect PictureWidget::getLocalVisibleArea() const {
    const Rect border = _gameData->getBorder();
    // The height grows by as much as the origin drops, so the top stays: a border from 400 to 1000
    // becomes 350 to 1000.
    return {border.x, border.y - kVisibleBelowBorder, border.width, border.height + kVisibleBelowBorder};
}

bool PictureWidget::isItemVisibleInArea(const ImageItemData& item, Size frameSize, const Rect& area) {
    // Flipping leaves the sprite's box as it is.
    const auto sprite = cornersOf(Rect::from(-frameSize.center(), frameSize),
                                  makeTransform(item.position, item.rotation, item.scale));
    // Two convex shapes are clear of each other only if they are apart along the direction of one
    // of their sides, so the area's two and the sprite's two are enough. A 100 by 100 sprite
    // turned by 45 degrees about (160, 160) has an upright box that reaches into an area from 0 to
    // 100, yet along its own side it starts at about 176, past the area's corner at 141.
    const std::array<Vec2, 4> axes{{{1, 0}, {0, 1}, sprite[1] - sprite[0], sprite[3] - sprite[0]}};
    return std::ranges::none_of(axes,
                                [&](Vec2 axis) { return areApartAlong(axis, sprite, cornersOf(area)); });
}
