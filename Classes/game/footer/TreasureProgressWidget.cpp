/*
 * Builds one footer tile and keeps its count in step with the finds that reach it. Setup stores
 * the kind and the totals first, then lays the background, hangs a sprite or a skeleton on it, and
 * puts either the count or the done badge below. After that onFound raises the count, and once it
 * reaches the total the label is hidden and the badge comes in.
 */
#include "Classes/game/footer/TreasureProgressWidget.h"

#include <algorithm>

#include "Classes/model/challenge/ChallengeCollection.h"
#include "Classes/model/challenge/ChallengePuzzleData.h"
#include "Classes/ui/NumberFont.h"
#include "Classes/ui/kd_Spine.h"
#include "engine/actions/Actions.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"

using namespace engine;
using qelvar::Align;

namespace {

constexpr Size kTileSize{100, 138};
constexpr float kPictureSide = 80;
constexpr Size kBadgeSize{94, 34};
constexpr int kTickTrack = 1;

}  // namespace

bool TreasureProgressWidget::init(SpriteFrameCache* frames, const TreasureData* kind, int found,
                                  ChallengePuzzleData* challenge) {
    _kind = kind;
    _total = static_cast<int>(kind->places.size());
    _found = found;

    setContentSize(kTileSize);
    _background = qelvar::makeSprite(this, "common/img_bg_pic.png");
    Align(_background).centerX().topMargin(0);
    if (challenge) {
        makeFigure(*challenge);
    } else {
        makePicture(*frames);
    }

    // With 3 of 3 already found the tile starts with its badge and no label. A kind without places
    // is complete too, since 0 >= 0.
    if (isComplete()) {
        showDoneIcon();
    } else {
        _countLabel = qelvar::makeTTF(this, countText(), kNumberFont, 28, {102, 102, 102});
        Align(_countLabel).centerBottom(_countLabel->contentSize().height / 2);
    }

    setName(kind->imageId);
    setTouchEnabled(true);
    // This comes last so that it reaches the children added above. The badge may be made later, so
    // makeDoneBadge does the same for its own.
    qelvar::enableCascadeOpacityRecursively(this);
    return true;
}

void TreasureProgressWidget::makePicture(const SpriteFrameCache& frames) {
    SpriteFrame* frame = frames.find("2x/" + _kind->imageId);
    if (!frame) frame = frames.find(_kind->imageId);
    if (!frame || !_background) return;

    auto* picture = _background->add<Sprite>(frame);
    const Size size = picture->contentSize();
    // The longer side becomes 80 and the shape is kept: a 200 by 100 frame is scaled by 0.4 to 80
    // by 40.
    picture->setScale(kPictureSide / std::max(size.width, size.height));
    Align(picture).centerX().centerY();
}

void TreasureProgressWidget::makeFigure(ChallengePuzzleData& challenge) {
    ChallengeCollection* collection = challenge.getCollection();
    if (!collection || !_kind->image || !_background) return;

    kd_Spine* figure = collection->makeSpine(*_kind->image);
    if (!figure) return;
    _background->addChild(figure);
    figure->setPosition(_background->contentSize().center());
}

std::string TreasureProgressWidget::countText() const {
    return qelvar::formatText("%d/%d", _found, _total);
}

void TreasureProgressWidget::onFound() {
    ++_found;
    if (_countLabel) {
        _countLabel->setText(countText());
        _countLabel->setVisible(!isComplete());
    }
    if (isComplete()) showDoneIcon();

    if (!_background) return;
    // Another find may come within the 0.24 seconds of the squash. The scales are absolute and end
    // at 1, so a stopped run leaves nothing behind.
    _background->stopAllActions();
    _background->runAction(act::sequence(act::scaleTo(0.07f, {1.2f, 0.8f}), act::scaleTo(0.1f, {0.8f, 1.2f}),
                                         act::scaleTo(0.07f, 1)));
}

void TreasureProgressWidget::showDoneIcon() {
    // A badge that could not be made leaves the pointer null, so the next call tries again.
    if (!_doneBadge) return makeDoneBadge();
    _doneBadge->setVisible(true);
    _tick->skeleton()->clearTrack(kTickTrack);
    _tick->setAnimation(kTickTrack, "icon_tick", false);
}

void TreasureProgressWidget::makeDoneBadge() {
    _doneBadge = qelvar::makeScale9Sprite(this, "game/ic_completed_bg.png", {17, 16, 2, 2});
    if (!_doneBadge) return;
    _doneBadge->setContentSize(kBadgeSize);
    Align(_doneBadge).centerBottom(kBadgeSize.height / 2);

    _tick = qelvar::make<qelvar::SpineAnimation>(_doneBadge, "spine/icon_tick.json");
    Align(_tick).centerX().centerY();
    qelvar::enableCascadeOpacityRecursively(_doneBadge);
}
