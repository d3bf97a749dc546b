#include "framework/widgets/ScoreController.h"

#include <algorithm>
#include <cmath>

#include "framework/nodes/Factories.h"
#include "framework/text/Format.h"

namespace qelvar {

using namespace engine;

ScoreController* ScoreController::create(Node* label) {
    return make<ScoreController>(label);
}

void ScoreController::onEnter() {
    Node::onEnter();
    _label = dynamic_cast<Label*>(parent());
    updateLabelText();
    if (_label.get() && _currentValue != _targetValue) scheduleUpdate();
}

void ScoreController::setScore(int value) {
    _targetValue = _currentValue = value;
    updateLabelText();
}

float ScoreController::increaseBy(int delta, EaseFunction ease) {
    return increaseTo(_targetValue + delta, std::move(ease));
}

float ScoreController::increaseTo(int value, EaseFunction ease) {
    _targetValue = value;
    return startAnimation(std::move(ease));
}

float ScoreController::startAnimation(EaseFunction ease) {
    _ease = std::move(ease);
    _startValue = _currentValue;
    _elapsed = 0;
    const auto [shortest, longest] = std::minmax(minDuration, maxDuration);
    _duration = std::clamp(secondsPer60 * static_cast<float>(increase()) / 60, shortest, longest);
    scheduleUpdate();
    return _duration;
}

void ScoreController::update(float seconds) {
    if (_currentValue >= _targetValue) return unscheduleUpdate();
    _currentValue = valueNow();
    _elapsed += seconds;
    if (_currentValue == _targetValue) unscheduleUpdate();
    if (onValueChanged) onValueChanged(_currentValue);
    updateLabelText();
}

int ScoreController::valueNow() const {
    const float time = _elapsed < _duration ? _elapsed / _duration : 1;
    const float way = _ease ? _ease(time) : time;
    return static_cast<int>(std::min<double>(_startValue + std::ceil(increase() * way), _targetValue));
}

void ScoreController::updateLabelText() {
    if (Label* label = _label.get())
        label->setText(formatText(format.empty() ? "%d" : format, _currentValue));
}

}  // namespace qelvar
