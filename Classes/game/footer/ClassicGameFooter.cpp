/*
 * Shows the hidden objects of a round as a scrolling row of tiles beside a counter, and moves both
 * as items are found. A find passes from onTreasureFound to the base class's flight, which calls
 * back to getDestPosition to scroll the row and to onTreasureReachDest to update the tile, the
 * order and the counter. A tap uses the same scrolling and then places a name bubble, which a
 * touch or a scroll hides again. The row keeps unfinished tiles ahead of complete ones. The list
 * and the counter are made in init, which has to succeed before the other methods are used.
 */
#include "Classes/game/footer/ClassicGameFooter.h"

#include <glm/geometric.hpp>

#include <algorithm>

#include "Classes/game/footer/TreasureProgressTimer.h"
#include "Classes/game/footer/TreasureProgressWidget.h"
#include "Classes/game/picture/TreasureWidget.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Labels.h"

using namespace engine;
using qelvar::Align;

namespace {

constexpr int kMaskZOrder = 20;
// Above the mask, which in turn lies above the row.
constexpr int kTimerZOrder = 30;

constexpr int kTilesThatPopIn = 5;
constexpr float kNudge = 20;
constexpr int kSlideTag = 1;

// A tile is in the middle when its lower left corner is at the centre of the view.
constexpr Vec2 kViewCenter{0.5f, 0.5f};
constexpr Vec2 kTileCorner{0, 0};
constexpr float kFindScrollSeconds = 0.45f;
constexpr float kTapScrollSeconds = 0.15f;
constexpr float kTapJumpDistance = 50;

constexpr float kLeastBubbleSide = 100;
constexpr int kHideTag = 100;

}  // namespace

// ---- Building

bool ClassicGameFooter::init(GameData* gameData) {
    if (!GameFooter::init(gameData)) return false;
    makeList();
    makeTreasureProgress();
    makeProgressTimer();
    return true;
}

void ClassicGameFooter::makeList() {
    const float width = qelvar::visibleSize().width;
    _list = add<ListView>();
    _list->setDirection(ScrollView::Direction::Horizontal);
    _list->setContentSize({width - 180, 152});
    _list->setPosition({20, 18});
    _list->setItemsMargin(25);
    _list->setPadding({.right = 50});
    _list->setScrollBarEnabled(false);
    _list->setBounceEnabled(true);
    _list->setScrollCallback([this](ScrollView::ScrollEvent event) {
        // A tap's scroll settles just as its bubble appears.
        if (event == ScrollView::ScrollEvent::Scrolling) hideTreasureNamePopup();
    });

    if (NineSlice* mask = qelvar::makeScale9Sprite(this, "game/img_drawer_mask.png", {10, 10, 10, 10})) {
        mask->setContentSize({69, 180});
        mask->setPosition({width - 156, 80});
        mask->setZOrder(kMaskZOrder);
    }
}

void ClassicGameFooter::makeTreasureProgress() {
    TreasureList kinds = _gameData->getTreasures();
    // Unfinished kinds come first, and each group keeps the order of the game data. updateOrder
    // relies on this split when it looks for a tile's new place.
    std::stable_partition(kinds.begin(), kinds.end(),
                          [this](const TreasureData* kind) { return !_gameData->isAllFound(kind); });
    for (const TreasureData* kind : kinds) {
        auto* tile = qelvar::make<TreasureProgressWidget>(_list, _gameData->getSpriteFrameCache(), kind,
                                                          _gameData->getFoundCount(kind));
        tile->setClickCallback([this, tile] { showTreasureNamePopup(tile); });
    }
}

void ClassicGameFooter::makeProgressTimer() {
    _progressTimer = qelvar::make<TreasureProgressTimer>(this, _gameData->round, Size{139, 139});
    _progressTimer->setPosition({qelvar::visibleSize().width - 89, 111});
    _progressTimer->setZOrder(kTimerZOrder);
    updateProgressTimer();
}

void ClassicGameFooter::showEnterAnimation() {
    // Tile i waits 0.6 + 0.07 * i seconds, so the fifth starts at 0.88 s and has its full size at
    // 1.15 s. Tiles past the fifth are left as they are. The scaleTo of zero seconds sets the half
    // size only when the wait is over.
    for (int i = 0; i < std::min(kTilesThatPopIn, _list->itemCount()); ++i) {
        tileAt(i)->setOpacity(0);
        tileAt(i)->runAction(
            act::sequence(act::delay(0.6f + 0.07f * static_cast<float>(i)), act::scaleTo(0, 0.5f),
                          act::spawn(act::scaleTo(0.17f, 1.2f), act::fadeIn(0.17f)), act::scaleTo(0.1f, 1)));
    }
    // Shows that the row can be scrolled.
    _list->innerContainer()->runAction(
        act::sequence(act::delay(0.95f), act::moveBy(0.5f, {-kNudge, 0}), act::moveBy(0.3f, {kNudge, 0})));
}

// ---- The counter

void ClassicGameFooter::updateProgressTimer() {
    // The denominator goes first because the counter cuts the numerator to it. With a limit still
    // at 5, a count of 7 would be stored as 5.
    _progressTimer->setDenominator(_gameData->getCurrentRequireCount());
    _progressTimer->setNumberator(_gameData->getTotalFoundCount());
}

Vec2 ClassicGameFooter::getProgressTimerPosition() const {
    return _progressTimer->toWorld({0, 0});
}

void ClassicGameFooter::onGameDone() {
    // Without cascading, the fade would not reach the picture and the label, which are children of
    // the counter.
    _progressTimer->setCascadesOpacity(true);
    _progressTimer->runAction(act::sequence(act::delay(1.1f), act::fadeOut(0.2f)));
}

// ---- Finds

void ClassicGameFooter::onTreasureFound(TreasureWidget* item) {
    // Other finds may scroll the row or shift the tile while this one is on its way.
    flyTreasure(item, [this, tile = tileOf(item)] { return getLandingPosition(tile); });
    Sounds::playEffect(Sounds::EffectType::RIGHT);
}

Vec2 ClassicGameFooter::getDestPosition(TreasureWidget* item) {
    // A jumpWithin of 0 means that any distance at all is scrolled. The place returned gives the
    // flight its recoil direction, while the landing is followed live through getLandingPosition.
    return bringToMiddle(tileOf(item), kFindScrollSeconds, 0);
}

void ClassicGameFooter::onTreasureReachDest(TreasureWidget* item) {
    TreasureProgressWidget* tile = tileOf(item);
    // The tile takes the find before updateOrder asks it whether it is complete.
    tile->onFound();
    updateOrder(tile);
    updateProgressTimer();
}

// ---- The row of tiles

TreasureProgressWidget* ClassicGameFooter::tileOf(const TreasureWidget* item) const {
    // The name is the link between an item and its tile, so the two must be named alike.
    return qelvar::findChildById<TreasureProgressWidget>(_list, item->name());
}

TreasureProgressWidget* ClassicGameFooter::tileAt(int index) const {
    // The cast holds because makeTreasureProgress puts only these widgets in the list.
    return static_cast<TreasureProgressWidget*>(_list->item(index));
}

// Worked out from the index, since a tile's own position may be halfway through a slide. With no
// left padding, tiles 100 wide and a margin of 25, index 2 rests at 50 + 2 * 125 = 300. It takes
// the width and height from the first tile, so the row must not be empty and its tiles must be
// equally wide.
Vec2 ClassicGameFooter::getProgressWidgetPosition(int index) const {
    const float width = tileAt(0)->contentSize().width;
    return {_list->padding().left + width / 2 + static_cast<float>(index) * (width + _list->itemsMargin()),
            tileAt(0)->position().y};
}

Vec2 ClassicGameFooter::getLandingPosition(const TreasureProgressWidget* tile) const {
    const float half = tile->contentSize().width / 2;
    const Vec2 inView = _list->innerContainerPosition() + tile->position();
    // In a list 500 wide with tiles 100 wide, a tile at 620 in view coordinates gives 450, the
    // last place where a whole tile fits. One at 320 is left alone.
    return _list->toWorld({std::clamp(inView.x, half, _list->contentSize().width - half), inView.y});
}

Vec2 ClassicGameFooter::bringToMiddle(const TreasureProgressWidget* tile, float seconds, float jumpWithin) {
    // What is left of the entrance's nudge would push the row off its place.
    _list->innerContainer()->stopAllActions();

    const int index = _list->indexOf(tile);
    const Vec2 before = _list->innerContainerPosition();
    // The jump serves to find out where the row will end. The resting place is read while the
    // container is there, and only then is the container put back to scroll from its old offset.
    _list->jumpToItem(index, kViewCenter, kTileCorner);
    const Vec2 after = _list->innerContainerPosition();
    const Vec2 rest = _list->innerContainer()->toWorld(getProgressWidgetPosition(index));
    // With a jumpWithin of 50, a row that is 30 away simply stays where the jump put it, and one
    // that is 80 away scrolls.
    if (glm::distance(before, after) > jumpWithin) {
        _list->setInnerContainerPosition(before);
        _list->scrollTo(after, seconds);
    }
    return rest;
}

// Moves the tile past the unfinished ones that follow it and stops at the first complete one. In a
// row A, B, C with C complete, finishing A gives B, A, C. A tile with no unfinished one after it
// stays put.
void ClassicGameFooter::updateOrder(TreasureProgressWidget* tile) {
    if (!tile->isComplete()) return;
    const int from = _list->indexOf(tile);
    int to = from;
    while (to + 1 < _list->itemCount() && !tileAt(to + 1)->isComplete()) ++to;
    if (to == from) return;

    _list->moveItem(from, to);
    // The drawing order follows the new indices, but only the tiles between the two places have to
    // slide.
    for (int i = 0; i < _list->itemCount(); ++i) tileAt(i)->setZOrder(i);
    for (int i = from; i <= to; ++i) slideToPlace(i);
}

void ClassicGameFooter::slideToPlace(int index) {
    // Only an earlier slide gives way: a tile that is still popping in must get to its full size.
    tileAt(index)->stopActionByTag(kSlideTag);
    // The move is absolute, so a slide that is cut short and started again still ends in the right
    // place.
    tileAt(index)->runAction(
        act::sequence(act::delay(0.28f), act::moveTo(0.2f, getProgressWidgetPosition(index))), kSlideTag);
}

// ---- The name bubble

bool ClassicGameFooter::onTouchBegan(Touch& /*touch*/, Event& /*event*/) {
    hideTreasureNamePopup();
    return false;
}

void ClassicGameFooter::makeNameBubble() {
    _nameBubble = qelvar::makeScale9Sprite(ancestor<Scene>(), "common/bubble_name.png", {50, 50, 5, 5});
    if (!_nameBubble) return;
    if (Sprite* arrow = qelvar::makeSprite(_nameBubble, "common/bubble_name_arrow.png"))
        arrow->setName("arrow");
    qelvar::makeBoldLabel(_nameBubble, " ", 24)->setName("label_name");
    _nameBubble->setVisible(false);
    // Lets the fade in hideTreasureNamePopup take the arrow and the label along.
    qelvar::enableCascadeOpacityRecursively(_nameBubble);
}

void ClassicGameFooter::showTreasureNamePopup(TreasureProgressWidget* tile) {
    if (!_nameBubble) makeNameBubble();
    if (!_nameBubble) return;

    const Vec2 center = bringToMiddle(tile, kTapScrollSeconds, kTapJumpDistance);
    // The name is copied now, so the delayed call does not need the tile.
    Action* show =
        act::call([this, center, name = tile->getDisplayName()] { placeNameBubble(name, center); });
    // Drops the bubble still pending from an earlier tap, so that only the latest one appears. The
    // wait is as long as the scroll, so the tile has come to rest by then.
    _nameBubble->stopAllActions();
    _nameBubble->runAction(act::sequence(act::delay(kTapScrollSeconds), show));
}

void ClassicGameFooter::placeNameBubble(const std::string& name, Vec2 tileCenter) {
    auto* label = qelvar::findChildById<Label>(_nameBubble, "label_name");
    label->setText(name);
    // A text 60 wide gives 90 and is raised to 100, and one 120 wide gives 150. The size is set
    // before the label and the arrow are aligned within it.
    const Size size{std::max(kLeastBubbleSide, label->contentSize().width + 30),
                    std::max(kLeastBubbleSide, label->contentSize().height + 40)};
    _nameBubble->setContentSize(size);
    Align(label).centerX().centerY();
    Align(_nameBubble->childByName("arrow")).centerBottom(-4.125f);

    // The tap's own scroll may have started to hide a bubble that was still visible. Left running,
    // that fade would take away the new one.
    _nameBubble->stopActionByTag(kHideTag);
    // A bubble 150 wide is kept at x = 80 or more, clear of the left edge of the screen.
    _nameBubble->setPosition({std::max(tileCenter.x, size.width / 2 + 5), tileCenter.y + size.height + 20});
    _nameBubble->setOpacity(255);
    _nameBubble->setVisible(true);
}

void ClassicGameFooter::hideTreasureNamePopup() {
    // Scroll events keep coming, so a fade already under way is left to finish and no second one
    // is started.
    if (!_nameBubble || !_nameBubble->isVisible() || _nameBubble->actionByTag(kHideTag)) return;
    _nameBubble->runAction(act::sequence(act::fadeOut(0.1f), act::hide()), kHideTag);
}
