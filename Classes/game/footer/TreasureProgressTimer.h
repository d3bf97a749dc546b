#pragma once

#include "engine/text/Label.h"
#include "framework/widgets/QelvarProgressTimer.h"

/// The footer's counter of found out of required, on a ring or a medal that fills. It is drawn about the
/// node's origin.
class TreasureProgressTimer : public engine::Node {
public:
    /// `style` is the round: 0 has the ring, and each other its medal. It never fails.
    bool init(int style, engine::Size size);

    /// No higher than the denominator. The fill follows in a moment.
    void setNumberator(int numerator);
    void addNumberator(int delta) { setNumberator(_numerator + delta); }
    /// The fill follows at once.
    void setDenominator(int denominator);

    /// How much is filled. Between none and all it keeps clear of both ends, so that each looks like itself.
    float caculatePercentage() const;

private:
    void makeRing();
    void makeMedal(int style);
    void updateLabel();

    int _numerator = 0;
    int _denominator = 0;

    // Children.
    engine::Label* _label = nullptr;
    qelvar::QelvarProgressTimer* _progress = nullptr;
};
