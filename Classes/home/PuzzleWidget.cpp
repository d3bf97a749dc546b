/*
 * Draws one card of the picture list, for a picture or for the promise of more. The binding
 * methods set _puzzle, create the parts that this kind of card needs if they do not exist yet, and
 * end with setWidgetsVisibility, which alone decides what is seen. Parts are kept when the card is
 * bound again, so a reused card may own a lock, a play button and medals at once. Taps on the card
 * and on its button both end in play, which runs the callback set by the list.
 */
#include "Classes/home/PuzzleWidget.h"

#include "Classes/model/play/GameProgressData.h"
#include "Classes/model/player/UserData.h"
#include "Classes/ui/CommonButtons.h"
#include "Classes/ui/Sounds.h"
#include "Classes/ui/TextBubble.h"
#include "engine/render/ColorLayer.h"
#include "framework/images/UrlSprite.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/widgets/QelvarProgressTimer.h"

using namespace engine;
using namespace qelvar;

namespace {

// From back to front: the picture, then the lock's shade and the grey medals, then the title and
// the coloured medals, then the frames. The button lies above them all.
enum ZOrder { kPictureZ = 1, kOverPictureZ, kDetailZ, kFrameZ, kButtonZ = 100 };

constexpr Size kCardSize{332, 420};
constexpr Size kPictureSize{312, 390};
constexpr float kNameWidth = 244;
constexpr float kLockBubbleWidth = 230;
constexpr uint8_t kPressedOpacity = 102;
constexpr char kLockIconName[] = "lock_icon";

// One place for each round, in order. ensureMedals makes as many medals as there are entries.
constexpr Vec2 kMedalPositions[] = {{56, 71}, {155, 71}, {265, 75}};
/// The share at each end of a medal, in percent, that is too narrow to show progress.
constexpr float kMedalMargin = 20;

// Rounds below extraLevel are won and later ones not begun. At level 2, rounds 0 and 1 give 100
// and round 2 gives its stored progress; at level 3 all three medals are full.
float medalPercentage(int puzzleId, int round, int extraLevel) {
    if (round != extraLevel) return round < extraLevel ? 100 : 0;
    return GameProgressData::shared().getFixedPercentage(puzzleId, round, kMedalMargin);
}

void setShown(Node* part, bool shown) {
    if (part) part->setVisible(shown);
}

}  // namespace

bool PuzzleWidget::init() {
    setContentSize(kCardSize);
    _picture = UrlSprite::create(kPictureSize, "");
    addChild(_picture, kPictureZ);
    Align(_picture).centerX().centerY();

    // Both frames are made at once and share a place; the player's current picture shows the
    // second instead of the first.
    _background = addFrame("list/list_bg.png", {330, 411});
    _selectionFrame = addFrame("list/list_bg_select.png", {350, 431});
    addTitle();
    setClickCallback([this] { onCardClick(); });
    return true;
}

Node* PuzzleWidget::addFrame(const std::string& image, Size size) {
    NineSlice* frame = makeScale9Sprite(this, image, {70, 70, 2, 2});
    // The member then stays null, which setShown allows for.
    if (!frame) return nullptr;
    frame->setContentSize(size);
    frame->setZOrder(kFrameZ);
    Align(frame).centerX().centerY(-8);
    return frame;
}

void PuzzleWidget::addTitle() {
    _titleBackground = makeScale9Sprite(this, "list/img_tittle_bg.png", {30, 30, 2, 2});
    if (!_titleBackground) return;
    _titleBackground->setContentSize({280, 68});
    _titleBackground->setZOrder(kDetailZ);
    Align(_titleBackground).centerX().topMargin(35);

    // A child of the title's background, so the name is shown and hidden along with it.
    _nameLabel = makeBoldLabel(_titleBackground, " ", 28, {51, 51, 51});
    Align(_nameLabel).centerX().centerY(6);
}

// ---- Binding

void PuzzleWidget::bindData(Puzzle* puzzle) {
    // Set before anything else, as the methods called below read the picture from here.
    _puzzle = puzzle;
    // The card may have been the closing one before, and that turns touches off.
    setTouchEnabled(true);
    _picture->setUrl(puzzle->thumbnail);
    _picture->setPlaceHolder("list/list_placeholder.png");
    if (_nameLabel) {
        _nameLabel->setText(getLocalizedString(puzzle->names));
        shrinkToWidth(_nameLabel, kNameWidth);
    }

    if (puzzle->isLocked()) {
        setLockedWidgets();
    } else {
        setUnlockedWidgets();
    }
    // Comes after the parts are made, so that new ones get the right visibility too.
    setWidgetsVisibility();
}

void PuzzleWidget::bindComingSoon() {
    // Null is what marks the closing card for setWidgetsVisibility and play.
    _puzzle = nullptr;
    setTouchEnabled(false);
    _picture->setUrl("list/img_coming.png");
    if (!_comingSoonLabel) {
        _comingSoonLabel = makeBoldLabel(this, L_STR("COMING SOON"), 28);
        _comingSoonLabel->setZOrder(kDetailZ);
        _comingSoonLabel->setAlignment(TextAlign::Center);
        _comingSoonLabel->setDimensions({270, 0});
        // The height is read only after the text has been given its width of 270, since wrapping
        // decides how tall the label gets.
        Align(_comingSoonLabel).centerX().centerY(-_comingSoonLabel->contentSize().height / 2);
    }
    setWidgetsVisibility();
}

void PuzzleWidget::setLockedWidgets() {
    // Nothing in the overlay depends on the picture, so one is enough for the life of the card.
    if (_lockOverlay) return;
    // The picture's own content size is its thumbnail's, in pixels, once that has loaded.
    _lockOverlay = add<ColorLayer>(Color{0, 0, 0, 127});
    _lockOverlay->setContentSize(kPictureSize);
    _lockOverlay->setZOrder(kOverPictureZ);
    // Moves from the picture's centre to its lower left corner: on this card (166, 210) - (156,
    // 195) = (10, 15).
    _lockOverlay->setPosition(_picture->position() - kPictureSize.center());

    Sprite* icon = makeSprite(_lockOverlay, "list/ic_lock.png");
    // onCardClick finds the icon by this name to place its bubble.
    if (icon) icon->setName(kLockIconName);
    Align(icon).centerX().centerY(12);
}

void PuzzleWidget::setUnlockedWidgets() {
    const int extraLevel = UserData::shared().getPuzzleExtraLevel(_puzzle->id);
    if (extraLevel < 1) return ensurePlayButton();

    ensureMedals();
    // Runs over the bars that exist, which may be fewer than three if an image could not be
    // loaded.
    for (int round = 0; round < std::ssize(_medalBars); ++round)
        _medalBars[round]->setPercentage(medalPercentage(_puzzle->id, round, extraLevel));
}

void PuzzleWidget::ensurePlayButton() {
    if (_playButton) return;
    FlatButton* button = makeGreenButton({360, 127});
    // Drawn at three quarters, so it takes up 270 by 95.25 on the card.
    button->setScale(0.75f);
    button->setText(L_STR("Play"));
    button->enableAutoScale(300);
    button->setCallBack([this] { play(); });
    addChild(button, kButtonZ);
    Align(button).centerBottom(65);
    _playButton = button;
}

void PuzzleWidget::ensureMedals() {
    // Starts after the medals already made: a full set is left alone, and one that was cut short
    // is continued.
    for (size_t i = _medalBars.size(); i < std::size(kMedalPositions); ++i) {
        Sprite* grey = makeSprite(nullptr, formatText("medal/img_grey_small_%d.png", i + 1));
        auto* bar =
            create<QelvarProgressTimer>(makeSprite(nullptr, formatText("medal/img_medal_%d.png", i + 1)));
        // Both images are checked before either is added, which keeps the two lists the same
        // length.
        if (!grey || !bar) return;

        grey->setPosition(kMedalPositions[i]);
        addChild(grey, kOverPictureZ);
        _greyMedals.push_back(grey);

        bar->setType(ProgressTimer::Type::Bar);
        // The bar changes in height only and grows from its lower edge, so a medal fills upwards.
        bar->setMidpoint({1, 0});
        bar->setBarChangeRate({0, 1});
        bar->setScale(0.45f);
        bar->setPosition(kMedalPositions[i] + Vec2(0, 6));
        addChild(bar, kDetailZ);
        _medalBars.push_back(bar);
    }
}

// Sets each part in both directions, because a reused card still has those of its last picture. A
// locked picture shows neither button nor medals; an open one shows the button until its classic
// round is won, and the medals from then on.
void PuzzleWidget::setWidgetsVisibility() {
    const UserData& player = UserData::shared();
    const bool bound = _puzzle != nullptr;
    const bool locked = bound && _puzzle->isLocked();
    const bool extra = bound && player.getPuzzleExtraLevel(_puzzle->id) > 0;
    const bool current = bound && _puzzle->index == player.getPuzzleIndex();

    setShown(_titleBackground, bound);
    setShown(_comingSoonLabel, !bound);
    setShown(_lockOverlay, locked);
    setShown(_playButton, bound && !extra && !locked);
    for (Node* bar : _medalBars) bar->setVisible(extra && !locked);
    for (Node* grey : _greyMedals) grey->setVisible(extra && !locked);
    setShown(_background, !current);
    setShown(_selectionFrame, current);
}

// ---- Touches

void PuzzleWidget::showNormalLook() {
    _picture->setOpacity(255);
}

void PuzzleWidget::showPressedLook() {
    _picture->setOpacity(kPressedOpacity);
}

void PuzzleWidget::onCardClick() {
    Sounds::playEffect(Sounds::EffectType::CLICK);
    if (!_puzzle || !_puzzle->isLocked()) return play();
    TextBubble::showAbove(findChildById(this, kLockIconName), L_STR("CLASSIC_LOCKED"), kLockBubbleWidth);
}

void PuzzleWidget::play() {
    // Runs a copy, because the action may lead to the card being bound again, which would replace
    // the function while it is still running.
    if (const auto action = callback; action && _puzzle) action();
}
