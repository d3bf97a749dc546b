// The bar of days won towards the gifts, and the celebration of a finished day.

#include <nlohmann/json.hpp>

#include "Classes/daily/DailyTaskCalendarView.h"
#include "Classes/daily/DailyTaskDayView.h"
#include "Classes/model/daily/DailyTaskManager.h"
#include "Classes/ui/Effects.h"
#include "Classes/ui/NumberFont.h"
#include "Classes/ui/Sounds.h"
#include "Classes/ui/pools/QelvarCache.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/calendar/CalendarView.h"
#include "framework/dialogs/ShallowTouches.h"
#include "framework/layout/Align.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"
#include "framework/text/Strings.h"
#include "framework/widgets/FlatButton.h"
#include "framework/widgets/QelvarProgressTimer.h"

using namespace engine;
using namespace qelvar;

namespace {

// updateDailyGift looks up a bubble's display node and its tick by these names, since _giftBubbles
// keeps just the arrows.
constexpr char kDisplayName[] = "display";
constexpr char kTickName[] = "tick";
constexpr char kWinsName[] = "label_wins";
constexpr char kCircleSkeleton[] = "spine/daily_task/daily_circle.json";
constexpr char kCircleAnimation[] = "daily_circle";

constexpr Color kWinsColor{79, 9, 92};
/// The widest that "Wins:" is drawn. The bar's width keeps the first gift's days clear of it.
constexpr float kWinsWidth = 134;
constexpr Size kSeparatorSize{4, 36};
constexpr Size kNarrowBubble{78, 94};
constexpr Size kWideBubble{130, 94};
// A bubble with both gifts is 130 wide and moves 40 to the left, so it reaches 65 - 40 = 25 to the
// right of its arrow's middle and 105 to the left.
constexpr float kWideBubbleShift = 40;
// Negative, so the bubble's top stands above the arrow's. With a height of 94 it still overlaps
// the arrow by about 10.
constexpr float kBubbleTop = -83.875f;
constexpr float kItemSpread = 29;
constexpr float kLabelBottom = 3;
constexpr uint8_t kPassedOpacity = 102;
constexpr float kTickScale = 0.8f;
constexpr float kTickInset = 10;

constexpr float kBarTopExtra = 35;
constexpr float kBubbleRise = 30;
constexpr float kWinsRise = 15;

/// Input is held, and the gift waits, until the star, the tick and the bar have played.
constexpr float kCelebrationSeconds = 2.66f;
constexpr float kStarDelay = 1.2f;
// The star's steps after kStarDelay take 0.99 s until it lands, so it hits the bar at 2.19 and the
// bar answers at 2.2. A change to the steps in showDoneStar has to be matched here.
constexpr float kBarDelay = 2.2f;
constexpr float kStarKick = 80;
constexpr int kSwallowZOrder = 1000;

Label* makeOutlinedNumber(Node* parent, const std::string& text, float size) {
    Label* label = makeTTF(parent, text, kNumberFont, size, kWhite);
    label->setOutline(kBlack, 2);
    return label;
}

}  // namespace

// With gifts at 3, 10 and 20 days, 5 days won have passed the first gift and cover (5 - 3) / (10 -
// 3) = 0.29 of the second stretch, which gives 100 * 1.29 / 3 = 43 percent. The gifts must be
// sorted by rising days.
float DailyTaskCalendarView::getProgressPercent(int reached, const std::vector<DailyTaskGift>& gifts) {
    const auto n = static_cast<float>(gifts.size());
    // The test for an empty list comes first because back() needs an element; it also keeps the
    // division by n below from meeting a zero.
    if (gifts.empty() || reached >= gifts.back().d) return 100;
    int before = 0;
    for (size_t k = 0; k < gifts.size(); ++k) {
        if (reached < gifts[k].d) {
            const float share =
                static_cast<float>(reached - before) / static_cast<float>(gifts[k].d - before);
            return 100 * (static_cast<float>(k) + share) / n;
        }
        before = gifts[k].d;
    }
    return 100;
}

// ---- Building

void DailyTaskCalendarView::initProgress() {
    Sprite* fill = makeSprite(nullptr, "daily_task/img_progress_bar.png");
    _progressBar = make<QelvarProgressTimer>(this, fill);
    if (!_progressBar) return;
    _progressBar->setType(ProgressTimer::Type::Bar);
    // The fill grows from the left edge and in width alone, which barEnd relies on to find its
    // tip.
    _progressBar->setMidpoint({0, 0.5f});
    _progressBar->setBarChangeRate({1, 0});
    const Size bar = _progressBar->contentSize();

    if (NineSlice* groove = makeScale9Sprite(nullptr, "daily_task/img_progress_bg.png", {28, 22, 2, 1})) {
        _progressBar->addChild(groove, -1);
        // Eight larger than the bar in both directions and centred on it, so a rim of 4 shows on
        // every side.
        groove->setContentSize({bar.width + 8, bar.height + 8});
        groove->setPosition(bar.center());
    }

    _winsLabel = makeBoldLabel(this, L_STR("Wins:"), 36, kWinsColor);
    // A translation wider than 134 is shrunk to fit, 200 becoming a scale of 0.67, while a shorter
    // one keeps its full size. The content size stays unscaled, and layoutProgress counts on that.
    _winsLabel->setScale(std::min(1.0f, kWinsWidth / _winsLabel->contentSize().width));
    _winsLabel->setAnchor({0, 0.5f});
    _winsLabel->setName(kWinsName);

    const std::vector<DailyTaskGift>& gifts = DailyTaskManager::shared().gifts;
    for (size_t i = 0; i < gifts.size(); ++i) {
        // Separators stand between stretches, so the last gift has none: its stretch ends with the
        // bar. Half the line's width is taken off to centre it on the boundary.
        if (i + 1 < gifts.size()) {
            auto* separator = _progressBar->add<ColorLayer>(kWhite);
            separator->setContentSize(kSeparatorSize);
            separator->setPosition(
                {static_cast<float>(i + 1) / gifts.size() * bar.width - kSeparatorSize.width / 2,
                 (bar.height - kSeparatorSize.height) / 2});
        }
        makeDailyGift(gifts[i]);
    }
}

// The arrow is the root of a gift's bubble: everything but the day number hangs from it, so
// layoutProgress moves the whole by placing the arrow. Arrow and number are stored together and
// share an index.
void DailyTaskCalendarView::makeDailyGift(const DailyTaskGift& gift) {
    Sprite* arrow = makeSprite(this, "daily_task/bubble_arrow.png");
    if (!arrow) return;
    _giftBubbles.push_back(arrow);
    _giftDayLabels.push_back(makeOutlinedNumber(this, std::to_string(gift.d), 36));

    const bool both = gift.c != 0 && gift.h != 0;
    NineSlice* bubble = makeScale9Sprite(nullptr, "daily_task/bubble_bg.png", {18, 18, 2, 2});
    if (!bubble) return;
    arrow->addChild(bubble, -1);
    bubble->setContentSize(both ? kWideBubble : kNarrowBubble);
    Align(bubble).centerX(both ? -kWideBubbleShift : 0).topMargin(kBubbleTop);

    // The items and amounts get a node of their own so that updateDailyGift can dim them without
    // dimming the bubble behind them.
    auto* display = bubble->add<Node>();
    display->setName(kDisplayName);
    display->setContentSize(bubble->contentSize());

    const auto addItem = [&](RewardType type, int amount, float x, float y) {
        Sprite* item = makeGiftItem(type);
        if (!item) return;
        display->addChild(item);
        Align(item).centerX(x).centerY(y);
        Label* label = makeGiftLabel(amount);
        display->addChild(label);
        // The position is that of the anchor, so the anchor's share of the height is added to
        // bring the lower edge to 3. A label 30 high and anchored in its middle goes to 3 + 15 =
        // 18.
        Align(label).centerBottom(kLabelBottom + placingAnchor(*label).y * scaledSize(*label).y).centerX(x);
    };
    if (gift.c != 0) addItem(RewardType::Coin, gift.c, both ? -kItemSpread : 0, 12);
    if (gift.h != 0) addItem(RewardType::Hint, gift.h, both ? kItemSpread : 0, 9);
}

Sprite* DailyTaskCalendarView::makeGiftItem(RewardType type) {
    return makeSprite(nullptr, type == RewardType::Hint ? "daily_task/img_daily_hint.png"
                                                        : "daily_task/img_daily_coin.png");
}

Label* DailyTaskCalendarView::makeGiftLabel(int amount) {
    return makeOutlinedNumber(nullptr, formatText("+%d", amount), 24);
}

void DailyTaskCalendarView::layoutProgress() {
    if (!_progressBar) return;
    const Size view = contentSize();
    const Size bar = _progressBar->contentSize();
    const float panel = _calendarBackground ? _calendarBackground->contentSize().height : 0;
    // Centres the bar in the gap above the panel, then lowers it by 35. In a view 1300 high with a
    // panel of 700 and a bar of 40, the gap is 300 and the margin (300 - 40) / 2 + 35 = 165.
    Align(_progressBar).centerX().topMargin(((view.height - panel) / 2 - bar.height) / 2 + kBarTopExtra);

    const Vec2 center = _progressBar->position();
    const float left = center.x - bar.width / 2;
    // As for a label of full size, so that a shrunk one and the numbers beside it keep their distance from
    // the bar.
    const float winsY = center.y - bar.height / 2 - _winsLabel->contentSize().height + kWinsRise;
    _winsLabel->setPosition({left, winsY});

    const size_t n = _giftBubbles.size();
    for (size_t i = 0; i < n; ++i) {
        // Each arrow points at the end of its gift's stretch. For three gifts on a bar 600 wide
        // starting at 100, that is 302, 502 and, with the last one pulled back by 5, 697.
        float x = left + static_cast<float>(i + 1) / n * bar.width + 2;
        if (i + 1 == n) x -= 5;
        _giftBubbles[i]->setPosition({x, center.y + kBubbleRise});
        _giftDayLabels[i]->setPosition({x, winsY});
    }
}

// Switches a gift between open and passed, and may be called again for the same state. An index
// without a bubble is ignored, and so is an arrow whose bubble could not be built.
void DailyTaskCalendarView::updateDailyGift(size_t index, float duration, bool done) {
    if (index >= _giftBubbles.size()) return;
    Node* arrow = _giftBubbles[index];
    Node* display = findChildById(arrow, kDisplayName);
    if (!display) return;
    // Without the cascade, the opacity set on this empty container would not reach the pictures
    // and labels inside it.
    enableCascadeOpacityRecursively(display);
    display->setOpacity(done ? kPassedOpacity : 255);

    Node* tick = arrow->childByName(kTickName);
    if (!done) {
        if (tick) tick->removeFromParent();
        return;
    }
    if (!tick) {
        tick = makeSprite(display, "daily_task/img_calendar_done.png");
        if (!tick) return;
        tick->setName(kTickName);
        tick->setScale(kTickScale);
        const Size box = display->contentSize();
        tick->setPosition({box.width - kTickInset, box.height - kTickInset});
        // Placed by the display's box, then handed to the arrow: left inside the display, the tick
        // would be dimmed to 102 / 255 = 40 percent with the items.
        resetParent(tick, arrow);
    }
    tick->setOpacity(0);
    tick->runAction(act::fadeIn(duration));
}

// ---- The win progress

void DailyTaskCalendarView::setupWinProgress() {
    if (!_progressBar) return;
    const DailyTaskManager& manager = DailyTaskManager::shared();
    // The day just finished is shown by the celebration.
    const int reached = manager.reached - (_rewardPending ? 1 : 0);
    // If the third day has just been won and a gift needs 3, this still draws 2 days with that
    // gift open, so that the celebration has something to fill and tick.
    for (size_t k = 0; k < manager.gifts.size(); ++k) updateDailyGift(k, 0, reached >= manager.gifts[k].d);
    _progressBar->setPercentage(getProgressPercent(reached, manager.gifts));
}

// The bar's position is its middle, which stands for 50 percent. At 75 percent of a bar 600 wide,
// the tip is 600 * 25 / 100 = 150 to the right of it.
Vec2 DailyTaskCalendarView::barEnd(float percent) const {
    return _progressBar->position() + Vec2(_progressBar->contentSize().width * (percent - 50) / 100, 0);
}

// Plays the star, the tick and the bar on fixed delays, then goes on to payGift or straight to
// finishRewardAnimation. setupWinProgress has to run first, since the bar moves on from the value
// it set.
void DailyTaskCalendarView::showRewardAnimation() {
    auto* swallow = make<ShallowTouches>(nullptr);
    addChild(swallow, kSwallowZOrder);
    swallow->scheduleOnce("remove_swallow", kCelebrationSeconds, [swallow] { swallow->removeFromParent(); });

    const DailyTaskManager& manager = DailyTaskManager::shared();
    const int reached = manager.reached;
    const float percent = getProgressPercent(reached, manager.gifts);
    // The list's size stands for no gift. Only an exact match pays, so a day between two gifts
    // ends the celebration without one.
    size_t gift = manager.gifts.size();
    for (size_t k = 0; k < manager.gifts.size(); ++k) {
        if (manager.gifts[k].d == reached) gift = k;
    }
    scheduleOnce("done_reward", kCelebrationSeconds, [this, gift, percent] {
        if (gift < DailyTaskManager::shared().gifts.size()) {
            payGift(gift, percent);
        } else {
            finishRewardAnimation();
        }
    });

    showDoneStar(kStarDelay);
    showPlayTick(kStarDelay);
    if (_progressBar) showWinProgress(percent, kBarDelay);
    // The cast gives null when no day of this type is selected, and the calendar cell then just
    // stays as it is.
    if (auto* day = dynamic_cast<DailyTaskDayView*>(_calendar->getSelectedDayView()))
        day->onDailyTaskDone(kStarDelay);
}

// Ticks the gift, plays the light circle at the bar's tip and, when the circle is complete, books
// the gift and sends the rewards flying. The end of that flight leads to finishRewardAnimation.
void DailyTaskCalendarView::payGift(size_t index, float percent) {
    updateDailyGift(index, 0.2f, true);
    auto* circle = make<SpineAnimation>(this, kCircleSkeleton);
    circle->setPosition(barEnd(percent));
    Sounds::playEffect(Sounds::EffectType::DAILY_LIGHT_CIRCLE);
    circle->setOnCompleteCallback([this, circle, index](const std::string& name) {
        if (name != kCircleAnimation) return;
        // The circle is still running this callback, so it is not removed until the next frame.
        removeNextFrame(circle);
        DailyTaskManager& manager = DailyTaskManager::shared();
        // A copy, so that the amounts below hold whatever onGiftClaimed does to the manager's
        // list.
        const DailyTaskGift gift = manager.gifts[index];
        // Recorded before the flight, which pays even when it is cut short.
        manager.onGiftClaimed(gift.d);
        // The flight may outlast this view, so it holds a weak pointer and skips the ending when
        // the view is gone.
        RewardAnimation::rewardCoinAndHint(gift.c, gift.h, [self = WeakPtr(this)] {
            if (auto* view = self.get()) view->finishRewardAnimation();
        });
    });
    circle->setAnimation(0, kCircleAnimation, false);
}

void DailyTaskCalendarView::finishRewardAnimation() {
    // A full bar means that the last gift was reached: the track empties and every bubble opens
    // again for the next round.
    if (_progressBar && _progressBar->percentage() >= 100) {
        _progressBar->setPercentage(0);
        for (size_t i = 0; i < _giftBubbles.size(); ++i) updateDailyGift(i, 0, false);
    }
    // Moves on from the finished day, after which the button has to be set anew, as showPlayTick
    // left it disabled.
    _calendar->selectDefaultDay();
    updatePlayButton();
}

void DailyTaskCalendarView::showDoneStar(float delay) {
    Sprite* star = makeSprite(this, "daily_task/img_star.png");
    if (!star || !_progressBar) return;
    star->setPosition(getCenter(this));
    // The bar has not moved yet, so this is the tip of the old progress, from which the fill then
    // grows.
    const Vec2 target = barEnd(_progressBar->percentage());
    // Normalizing a zero vector would give NaN, so a star already on its target gets no backward
    // kick.
    const Vec2 away = star->position() == target ? Vec2(0) : glm::normalize(star->position() - target);
    star->runAction(act::sequence(act::delay(delay), Sounds::effectAction(Sounds::EffectType::DAILY_STAR_POP),
                                  act::scaleTo(0.13f, 1.7f), act::scaleTo(0.1f, 1), act::scaleTo(0.06f, 1.1f),
                                  act::scaleTo(0.06f, 1), act::delay(0.17f), act::call([star] {
                                      if (ParticleSystem* tail =
                                              QelvarCache::getParticle("particle/light_tailing_last.plist")) {
                                          star->addChild(tail, -1);
                                          tail->setPosition(getCenter(star));
                                      }
                                  }),
                                  act::moveBy(0.2f, kStarKick * away), act::moveTo(0.27f, target),
                                  act::fadeOut(0.03f), act::removeSelf()));
}

void DailyTaskCalendarView::showPlayTick(float delay) {
    if (Sprite* icon = _playButton->icon()) icon->setVisible(false);
    // Disabled at once, while the label stays until the star pops and the tick takes its place.
    _playButton->setEnabled(false);
    scheduleOnce("show_play_tick", delay, [this] {
        makePlayTick();
        _playTick->setVisible(true);
        if (Label* label = _playButton->label()) label->setVisible(false);
        _playTick->setAnimation(0, "daily_tick", false);
    });
}

// The caller checks that there is a bar. It dips to 0.92 and back as if struck by the star, then
// fills up to the new percentage.
void DailyTaskCalendarView::showWinProgress(float percent, float delay) {
    _progressBar->runAction(act::sequence(
        act::delay(delay), act::scaleTo(0.1f, 0.92f), act::scaleTo(0.07f, 1),
        Sounds::effectAction(Sounds::EffectType::DAILY_PROGRESS_INCREASE), act::progressTo(0.3f, percent)));
}
