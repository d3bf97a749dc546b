/*
 * Draws the three rewards while the content is built, then brings in the boxes, the buttons and
 * the board of the best reward as one timed chain. A box's index ties `_rewards`, `_boxes` and
 * `_openButtons` together. A tap goes through `onClick`, which opens the first box directly and
 * asks for an advertisement for a later one; the answer comes back through the listener methods,
 * which open the waiting box or just free the dialog. `_busy` holds off other taps and the claim
 * meanwhile. `openBox` adds to the totals that `claimRewards` pays.
 */
#include "Classes/daily/DailyTaskDoneDialog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <string>

#include "Classes/game/GameScene.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/AdUnit.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/CommonButtons.h"
#include "Classes/ui/NumberFont.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/util/Shuffle.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kBoxSkeleton[] = "spine/event_task/coinrush_box.json";

/// The coin amounts, in tens, of the three places: (1..3], (3..7] and (7..10].
constexpr std::array<int, 4> kCoinBounds{0, 3, 7, 10};
/// Out of ten draws.
constexpr int kHintChance = 2;
constexpr int kHintAndCoinsChance = 1;
constexpr int kHintWorth = 100;

constexpr float kBoxSpread = 246;
/// The box is drawn to stand alone. At this size three of them side by side keep about 80 apart, and the
/// outer ones about 45 from the sides of the narrowest screen.
constexpr float kBoxScale = 0.6f;
constexpr float kBoxSlideDelay = 0.67f;
constexpr float kBoxSlideSeconds = 0.5f;
// Counted from the start of the slide-in, one per box from left to right, so the boxes start
// jumping 0.3 s apart.
constexpr std::array<float, 3> kJumpDelays{0.87f, 1.17f, 1.47f};
constexpr float kButtonBelowBox = 200;
constexpr float kBoardAboveCenter = 450;
constexpr float kClaimBelowCenter = 450;
constexpr float kBoardWidth = 330;
constexpr float kItemLabelBelow = 50;
constexpr float kItemSpread = 50;
constexpr float kFlightDelay = 0.5f;
// A reward waits 0.5 s and hops for 0.52 s, so it comes to rest at 1.02 s; the claim button shows
// just after that.
constexpr float kClaimShowDelay = 1.1f;
constexpr float kLeaveDelay = 0.27f;
constexpr int kHintItemZOrder = 1;

int tensOfCoins(int low, int high) {
    return 10 * Chance::shared().random().integer(low, high);
}

const char* coinImageFor(int amount) {
    if (amount <= 39) return "daily_task/img_coin_1.png";
    if (amount <= 69) return "daily_task/img_coin_2.png";
    return "daily_task/img_coin_3.png";
}

Label* makeOutlined(Node* parent, const std::string& text, float size, float outline) {
    Label* label = makeTTF(parent, text, kNumberFont, size);
    label->setOutline(kBlack, outline);
    return label;
}

/// The little arc that a reward makes as it leaves its box; `side` leans it left or right.
Action* hopOutOfBox(float side) {
    // The steps add up to 150 upwards and 50 sideways: 18 + 145 - 22 + 9 and 15 + 29 + 6. A `side`
    // of 0 goes straight up.
    return act::sequence(act::moveBy(0.03f, {15 * side, 18}), act::moveBy(0.13f, {29 * side, 145}),
                         act::moveBy(0.23f, {6 * side, -22}), act::moveBy(0.13f, {0, 9}));
}

}  // namespace

// ---- The rewards

std::vector<DailyTaskDoneDialog::Reward> DailyTaskDoneDialog::generateRewards() {
    Random& random = Chance::shared().random();
    std::vector<Reward> rewards;
    // The two hint draws are independent, so a set may hold neither, either or both of the hint
    // rewards.
    if (random.integer(0, 9) < kHintChance) rewards.push_back({.hints = 1, .coins = 0});
    if (random.integer(0, 9) < kHintAndCoinsChance)
        rewards.push_back({.hints = 1, .coins = tensOfCoins(1, 3)});
    // `k` starts at the number of hint rewards, which skips the cheapest places. With one hint
    // reward the loop runs for 1 and 2 and gives 40 to 70 and 80 to 100 coins. At most two come
    // before it, so place 2 is always filled.
    for (size_t k = rewards.size(); k < kBoxCount; ++k)
        rewards.push_back({.hints = 0, .coins = tensOfCoins(kCoinBounds[k] + 1, kCoinBounds[k + 1])});
    // Up to here the order gives away the worth: hints first, then rising coins. The shuffle has
    // to come last to hide that.
    shuffle(rewards.begin(), rewards.end());
    return rewards;
}

// A hint with 20 coins weighs 120 and beats the 100 coins that are the most a coin reward can
// hold. A lone hint ties with 100 coins, and then the earlier place wins. An empty list gives 0,
// which is no valid index there.
size_t DailyTaskDoneDialog::bestOf(const std::vector<Reward>& rewards) {
    const auto worth = [](const Reward& reward) { return kHintWorth * reward.hints + reward.coins; };
    return std::max_element(rewards.begin(), rewards.end(),
                            [&](const Reward& a, const Reward& b) { return worth(a) < worth(b); }) -
           rewards.begin();
}

// ---- The content

DailyTaskDoneDialog::~DailyTaskDoneDialog() = default;

void DailyTaskDoneDialog::makeContent() {
    _content = makeAuto<Node>();
    _content->setContentSize(visibleSize());
    _content->setAnchor({0.5f, 0.5f});
    _content->setPosition(visibleSize().center());
    // Settled before a box is shown: opening only reveals what is already here, and the board can
    // name the best reward in advance. `_bestIndex` holds only for this order of `_rewards`.
    _rewards = generateRewards();
    _bestIndex = bestOf(_rewards);
    Stats::onEvent("daily_done_show");
}

void DailyTaskDoneDialog::showEnterAnimation(float delay) {
    constexpr float kBackdropSeconds = 0.15f;
    // With the backdrop's 0.15 s the buttons come 1.37 s after the boxes start. The outer boxes
    // stop sliding at 0.67 + 0.5 = 1.17 s, and `fadeInButtons` reads their positions, so a shorter
    // chain could hang the buttons under boxes that are still moving.
    constexpr float kButtonsDelay = 1.22f;
    constexpr float kBoardDelay = 0.2f;
    setOpacity(0);
    runAction(act::sequence(act::delay(delay), act::call([this] { slideInBoxes(); }),
                            act::fadeTo(kBackdropSeconds, _bgOpacity), act::delay(kButtonsDelay),
                            act::call([this] { fadeInButtons(); }), act::delay(kBoardDelay),
                            act::call([this] { fadeInBestBoard(); })));
}

SpineAnimation* DailyTaskDoneDialog::makeBox() {
    auto* box = make<SpineAnimation>(_content, kBoxSkeleton);
    box->setPosition(getCenter(_content));
    box->setScale(kBoxScale);
    _boxes.push_back(box);
    return box;
}

// All three boxes are made in the centre. The middle one comes out at once; the outer two stay
// hidden until the slide begins, so they seem to part from it. Boxes are made in index order,
// since `makeBox` appends to `_boxes`.
void DailyTaskDoneDialog::slideInBoxes() {
    for (size_t i = 0; i < kBoxCount; ++i) {
        SpineAnimation* box = makeBox();
        if (i == 1) {
            box->setAnimation(0, "box_come_out", false);
        } else {
            const float side = i == 0 ? -1 : 1;
            box->setVisible(false);
            box->runAction(act::sequence(
                act::delay(kBoxSlideDelay), act::show(),
                act::eased(Ease::OutQuart, act::moveBy(kBoxSlideSeconds, {side * kBoxSpread, 0}))));
        }
        // The first jump starts at 0.87 s, while its box is still sliding. That works because the
        // slide moves the node and the jump is a skeleton animation.
        box->scheduleOnce("jump_animation", kJumpDelays[i],
                          [box] { box->setAnimation(0, "box_jump", true); });
    }
    Sounds::playEffect(Sounds::EffectType::DAILY_BOX_JUMP);
    runAction(
        act::sequence(act::delay(kBoxSlideDelay), Sounds::effectAction(Sounds::EffectType::DAILY_BOX_SLIDE)));
}

FlatButton* DailyTaskDoneDialog::makeButton() {
    constexpr float kFontSize = 64;
    // Laid out at twice the drawn size: the scale of 0.5 makes it 180 by 78.5 on screen. The text
    // may take 360 - 2 * 42 = 276 of the button's own points before it shrinks.
    constexpr Size kSize{360, 157};
    // Its text keeps clear of the rounded ends, in the button's own points.
    constexpr float kRoundEnd = 42;
    FlatButton* button = makeGreenButton(kSize);
    button->setScale(0.5f);
    button->setText(L_STR("Open"), kFontSize);
    button->enableAutoScale(kSize.width - 2 * kRoundEnd);
    _content->addChild(button);
    _openButtons.push_back(button);
    return button;
}

// Needs the boxes in their final places. One button is made per box in the same order, so index
// `i` means the same box in `_openButtons` and in the callback, which holds its own copy of `i`.
void DailyTaskDoneDialog::fadeInButtons() {
    constexpr float kFadeSeconds = 0.2f;
    for (size_t i = 0; i < _boxes.size(); ++i) {
        FlatButton* button = makeButton();
        button->setCallBack([this, i] { onClick(i); });
        button->setPosition(_boxes[i]->position() - Vec2(0, kButtonBelowBox));
        button->setOpacity(0);
        button->runAction(act::fadeIn(kFadeSeconds));
    }
}

// Shows the best reward whichever box holds it, without telling which one that is. The items are
// made without a parent first, because the board's height depends on the taller of them and they
// are aligned against the finished size.
void DailyTaskDoneDialog::fadeInBestBoard() {
    constexpr float kFadeSeconds = 0.3f;
    constexpr float kTitleTop = 10;
    constexpr float kItemsBelowCenter = 5;
    constexpr float kExtraHeight = 50;
    const Reward& best = _rewards[_bestIndex];

    auto* board = _content->add<Node>();
    board->setName("best_board");
    Node* coins = best.coins >= 1 ? makeItem(RewardType::Coin, best.coins, false) : nullptr;
    Node* hints = best.hints >= 1 ? makeItem(RewardType::Hint, best.hints, false) : nullptr;
    Label* title = makeBoldLabel(board, L_STR("BEST REWARDS"), 36, kWhite);
    title->setOutline(kBlack, 3);
    shrinkToWidth(title, kBoardWidth);

    float itemsHeight = 0;
    for (Node* item : {coins, hints})
        if (item) itemsHeight = std::max(itemsHeight, item->contentSize().height);
    board->setContentSize({kBoardWidth, itemsHeight + title->contentSize().height + kExtraHeight});
    board->setAnchor({0.5f, 0.5f});

    // Coins stand 50 to the right and the hint 50 to the left when there are both; a single item
    // stays in the middle. `flyOutOfBox` leans its items to the same sides.
    const float spread = coins && hints ? kItemSpread : 0;
    for (auto [item, x] : {std::pair{coins, spread}, std::pair{hints, -spread}}) {
        if (!item) continue;
        board->addChild(item);
        Align(item).centerX(x).centerY(-kItemsBelowCenter);
    }
    Align(title).centerX().topMargin(kTitleTop);
    Sprite* topLine = makeSprite(board, "daily_task/img_done_line.png");
    Align(topLine).centerX().centerBottom(board->contentSize().height);
    Sprite* bottomLine = makeSprite(board, "daily_task/img_done_line.png");
    if (bottomLine) Align(bottomLine).centerX().centerBottom(bottomLine->contentSize().height / 2);

    Align(board).centerX().centerY(kBoardAboveCenter);
    // Comes after the last child is added, so that the whole board, and not just its empty root
    // node, follows the fade.
    enableCascadeOpacityRecursively(board);
    board->setOpacity(0);
    board->runAction(act::fadeIn(kFadeSeconds));
}

// Returns a picture without a parent, which the caller has to add, or null when the picture cannot
// be made. The amount label and the light are its children, so they move, scale and fade with it.
Node* DailyTaskDoneDialog::makeItem(RewardType type, int amount, bool withLight) {
    constexpr float kLightSeconds = 12;
    Sprite* picture =
        makeSprite(nullptr, type == RewardType::Hint ? "daily_task/img_hint_1.png" : coinImageFor(amount));
    if (!picture) return nullptr;
    Label* label = makeOutlined(picture, formatText("x%d", amount), 32, 3);
    Align(label).centerX().centerY(-kItemLabelBelow);
    if (withLight) {
        if (Sprite* light = makeSprite(nullptr, "common/img_light.png")) {
            // The negative order puts the light behind the picture it is attached to.
            picture->addChild(light, -1);
            light->setScale(0.5f);
            Align(light).centerX().centerY();
            light->runAction(act::repeatForever(act::rotateBy(kLightSeconds, 360)));
        }
    }
    return picture;
}

// ---- Opening

bool DailyTaskDoneDialog::isOpened(size_t box) const {
    return std::find(_opened.begin(), _opened.end(), box) != _opened.end();
}

// Null until the buttons have been made, as well as for an index out of range.
FlatButton* DailyTaskDoneDialog::getOpenButton(size_t box) const {
    return box < _openButtons.size() ? _openButtons[box] : nullptr;
}

void DailyTaskDoneDialog::onClick(size_t box) {
    if (_busy || box >= _boxes.size() || isOpened(box)) return;
    if (_opened.empty()) {
        openBox(box);
        Stats::onEvent("daily_box_free_click");
        return;
    }
    // Both are set before the request, since `onRewardReceived` ignores an answer while `_busy` is
    // false and opens whatever `_pendingBox` names. With one box open the first unit is asked for,
    // with two the second.
    _pendingBox = box;
    _busy = true;
    AdManager::shared().show(_opened.size() == 1 ? AdUnit::kDailyBox1 : AdUnit::kDailyBox2);
}

// Opens a box for good, whether free or paid for by an advertisement. It does nothing while
// `_busy` is set, so the caller has to clear the flag first. The rewards are only added up here;
// they reach the player in `claimRewards`.
void DailyTaskDoneDialog::openBox(size_t box) {
    if (_busy || box >= _boxes.size() || isOpened(box)) return;
    _opened.push_back(box);
    _totalCoins += _rewards[box].coins;
    _totalHints += _rewards[box].hints;

    SpineAnimation* skeleton = _boxes[box];
    skeleton->setAnimation(0, "box_open", false);
    // The callback also hears the end of each `box_still` loop. The name check keeps that from
    // starting the still animation over again.
    skeleton->setOnCompleteCallback([skeleton](const std::string& name) {
        if (name == "box_open") skeleton->setAnimation(0, "box_still", true);
    });
    flyOutOfBox(box);

    if (box < _openButtons.size()) _openButtons[box]->setVisible(false);
    // Made with the first opened box and kept for the later ones, so there is no claiming before
    // something has been won.
    if (!_claimButton) makeClaimButton();
    updateButtons();

    Sounds::playEffect(Sounds::EffectType::BOX_OPEN);
    runAction(act::sequence(act::delay(kFlightDelay), Sounds::effectAction(Sounds::EffectType::BOX_PRIZE)));
}

void DailyTaskDoneDialog::flyOutOfBox(size_t box) {
    const Reward& reward = _rewards[box];
    const bool both = reward.coins > 0 && reward.hints > 0;
    const Vec2 from = _boxes[box]->position();
    // The item is added at once but stays transparent for the flight delay, then is put on the box
    // and grows from 0.2 to 1.2 while it hops. A null item, from a picture that cannot be made, is
    // skipped; its reward is still in the totals.
    const auto fly = [&](Node* item, int zOrder, float side) {
        if (!item) return;
        _content->addChild(item, zOrder);
        item->setScale(0.2f);
        item->setOpacity(0);
        enableCascadeOpacityRecursively(item);
        Action* swell = act::sequence(act::scaleTo(0.03f, 0.4f), act::scaleTo(0.13f, 1.2f));
        item->runAction(act::sequence(act::delay(kFlightDelay), act::place(from),
                                      act::spawn(act::fadeIn(0.07f), swell, hopOutOfBox(both ? side : 0))));
    };
    if (reward.coins > 0) fly(makeItem(RewardType::Coin, reward.coins, true), 0, 1);
    if (reward.hints > 0) fly(makeItem(RewardType::Hint, reward.hints, true), kHintItemZOrder, -1);
}

void DailyTaskDoneDialog::makeClaimButton() {
    constexpr float kFadeSeconds = 0.2f;
    _claimButton = make<FlatButton>(_content);
    _claimButton->enableBold();
    _claimButton->setText(L_STR("Claim"), 36);
    _claimButton->enableUnderline();
    _claimButton->setCallBack([this] { claimRewards(); });
    Align(_claimButton).centerX().centerY(-kClaimBelowCenter);
    _claimButton->setVisible(false);
    _claimButton->setOpacity(0);
    _claimButton->runAction(
        act::sequence(act::delay(kClaimShowDelay), act::show(), act::fadeIn(kFadeSeconds)));
}

// Runs after each opening, when the next box is no longer free, and gives the buttons of the
// closed boxes the advertisement icon. The offsets make room for it beside the text. Repeating it
// sets the same values.
void DailyTaskDoneDialog::updateButtons() {
    for (size_t i = 0; i < _openButtons.size(); ++i) {
        if (isOpened(i)) continue;
        FlatButton* button = _openButtons[i];
        button->setIcon("dialog/ic_ad_2");
        button->setTextAlign(FlatButton::kTextAlign::Horizontal);
        button->setIconOffset({230, 65});
        button->setLabelOffset({-35, 10});
    }
}

// ---- Claiming

void DailyTaskDoneDialog::claimRewards() {
    // Reads and sets the flag in one step: a second tap finds it set and pays nothing, and
    // `onClick` opens no more boxes during the flight. The callback holds the dialog weakly, as it
    // may be gone when the coins land.
    if (std::exchange(_busy, true)) return;
    // Paid even if the flight is cut short, so the dialog only has to lead on when it lands.
    RewardAnimation::rewardCoinAndHint(_totalCoins, _totalHints, [self = WeakPtr(this)] {
        if (auto* dialog = self.get())
            dialog->scheduleOnce("pop_scene", kLeaveDelay, [dialog] { dialog->leaveGame(); });
    });
    Stats::onEvent("daily_box_claim", {{"count", _opened.size()}});
}

// Without a current game scene the dialog still closes.
void DailyTaskDoneDialog::leaveGame() {
    if (GameScene* game = GameScene::getCurrent()) game->goBack();
    dismiss();
}

// ---- The advertisements

void DailyTaskDoneDialog::onEnter() {
    DialogBase::onEnter();
    AdManager::shared().addAdListener(this);
}

// Mirrors `onEnter`. The manager is handed a plain `this`, so it must be taken back before the
// dialog leaves the stage.
void DailyTaskDoneDialog::onExit() {
    AdManager::shared().removeAdListener(this);
    DialogBase::onExit();
}

void DailyTaskDoneDialog::onRewardReceived(int unit) {
    // Only the answer to this dialog's own request: the claim cannot start while one is on its way.
    if ((unit != AdUnit::kDailyBox1 && unit != AdUnit::kDailyBox2) || !_busy) return;
    // Cleared before the call, because `openBox` returns at once while the flag is set and the
    // reward for the advertisement would be lost.
    _busy = false;
    openBox(_pendingBox);
}

// The box stays closed and its button stays in place, so the player can tap again or claim what is
// already open. `_pendingBox` may keep its old value, as the next request overwrites it.
void DailyTaskDoneDialog::onRewardFailed(int unit) {
    if (unit == AdUnit::kDailyBox1 || unit == AdUnit::kDailyBox2) _busy = false;
}
