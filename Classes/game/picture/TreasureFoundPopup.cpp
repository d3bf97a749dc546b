#include "Classes/game/picture/TreasureFoundPopup.h"

#include <algorithm>

#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/model/play/GameData.h"
#include "engine/actions/Actions.h"
#include "engine/input/Input.h"
#include "framework/dialogs/DialogBase.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr float kSpriteY = 132;
constexpr float kSpriteSide = 80;
constexpr float kSpineY = 102;
constexpr float kNameWidth = 128;
constexpr float kGapBelow = 8;
constexpr int kTrack = 1;

constexpr float kFadeInSeconds = 0.2f;
constexpr float kFadeOutSeconds = 0.3f;

}  // namespace

bool TreasureFoundPopup::init() {
    Node* card = makeNodeWithXml(this, "layout/game/info_popup.xml");
    _name = findChildById<Label>(card, "name");
    _count = findChildById<Label>(card, "count");
    _done = findChildById(card, "done");
    _tick = findChildById<SpineAnimation>(_done, "tick");
    if (!_name || !_count || !_tick) return false;

    setContentSize(card->contentSize());
    setAnchor(kCenterAnchor);
    Align(card).centerX().centerY();
    _sprite = add<Sprite>();
    _sprite->setPosition({contentSize().width / 2, kSpriteY});

    enableCascadeOpacityRecursively(this);
    setVisible(false);
    hideOnTouch();
    return true;
}

void TreasureFoundPopup::hideOnTouch() {
    auto* listener = makeAuto<TouchListener>();
    listener->onBegan = [this](Touch&, Event&) {
        hide();
        return false;
    };
    Input::shared().addListener(listener, this);
}

void TreasureFoundPopup::show(const GameData* game, const TreasureData* kind, Vec2 point) {
    if (game->mode == GameMode::EventTask) return;

    if (_spine) std::exchange(_spine, nullptr)->removeFromParent();
    if (kind->animated) {
        showSpine(*kind->image, game->challengeData.get());
    } else {
        showSprite(game->getSpriteFrameCache()->find("2x/" + kind->imageId));
    }

    _name->setText(kind->image->name);
    shrinkToWidth(_name, kNameWidth);
    if (game->mode == GameMode::Challenge) {
        showCount(game->getTotalFoundCount(), game->getCurrentRequireCount());
    } else {
        showCount(game->getFoundCount(kind), static_cast<int>(kind->places.size()));
    }

    // A find at the edge of the screen would otherwise show half a card.
    const Vec2 half = scaledSize(*this) / 2.0f;
    setPosition(glm::clamp(point + Vec2(0, half.y + kGapBelow), half, visibleSize().toVec2() - half));
    // The touch that made this find has just begun to fade out the card of the last.
    stopAllActions();
    setVisible(true);
    setOpacity(0);
    runAction(act::fadeIn(kFadeInSeconds));
    _showing = true;
    scheduleUpdate();
}

void TreasureFoundPopup::hide() {
    if (!std::exchange(_showing, false)) return;

    unscheduleUpdate();
    stopAllActions();
    runAction(act::sequence(act::fadeOut(kFadeOutSeconds), act::hide()));
}

// A dialog takes every touch, so the card would otherwise stay until the dialog had gone. Whichever way the
// game opens a dialog, it lands beside the card, in the scene.
void TreasureFoundPopup::update(float) {
    if (isUnderDialog()) hide();
}

/// A dialog is added at once and may wait, hidden or transparent, before it comes in, as the win's does: the
/// card stays until then.
bool TreasureFoundPopup::isUnderDialog() const {
    return std::ranges::any_of(parent()->children(), [this](const RefPtr<Node>& sibling) {
        const auto* dialog = dynamic_cast<const DialogBase*>(sibling.get());
        return dialog && dialog->zOrder() > zOrder() && dialog->isVisible() && dialog->opacity() > 0;
    });
}

void TreasureFoundPopup::showSpine(const TreasureImageData& image, ChallengePuzzleData* challenge) {
    _sprite->setVisible(false);
    _spine = TreasureWidget::makeSpine(this, image, challenge);
    if (!_spine) return;

    _spine->setAnimation(kTrack, "stop", true);
    _spine->setPosition({contentSize().width / 2, kSpineY});
}

void TreasureFoundPopup::showSprite(SpriteFrame* frame) {
    _sprite->setVisible(frame != nullptr);
    if (!frame) return;

    _sprite->setFrame(frame);
    _sprite->setScale(kSpriteSide / std::max(_sprite->contentSize().width, _sprite->contentSize().height));
}

void TreasureFoundPopup::showCount(int found, int needed) {
    const bool isComplete = found >= needed;
    _done->setVisible(isComplete);
    _count->setVisible(!isComplete);
    if (isComplete) {
        _tick->setAnimation(kTrack, "icon_tick", false);
    } else {
        _count->setText(formatText("%d/%d", found, needed));
    }
}
