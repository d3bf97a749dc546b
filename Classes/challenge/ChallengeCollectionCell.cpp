/*
 * Shows either a collection or the promise of more, and can be switched between the two as the
 * list reuses it. Each bind therefore sets or hides what the other may have left: the band, the
 * label, the red dot, touch and the press feedback. Covers arrive through a callback, which checks
 * that the cell still shows the collection it was asked for.
 */
#include "Classes/challenge/ChallengeCollectionCell.h"

#include "Classes/model/challenge/ChallengeCollection.h"
#include "engine/render/ColorLayer.h"
#include "engine/text/Label.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr int kBandZOrder = 2;
constexpr int kRedDotZOrder = 40;

// The band lies inside the card's frame, over the bottom of the cover.
constexpr Vec2 kBandCorner{9.5f, 18};
// Twice the band's left offset of 9.5, so the margins are equal: in a cell 696 wide the band is
// 677 wide and ends at 686.5.
constexpr float kBandInset = 19;
constexpr float kBandHeight = 98;
constexpr float kArrowMargin = 50;
constexpr float kArrowLift = 2;
constexpr float kNameMargin = 24;
constexpr float kNameWidth = 560;

constexpr float kCoverLift = 58;
constexpr float kComingSoonLift = 8;
constexpr float kComingSoonLabelDrop = 32;
constexpr float kRedDotInset = 10;

}  // namespace

// ---- A collection

void ChallengeCollectionCell::bind(ChallengeCollection* collection) {
    // Null leaves the cell as it was, whatever it showed.
    if (!collection) return;
    // A pack that has arrived since the first bind brings the cover that was missing then.
    if (collection == _collection.get() && _coverShown) return;
    _pressFeedbackOff = false;
    _collection = collection;

    // The band comes before the name, because the name label is made as its child.
    makeNameBand();
    showName(collection->getName());
    loadCover();

    if (_comingSoonLabel) _comingSoonLabel->setVisible(false);
    if (collection->hasUnfinishedPuzzle())
        showRedDot();
    else
        hideRedDot();
    setTouchEnabled(true);
}

void ChallengeCollectionCell::makeNameBand() {
    // A band that bindComingSoon has hidden is shown again rather than made twice.
    if (_nameBand) return _nameBand->setVisible(true);
    _nameBand =
        makeAuto<ColorLayer>(Color{255, 255, 255, 255}, Size{contentSize().width - kBandInset, kBandHeight});
    _nameBand->setPosition(kBandCorner);
    addChild(_nameBand, kBandZOrder);
    Sprite* arrow = makeSprite(_nameBand, "list/img_arrow.png");
    Align(arrow).rightMargin(kArrowMargin).centerY(kArrowLift);
}

void ChallengeCollectionCell::showName(const std::string& name) {
    if (_nameLabel) {
        _nameLabel->setText(name);
        // The scale of the previous name is undone before measuring, or a short name would stay as
        // small as a long one before it.
        _nameLabel->setScale(1);
    } else {
        _nameLabel = makeBoldLabel(_nameBand, name, 40, {51, 51, 51, 255});
        _nameLabel->setAnchor({0, 0.5f});
    }
    const float width = _nameLabel->contentSize().width * _nameLabel->scale().x;
    // Long names shrink and short ones are not enlarged: a width of 700 gives 560 / 700 = 0.8,
    // while 400 keeps 1.
    _nameLabel->setScale(width > kNameWidth ? kNameWidth / width : 1);
    _nameLabel->setPosition({kNameMargin, kBandHeight / 2});
}

void ChallengeCollectionCell::loadCover() {
    // Cleared before the request, so that a callback that runs at once can still set it. If no
    // texture comes it stays false, and the next bind of the same collection tries again.
    _coverShown = false;
    // The cell may still carry the address of the coming-soon picture.
    _image->clearUrl();
    _image->setTexture(nullptr);
    _collection->loadCoverImage([cell = WeakPtr(this), collection = _collection](Texture* texture) {
        ChallengeCollectionCell* self = cell.get();
        // Drops a cover that comes too late, for a cell that has gone or now shows something else,
        // and an answer without a texture.
        if (!self || self->_collection != collection || !texture) return;
        UrlSprite* image = self->_image;
        image->setTexture(texture);
        image->setScale(1);
        Align(image).centerX(0).centerY(kCoverLift);
        self->_coverShown = true;
    });
}

// ---- The card that promises more

void ChallengeCollectionCell::bindComingSoon() {
    setTouchEnabled(false);
    _pressFeedbackOff = true;
    // Without a collection, a cover still on its way no longer matches and cannot replace this
    // card's picture. A later bind of the same collection is not taken for a repeat either.
    _collection = nullptr;
    _coverShown = false;
    if (_nameBand) _nameBand->setVisible(false);

    _image->setUrl("list/img_coming_big.png");
    // Drawn as large as the cell, as the coin hunt's card is.
    _image->setScale(1);
    Align(_image).centerX().centerY(kComingSoonLift);

    if (_comingSoonLabel) {
        _comingSoonLabel->setVisible(true);
    } else {
        _comingSoonLabel = makeBoldLabel(this, L_STR("COMING SOON"), 40, {255, 255, 255, 255});
        _comingSoonLabel->setZOrder(kBandZOrder);
        Align(_comingSoonLabel).centerX().centerY(-kComingSoonLabelDrop);
    }
    hideRedDot();
}

// ---- The red dot

void ChallengeCollectionCell::showRedDot() {
    if (_redDot) return _redDot->setVisible(true);
    _redDot = make<SpineAnimation>(nullptr, "spine/red_dot.json");
    // The pointer stays null when the animation cannot be made, and the next call tries again.
    if (!_redDot) return;
    addChild(_redDot, kRedDotZOrder);
    _redDot->setAnimation(1, "red_dot_big", true);
    // Read after addChild, since it is the parent's size: a cell of 696 x 298 puts the dot at
    // (686, 288).
    const Size size = Align(_redDot).getParentSize();
    _redDot->setPosition({size.width - kRedDotInset, size.height - kRedDotInset});
}

void ChallengeCollectionCell::hideRedDot() {
    if (_redDot) _redDot->setVisible(false);
}
