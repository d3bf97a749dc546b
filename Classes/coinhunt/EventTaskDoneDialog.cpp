/*
 * Ends a coin hunt, either with an offer of more time or with a box that pays the coins. In the
 * TimeOut state the board stands on screen while the box waits one screen width to the right;
 * giving up with coins slides both left, and then openBox() runs. In the Done state the enter
 * animation calls openBox() itself. _inputEnabled is the shared lock: a tap on revive, cancel or
 * claim takes it, and only a failed advertisement or the end of the box's opening gives it back.
 * The result is reported through notifyCallback() before the dialog is dismissed.
 */
#include "Classes/coinhunt/EventTaskDoneDialog.h"

#include <nlohmann/json.hpp>

#include "Classes/game/GameScene.h"
#include "Classes/game/RewardAnimation.h"
#include "Classes/online/AdManager.h"
#include "Classes/online/AdUnit.h"
#include "Classes/online/Stats.h"
#include "Classes/ui/CommonButtons.h"
#include "Classes/ui/Effects.h"
#include "Classes/ui/NumberFont.h"
#include "Classes/ui/Sounds.h"
#include "engine/actions/Actions.h"
#include "framework/layout/Align.h"
#include "framework/layout/NodeMaker.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr char kBoxSkeleton[] = "spine/event_task/coinrush_box.json";
constexpr char kItemSkeleton[] = "spine/event_task/coinrush_item.json";
constexpr int kTrack = 1;
constexpr float kBoxScale = 1.25f;

constexpr float kMessageWidth = 592;
/// The board is this much taller than its message, whose bottom is `kMessageBottom` above the board's.
constexpr float kBoardHeightAroundMessage = 650;
constexpr float kMessageBottom = 256;
constexpr float kSlideSeconds = 0.3f;

constexpr float kCoinsAboveMiddle = 220;
constexpr float kClaimBelowMiddle = 270;
constexpr int kFireworksZOrder = 100;

}  // namespace

bool EventTaskDoneDialog::init(int coins, State state, float delay) {
    // Set before the base's init, so that makeContent() and the enter animation find them whenever
    // the base calls those.
    _coins = coins;
    _state = state;
    return DialogBase::init(delay);
}

void EventTaskDoneDialog::onEnter() {
    DialogBase::onEnter();
    AdManager::shared().addAdListener(this);
}

void EventTaskDoneDialog::onExit() {
    // Pairs with onEnter(), so the manager holds no pointer to a dialog that has left the screen.
    AdManager::shared().removeAdListener(this);
    DialogBase::onExit();
}

// ---- Building

void EventTaskDoneDialog::makeContent() {
    _content = makeAuto<Node>();
    _content->setContentSize(visibleSize());
    _content->setAnchor({0.5f, 0.5f});
    _content->setPosition(visibleSize().center());
    enableCascadeOpacityRecursively(_content);

    _box = make<SpineAnimation>(_content, kBoxSkeleton);
    _box->setScale(kBoxScale);
    _box->setPosition(visibleSize().center());

    // Only this state gets a board; in the Done state _board stays null, which showExitAnimation()
    // relies on.
    if (_state == TimeOut) makeTimeOutBoard();
    Sounds::playEffect(Sounds::EffectType::EVENT_TIME_EXHAUST);
}

void EventTaskDoneDialog::makeTimeOutBoard() {
    Label* message =
        makeLabel(nullptr, L_STR("Watch an AD for extra time and keep playing"), 38, {102, 102, 102, 255});
    message->setAlignment(TextAlign::Center);
    // The width is fixed and the height left at 0 for the text to wrap into as many lines as it
    // needs, so the height is measured only after this.
    message->setDimensions({kMessageWidth, 0});
    const float messageHeight = message->contentSize().height * message->scale().y;

    // A message 90 high makes a board of 90 + 650 = 740, so longer translations stretch the board
    // instead of overflowing it.
    _board = makeNodeWithXml(this, "layout/event_task/time_out_board.xml",
                             {{"height", formatText("%f", messageHeight + kBoardHeightAroundMessage)}});
    if (!_board) return;
    _board->addChild(message);
    Align(message).centerX();
    message->setY(kMessageBottom + messageHeight * message->anchor().y);

    if (auto* revive = findChildById<FlatButton>(_board, "btn_revive"))
        revive->setCallBack([this] { this->revive(); });
    if (auto* cancel = findChildById<FlatButton>(_board, "btn_cancel"))
        cancel->setCallBack([this] { giveUp(); });

    // The box waits off the screen, in case the player gives up with coins.
    _content->setPosition(_content->position() + Vec2(visibleSize().width, 0));
    Stats::onEvent("coinRush_timeOut_show");
}

// ---- Coming and going

void EventTaskDoneDialog::showEnterAnimation(float delay) {
    if (_state == Done) {
        _content->setScale(0);
        _content->setOpacity(0);
        // The content waits at scale 0, jumps to 0.2 after the delay, overshoots to 1.15 and
        // settles at 1, which takes 0.32 seconds after the delay.
        Action* pop = act::sequence(act::delay(delay), act::scaleTo(0, 0.2f), act::scaleTo(0.16f, 1.15f),
                                    act::scaleTo(0.16f, 1));
        _content->runAction(act::spawn(act::fadeIn(0.3f), pop));
    }
    setOpacity(0);
    // With a delay of 1.3 the background is in at 1.45 seconds and the box begins to open then,
    // while the pop still runs until 1.62. In the TimeOut state nothing opens here; giveUp() does
    // it later.
    runAction(act::sequence(act::delay(delay), act::fadeTo(0.15f, _bgOpacity), act::call([this] {
                                if (_state == Done) openBox();
                            })));
}

void EventTaskDoneDialog::showExitAnimation() {
    // Shrinks whatever is on screen: the board while there is one, otherwise the content with the
    // box. This depends on giveUp() clearing _board when it sends the board away.
    Node* panel = _board ? _board : _content;
    panel->runAction(act::scaleTo(0.2f, 0));
    runAction(act::sequence(act::fadeOut(0.3f), act::removeSelf()));
}

// ---- More time

void EventTaskDoneDialog::revive() {
    // Reads and clears the lock in one step, so a second tap, or a tap on cancel while the
    // advertisement is up, does nothing.
    if (!std::exchange(_inputEnabled, false)) return;
    Stats::onEvent("Ad_coinRush_timeOut_click");
    AdManager::shared().show(AdUnit::kCoinRushRevive);
}

void EventTaskDoneDialog::onRewardReceived(int unit) {
    if (unit != AdUnit::kCoinRushRevive) return;
    // Stops listening before reporting, so that another reward arriving during the exit animation
    // cannot report Revived twice.
    AdManager::shared().removeAdListener(this);
    notifyCallback(Revived);
    dismiss();
    Sounds::playEffect(Sounds::EffectType::EVENT_TIME_PROLONG);
}

void EventTaskDoneDialog::onRewardFailed(int unit) {
    // The board is still up, so the player may try again or give up.
    if (unit == AdUnit::kCoinRushRevive) _inputEnabled = true;
}

void EventTaskDoneDialog::giveUp() {
    if (!std::exchange(_inputEnabled, false)) return;
    Stats::onEvent("coinRush_timeOut_missOut");
    // With nothing to pay there is no box to open: the result is reported and the game goes home
    // at once.
    if (_coins <= 0) {
        notifyCallback(GaveUp);
        dismiss();
        return backToHome();
    }
    // One screen width to the left brings the waiting content to the middle and takes the board
    // from the middle off the screen, both in 0.3 seconds.
    const Vec2 away(-visibleSize().width, 0);
    _content->runAction(act::sequence(act::moveBy(kSlideSeconds, away), act::call([this] { openBox(); })));
    std::exchange(_board, nullptr)
        ->runAction(act::sequence(act::moveBy(kSlideSeconds, away), act::removeSelf()));
}

// ---- The box

void EventTaskDoneDialog::openBox() {
    auto* item = make<SpineAnimation>(_content, kItemSkeleton);
    item->setPosition(visibleSize().center());
    item->setAnimation(kTrack, "item_open", false);
    item->setOnCompleteCallback([item](const std::string& name) {
        // The loop follows only the opening, so later completions of "item_loop" do not restart
        // it.
        if (name == "item_open") item->setAnimation(kTrack, "item_loop", true);
    });
    item->skeleton()->setEventListener([](const AnimationTrack&, const std::string& event) {
        if (event == "coin_crash") Sounds::playEffect(Sounds::EffectType::EVENT_COIN_CRASH);
    });

    Label* amount = makeTTF(_content, formatText("x%d", _coins), kNumberFont, 56, kWhite);
    amount->setOutline({0, 0, 0, 128}, 3);
    amount->setPosition(visibleSize().center() + Vec2(0, kCoinsAboveMiddle));
    amount->setOpacity(0);

    FlatButton* claim = makeGreenButton({472, 127});
    claim->setText(L_STR("Claim"));
    claim->setPosition(visibleSize().center() - Vec2(0, kClaimBelowMiddle));
    claim->setOpacity(0);
    // Stays hidden until the box has opened; the tap lock is released at that same moment.
    claim->setVisible(false);
    claim->setCallBack([this] { this->claim(); });
    _content->addChild(claim);

    _box->skeleton()->clearTrack(kTrack);
    _box->setAnimation(kTrack, "box_open", false);
    _box->setOnCompleteCallback([this, amount, claim](const std::string& name) {
        // Completions of "box_loop" must not pass: one arriving after a tap on Claim would release
        // the lock and allow a second payment.
        if (name != "box_open") return;
        _inputEnabled = true;
        _box->setAnimation(kTrack, "box_loop", true);
        amount->runAction(act::fadeIn(0.15f));
        claim->setVisible(true);
        claim->runAction(act::fadeIn(0.2f));
    });

    makeTopFireworks(this, kFireworksZOrder);
    makeEndFireworks(this, kFireworksZOrder);
    Sounds::playEffect(Sounds::EffectType::FIRECRACKER);
    Stats::onEvent("coinRush_done_show");
}

void EventTaskDoneDialog::claim() {
    if (!std::exchange(_inputEnabled, false)) return;
    // The coins are owed from here on: the flight pays them even if it is cut short.
    notifyCallback(Claimed);
    // The dialog may be gone when the coins land, so the callback holds it weakly and then does
    // nothing.
    RewardAnimation::rewardCoin(_coins, [self = WeakPtr(this)] {
        if (EventTaskDoneDialog* dialog = self.get()) {
            dialog->dismiss();
            dialog->backToHome();
        }
    });
}

void EventTaskDoneDialog::backToHome() {
    if (GameScene* game = GameScene::getCurrent()) game->goBack();
}
