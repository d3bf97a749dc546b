#pragma once

#include <functional>
#include <string>

#include "engine/text/Label.h"

namespace qelvar {

/// An unseen child of a label, which shows in it a whole number and can count up to another. It takes over
/// the text when it enters the scene.
class ScoreController : public engine::Node {
public:
    /// From the share of the time to the share of the way, as an `engine::Easing`. Empty is an even pace.
    using EaseFunction = std::function<float(float)>;

    /// A new child of the label.
    static ScoreController* create(engine::Node* label);
    bool init() { return true; }

    /// Shows the value at once, and ends any counting.
    void setScore(int value);

    // These return the seconds that the counting takes. A target below the shown value is never shown.
    float increaseBy(int delta, EaseFunction ease);
    float increaseTo(int value, EaseFunction ease);
    float startAnimation(EaseFunction ease);

    void updateLabelText();

    void onEnter() override;
    void update(float seconds) override;

    /// How long an increase of 60 would take, were it not for the two bounds.
    float secondsPer60 = 1;
    float minDuration = 0.2f;
    float maxDuration = 0.6f;
    /// For `formatText`, with one integer. Empty shows the plain number.
    std::string format;
    /// Gets the shown value in each frame of the counting.
    std::function<void(int)> onValueChanged;

private:
    double increase() const { return static_cast<double>(_targetValue) - _startValue; }
    int valueNow() const;

    int _startValue = 0;
    int _targetValue = 0;
    int _currentValue = 0;
    float _elapsed = 0;
    float _duration = 0.8f;
    engine::WeakPtr<engine::Label> _label;
    EaseFunction _ease;
};

}  // namespace qelvar
