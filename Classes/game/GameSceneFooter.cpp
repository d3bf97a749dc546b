// The bar at the bottom of the screen: its header, and how it slides away.

#include <algorithm>

#include "Classes/game/GameScene.h"
#include "Classes/game/footer/ClassicGameFooter.h"
#include "Classes/model/play/GameData.h"
#include "Classes/ui/HintButton.h"
#include "Classes/ui/Rounds.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Nodes.h"
#include "framework/nodes/SafeArea.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"

namespace act = engine::act;
using engine::Color;
using engine::Vec2;
using qelvar::scaledSize;

namespace {

constexpr Color kNameColor{51, 51, 51};
constexpr Color kAdventureColor{23, 154, 255};
constexpr Color kMastermindColor{165, 23, 255};

/// From the right edge to the middle of the footer's counter, over which the label stands.
constexpr float kNextLabelMargin = 90;
/// Between a round's name and the right edge, so that its star stays on the bar.
constexpr float kRoomForStar = 46;

constexpr float kSlideSeconds = 0.3f;

}  // namespace

void GameScene::createFooter() {
    _footer = qelvar::make<ClassicGameFooter>(_footerBackground, _gameData);
}

// ---- The header

void GameScene::makeTreasureProgress() {
    const engine::Node* marker = qelvar::findChildById(_footerBackground, "marker");
    // The whole header is placed from the marker. Without it, no name is made and the next label
    // stays where it was.
    if (!marker) return;

    engine::Label* name = qelvar::makeBoldLabel(_footerBackground, getPuzzleName(), 32, kNameColor);
    name->setName("name_label");
    // With the anchor at the left edge, shrinking a long name leaves its start 16 to the right of
    // the marker.
    name->setAnchor({0, 0.5f});
    name->setPosition(marker->position() + Vec2{16, 0});
    // On a screen 750 wide the name gets at most 375 - 57 = 318, which leaves the right half to
    // the next label.
    qelvar::shrinkToWidth(name, qelvar::visibleSize().width / 2 - 57);

    qelvar::Align(_nextLabel).right(kNextLabelMargin);
    _nextLabel->setY(marker->position().y);
    if (_gameData->mode == GameMode::Classic && _gameData->round > 0) showRoundName(*_nextLabel);
}

void GameScene::showRoundName(engine::Label& label) {
    const int round = _gameData->round;
    label.setVisible(true);
    label.setText(getRoundName(round));
    label.setTextColor(round == 1 ? kAdventureColor : kMastermindColor);
    // The order matters: the font size sets the width, shrinking may reduce the scale, and only
    // then is the half width measured for placing the label and its stars.
    qelvar::setFontSize(&label, 25);
    qelvar::shrinkToWidth(&label, 300);
    const float halfWidth = scaledSize(label).x / 2;
    // A label 200 wide has its middle 100 + 46 = 146 from the edge, which leaves 46 for the star.
    // One 60 wide would need only 76, so it keeps the usual 90.
    qelvar::Align(&label).right(std::max(kNextLabelMargin, halfWidth + kRoomForStar));

    for (const float side : {-1.0f, 1.0f}) {
        auto* star = qelvar::makeSprite(_footerBackground, qelvar::formatText("game/lv_star_%d.png", round));
        if (!star) return;
        // The star follows the label's scale, so it shrinks along with a long name. It must be
        // scaled before its width is used to place it, 3 clear of the text.
        star->setScale(label.scale() * 0.6f);
        star->setPosition(label.position() + Vec2{side * (halfWidth + scaledSize(*star).x / 2 + 3), 0});
    }
}

void GameScene::updateNextLabel() {
    // On a replay the label is left alone, because it may hold the round's name from
    // showRoundName.
    if (_gameData->firstPlay) _nextLabel->setVisible(!_gameData->isLastGroup());
}

// ---- Sliding

void GameScene::openFooter() {
    slideFooter(true);
}

void GameScene::closeFooter() {
    slideFooter(false);
}

void GameScene::slideFooter(bool open) {
    // A slide is dropped if one is under way or the footer is already as asked. The moves are
    // relative, so a second one would carry the bar past its place.
    if (_footerMoving || _footerClosed != open) return;
    _footerMoving = true;
    _footerBackground->setVisible(true);
    _footerButton->setIcon(open ? "game/draw_down" : "game/draw_up");

    const Vec2 way{0, scaledSize(*_footerBackground).y * (open ? 1 : -1)};
    // Each call makes a new action, one for each node, and the equal moves keep both buttons in
    // line with the bar.
    const auto slide = [way] { return act::eased(engine::Ease::OutBack, act::moveBy(kSlideSeconds, way)); };
    _hintButton->runAction(slide());
    _footerButton->runAction(slide());
    _footerBackground->runAction(act::sequence(slide(), act::call([this, open] {
                                                   _footerBackground->setVisible(open);
                                                   // The state changes only once the bar has arrived.
                                                   // computeContentBounds comes last because it reads
                                                   // _footerClosed and, when the footer is open, the
                                                   // bar's final box.
                                                   _footerClosed = !open;
                                                   _footerMoving = false;
                                                   computeContentBounds();
                                               })));
    Sounds::playEffect(open ? Sounds::EffectType::FOOTER_UP : Sounds::EffectType::FOOTER_DOWN);
}

void GameScene::computeContentBounds() {
    const engine::Size screen = qelvar::visibleSize();
    const float bottom = _footerClosed ? qelvar::getBottomInset() : _footerBackground->boundingBox().maxY();
    // onTouchBegan takes no touch outside these bounds. On a screen 1334 high with the footer's
    // top at 300, they start at 300 and are 1034 high.
    _contentBounds = {0, bottom, screen.width, screen.height - bottom};
}
