/*
 * Runs the count-down on its own copy of the time left, which init and revive read from the game
 * data and tick lowers. Each tick compares the time before and after to fire a cue, then redraws
 * the bar and the text. The bar and the clock may be null, and the count goes on without them.
 */
#include "Classes/game/footer/FooterTimer.h"

#include <algorithm>

#include "Classes/model/play/GameData.h"
#include "Classes/ui/Sounds.h"
#include "engine/render/NineSlice.h"
#include "engine/text/Label.h"
#include "framework/nodes/Factories.h"
#include "framework/nodes/Nodes.h"
#include "framework/skeleton/SpineAnimation.h"
#include "framework/text/Labels.h"
#include "framework/util/Dates.h"
#include "framework/widgets/QelvarProgressTimer.h"

using namespace engine;
using namespace qelvar;

namespace {

constexpr Rect kBar{40, 45, 485, 32};
constexpr Color kText{51, 51, 51, 255};
constexpr Color kGreen{22, 219, 55, 255};
constexpr Color kOrange{255, 144, 25, 255};
constexpr Color kRed{255, 25, 74, 255};

// The cues, in seconds left.
constexpr float kHurry = 30;
constexpr float kRush = 10;
constexpr float kAlarm = 3;

constexpr int kClockTrack = 1;
constexpr char kClockLoop[] = "clock_loop";
constexpr char kClockJump[] = "clock_jump";

/// Whether the time left went from above `mark` to at most that.
bool crosses(float before, float after, float mark) {
    // Strict on one side only, so a mark fires once: going from 30.2 to 30.0 crosses 30, and going
    // on from 30.0 to 29.8 does not.
    return before > mark && after <= mark;
}

std::string inWords(float seconds) {
    // The cast drops the fraction, so 9.9 seconds are shown as 9.
    return formatDuration(static_cast<int>(seconds));
}

}  // namespace

bool FooterTimer::init(GameData* gameData) {
    _gameData = gameData;
    readTimeLeft();

    if (NineSlice* track = makeScale9Sprite(this, "challenge/time_progress_bg.png", {25, 15, 2, 2})) {
        track->setContentSize(kBar.size());
        track->setPosition(kBar.center());
    }
    if (Sprite* fill = makeSprite(nullptr, "challenge/time_progress_bar.png")) {
        _bar = make<QelvarProgressTimer>(this, fill);
        _bar->setType(ProgressTimer::Type::Bar);
        // The left end stays fixed and only the width changes, so the bar shrinks towards the
        // left.
        _bar->setMidpoint({0, 0.5f});
        _bar->setBarChangeRate({1, 0});
        _bar->setPercentage(100);
        _bar->setColor(kGreen);
        _bar->setPosition(kBar.center());
    }

    _clock = make<SpineAnimation>(this, "spine/challenge/clock.json", "spine/challenge/clock.atlas");
    if (_clock) {
        _clock->setName("clock");
        _clock->setAnimation(kClockTrack, kClockLoop, true);
    }

    // The clock and the time stand together over the middle of the bar.
    _label = makeBoldLabel(this, inWords(gameData->countDown), 40, kText);
    // Anchored at its left edge, the text does not shift against the clock as it changes. The
    // layout is measured once, with the full time: a text 100 wide gives left = 282.5 - 74 =
    // 208.5, the clock at 228.5 and the text at 256.5.
    _label->setAnchor({0, 0.5f});
    const float width = _label->contentSize().width * _label->scale().x;
    const float left = kBar.center().x - (width + 48) / 2;
    if (_clock) _clock->setPosition({left + 20, 114});
    _label->setPosition({left + 48, 110});
    return true;
}

void FooterTimer::readTimeLeft() {
    _timeLeft = std::max(_gameData->countDown - _gameData->elapsed, 0.0f);
}

void FooterTimer::tick(float seconds) {
    const float before = _timeLeft;
    const float after = before - seconds;
    if (crosses(before, after, kHurry)) {
        if (_bar) _bar->setColor(kOrange);
    } else if (crosses(before, after, kRush)) {
        if (_bar) _bar->setColor(kRed);
        if (_clock) _clock->setAnimation(kClockTrack, kClockJump, true);
    } else if (crosses(before, after, kAlarm)) {
        Sounds::playEffect(Sounds::EffectType::EVENT_ALARM_OVER);
    }
    _timeLeft = std::max(after, 0.0f);
    showTimeLeft();
}

void FooterTimer::showTimeLeft() {
    const float countDown = _gameData->countDown;
    // 15 s left of 60 gives 25 percent. A count-down of 0 shows an empty bar and avoids the
    // division.
    if (_bar) _bar->setPercentage(countDown > 0 ? _timeLeft * 100 / countDown : 0);
    _label->setText(inWords(_timeLeft));
}

// The game data must hold the new time before this is called. Cues whose marks lie below that time
// can then fire again.
void FooterTimer::revive() {
    readTimeLeft();
    if (_bar) _bar->setColor(kOrange);
    if (_clock) _clock->setAnimation(kClockTrack, kClockLoop, true);
}
