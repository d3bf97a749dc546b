#pragma once

namespace engine {

/// `In` sets out slowly, `Out` arrives slowly and `InOut` does both.
enum class Ease {
    // clang-format off
    In,        Out,        InOut,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
    // clang-format on
};

/// An ease as a function from the share of the time that has passed to the share of the way that is done.
class Easing {
public:
    /// The parameter is the rate of the three plain eases (the power of their curve, usually 2) and the
    /// period of the elastic ones (as a share of the time, usually 0.3). Unless it is above 0, the usual
    /// value holds. The other eases have none.
    Easing(Ease ease, float parameter = 0) : _ease(ease), _parameter(parameter) {}

    /// Exactly 0 up to time 0 and exactly 1 from time 1. In between, the back and elastic eases overshoot.
    float operator()(float time) const;

private:
    Ease _ease;
    float _parameter;
};

}  // namespace engine
