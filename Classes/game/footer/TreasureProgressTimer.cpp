/*
 * Shows a count as "found/required" over a picture that fills up, a ring for style 0 and a medal
 * for the others. Both setters keep the numerator from exceeding the denominator, rewrite the
 * label and refresh the fill. A new numerator fills gradually, while a new denominator takes
 * effect at once.
 */
#include "Classes/game/footer/TreasureProgressTimer.h"

#include <algorithm>

#include "Classes/ui/NumberFont.h"
#include "engine/actions/Actions.h"
#include "framework/nodes/Nodes.h"
#include "framework/text/Format.h"
#include "framework/text/Labels.h"

using namespace engine;
using qelvar::formatText;
using qelvar::makeSprite;

namespace {

constexpr char kRing[] = "game/progress_bar.png";
constexpr float kFontSize = 28;
constexpr float kThreeDigitFontSize = 26;

constexpr float kMedalScale = 0.65f;
constexpr int kMastermindStyle = 2;

/// Percent at each end.
constexpr float kClearance = 8;

}  // namespace

bool TreasureProgressTimer::init(int style, Size size) {
    setContentSize(size);
    style == 0 ? makeRing() : makeMedal(style);
    return true;
}

void TreasureProgressTimer::makeRing() {
    if (Sprite* track = makeSprite(this, kRing)) track->setColor({238, 238, 238});
    _progress = add<qelvar::QelvarProgressTimer>();
    if (_progress->init(makeSprite(nullptr, kRing))) _progress->sprite()->setColor({255, 147, 51});
    _label = qelvar::makeTTF(this, " ", kNumberFont, kFontSize, {51, 51, 51});
}

void TreasureProgressTimer::makeMedal(int style) {
    // File numbers start at 1, so style 1 uses img_grey_2.png and img_medal_2.png.
    makeSprite(this, formatText("medal/img_grey_%d.png", style + 1));
    _progress = add<qelvar::QelvarProgressTimer>();
    _progress->init(makeSprite(nullptr, formatText("medal/img_medal_%d.png", style + 1)));
    _progress->setType(ProgressTimer::Type::Bar);
    // The colour rises from the bottom edge over the grey picture, at full width throughout.
    _progress->setMidpoint({1, 0});
    _progress->setBarChangeRate({0, 1});
    _progress->setScale(kMedalScale);

    _label = qelvar::makeTTF(this, " ", kNumberFont, kFontSize, kWhite);
    _label->setOutline(kBlack, 2);
    if (style == kMastermindStyle) _label->setY(-8);
}

void TreasureProgressTimer::setNumberator(int numerator) {
    if (numerator == _numerator) return;
    _numerator = std::min(numerator, _denominator);
    updateLabel();
    // An earlier fill is stopped so that two do not pull at the same percentage.
    _progress->stopAllActions();
    _progress->runAction(act::progressTo(0.2f, caculatePercentage()));
}

void TreasureProgressTimer::setDenominator(int denominator) {
    if (denominator == _denominator) return;
    _denominator = denominator;
    // A count of 10/10 whose limit drops to 8 becomes 8/8.
    _numerator = std::min(_numerator, denominator);
    updateLabel();
    _progress->stopAllActions();
    _progress->setPercentage(caculatePercentage());
}

void TreasureProgressTimer::updateLabel() {
    if (_denominator >= 100) qelvar::setFontSize(_label, kThreeDigitFontSize);
    _label->setText(formatText("%d/%d", _numerator, _denominator));
}

// Partial counts stay between 8 and 92 percent: 1 of 4 gives 8 + 0.25 * 84 = 29. Only a full count
// gives 100 and only an empty one 0. A count of 0/0 is taken as full by the first check and never
// reaches the division.
float TreasureProgressTimer::caculatePercentage() const {
    if (_numerator == _denominator) return 100;
    if (_numerator <= 0) return 0;
    const float share = static_cast<float>(_numerator) / static_cast<float>(_denominator);
    return kClearance + share * (100 - 2 * kClearance);
}
