#include "Classes/game/picture/TreasureWidget.h"

#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "Classes/model/packages/kd_AtlasLoader.h"
#include "engine/core/Log.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"

using namespace engine;

namespace {

constexpr char kStandInImage[] = "common/ic_lens.png";

}  // namespace

kd_Spine* TreasureWidget::makeSpine(Node* parent, const TreasureImageData& image,
                                    ChallengePuzzleData* challenge) {
    ChallengeCollection* collection = challenge ? challenge->getCollection() : nullptr;
    // Without a collection the skeleton is read through the shared atlas loader and gets its
    // parent as it is made.
    if (!collection)
        return qelvar::make<kd_Spine>(parent, image.skeleton, kd_AtlasLoader::shared().load(image.atlas));

    kd_Spine* spine = collection->makeSpine(image);
    // The collection is not told the parent, so its skeleton is attached here, and a null one is
    // passed on to the caller.
    if (spine) parent->addChild(spine);
    return spine;
}

bool TreasureWidget::init(SpriteFrameCache* frameCache, const TreasureData* kind, int index,
                          ChallengePuzzleData* challenge) {
    _treasureData = kind;
    _itemIndex = index;

    const std::optional<Size> size = kind->animated ? addSpine(challenge) : addSprite(*frameCache);
    setContentSize(size ? *size : addStandIn());
    setZOrder(getPlace().z);
    setName(kind->imageId);
    // The level's animations fade this node, not what it holds.
    setCascadesOpacity(true);
    return true;
}

std::optional<Size> TreasureWidget::addSpine(ChallengePuzzleData* challenge) {
    _spine = makeSpine(this, *_treasureData->image, challenge);
    if (!_spine) return std::nullopt;

    _spine->setTreasureLoopAnimation();
    return _spine->data()->size();
}

std::optional<Size> TreasureWidget::addSprite(const SpriteFrameCache& frameCache) {
    SpriteFrame* frame = frameCache.find(_treasureData->imageId);
    if (!frame) return std::nullopt;
    return add<Sprite>(frame)->contentSize();
}

Size TreasureWidget::addStandIn() {
    logError("The hidden object \"%s\" has no picture", _treasureData->imageId.c_str());
    const Sprite* standIn = qelvar::makeSprite(this, kStandInImage);
    return standIn ? standIn->contentSize() : Size();
}

Rect TreasureWidget::getBoundingBox() const {
    // The content is drawn about the origin, so a 100 by 60 object spans (-50, -30) to (50, 30)
    // before the transform brings in its position and scale.
    return transformRect(toParentTransform(), Rect::from(-contentSize().center(), contentSize()));
}

int TreasureWidget::getBoundingArea(Size pictureSize) const {
    const Vec2 place = getPlace().position;
    const Vec2 middle = pictureSize.center();
    // In a 1000 by 800 picture, a place at (200, 500) is above the middle, which gives 4, and left
    // of it, which takes off 1: quarter 3. The exact middle counts as 2.
    return (place.y <= middle.y ? 2 : 4) - (place.x < middle.x ? 1 : 0);
}

void TreasureWidget::onFound() {
    if (_spine) _spine->setTreasureClickAnimation();
    // A stopped action leaves the opacity and scale wherever they had got to, so both are put back
    // to full.
    stopAllActions();
    setOpacity(255);
    setScale(1);
}

void TreasureWidget::onReachDest() {
    if (!_spine) return;

    _spine->setTreasureJumpAnimation();
    _spine->setCompletionListener([spine = _spine](const AnimationTrack& track) {
        // The name is checked so that only the end of the jump starts the standby animation, not
        // the end of some other one.
        if (track.animationName() == "jump") spine->setTreasureStandbyAnimation();
    });
}
